/*
 * Keeps, for the rows of a log, the facts that other rows' checks need and the groups of QSOs that
 * share a band and call. A row is taken in two steps: `prepare` reads its cells into a key and
 * hashes without changing the index, then `place` stores the facts and moves the row between
 * groups. A group is found through a hash table and links its rows in order, so its first QSO is
 * at hand. Rows to be judged again are added to `touched`. `reset` or `resize` must have made room
 * for a row before it is placed.
 */
#include "check/log_check_index.h"

#include "text/text.h"

namespace kobalog {

void DupeGroups::reset(int rows) {
    links_.assign(static_cast<std::size_t>(rows), {});
    groups_.clear();
    groupKeys_.clear();
    // Room for a group per row, so that checking a whole log never grows the table.
    groups_.reserve(static_cast<std::size_t>(rows));
    groupKeys_.reserve(static_cast<std::size_t>(rows));
    keyBytes_.clear();
    keyBytes_.reserve(static_cast<std::size_t>(rows) * 12);
    // A power of two lets a mask pick the slot: 1000 rows give 2048 slots, so 1000 different keys
    // still leave the table less than half full.
    slots_.assign(std::bit_ceil(std::max<std::size_t>(64, static_cast<std::size_t>(rows) * 2)), {});
}

// Rows beyond a smaller count must have left their groups first, since their links are dropped
// here while the groups would still point at them.
void DupeGroups::resize(int rows) {
    links_.resize(static_cast<std::size_t>(rows));
}

// Probes slot by slot from the hash's low bits; an empty slot ends the search, and one exists
// because the table is at most half full. A group stays in the table even when its last row
// leaves, so no gap can cut a probe short.
int DupeGroups::findOrAddGroup(std::string_view key, std::size_t hash) {
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = slots_[slot];
        if (entry.group < 0) {
            break;
        }
        if (entry.tag == tag && keyOf(groupKeys_[static_cast<std::size_t>(entry.group)]) == key) {
            return entry.group;
        }
    }
    const int added = static_cast<int>(groups_.size());
    groups_.push_back({});
    groupKeys_.push_back({hash, static_cast<std::uint32_t>(keyBytes_.size()),
                          static_cast<std::uint32_t>(key.size())});
    keyBytes_.append(key);
    // The new group already counts: with 64 slots the 33rd group gives 66 and doubles the table.
    // The loop then places it along with the old ones from their stored hashes, so it needs no
    // step of its own.
    if (groupKeys_.size() * 2 > slots_.size()) {
        slots_.assign(slots_.size() * 2, {});
        mask = slots_.size() - 1;
        for (std::size_t group = 0; group < groupKeys_.size(); ++group) {
            placeInSlot(groupKeys_[group].hash, static_cast<int>(group), mask);
        }
    } else {
        placeInSlot(hash, added, mask);
    }
    return added;
}

void DupeGroups::placeInSlot(std::size_t hash, int group, std::size_t mask) {
    std::size_t slot = hash & mask;
    while (slots_[slot].group >= 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = {static_cast<std::uint32_t>(hash >> 32), group};
}

// Calls `touch` for every row of a group.
template <typename Touch>
void DupeGroups::forEachInGroup(int group, Touch&& touch) const {
    for (int row = groups_[static_cast<std::size_t>(group)].first; row >= 0;
         row = links_[static_cast<std::size_t>(row)].nextSame) {
        touch(row);
    }
}

void DupeGroups::unlink(int row) {
    RowLinks& self = linksOf(row);
    Group& group = groups_[static_cast<std::size_t>(self.group)];
    (self.previousSame >= 0 ? linksOf(self.previousSame).nextSame : group.first) = self.nextSame;
    (self.nextSame >= 0 ? linksOf(self.nextSame).previousSame : group.last) = self.previousSame;
    self.group = self.previousSame = self.nextSame = -1;
}

// Puts a row into a group in row order; rows come in ascending order while a whole log is
// checked, so that case is one step.
void DupeGroups::link(int row, int groupIndex) {
    Group& group = groups_[static_cast<std::size_t>(groupIndex)];
    RowLinks& self = linksOf(row);
    self.group = groupIndex;
    // With rows 3 and 9 in the group, row 5 steps back over 9 and stops at 3, ending up between
    // them.
    int after = group.last;
    while (after >= 0 && after > row) {
        after = linksOf(after).previousSame;
    }
    self.previousSame = after;
    self.nextSame = after >= 0 ? linksOf(after).nextSame : group.first;
    (after >= 0 ? linksOf(after).nextSame : group.first) = row;
    (self.nextSame >= 0 ? linksOf(self.nextSame).previousSame : group.last) = row;
}

void DupeGroups::place(int row, std::optional<std::string_view> key, std::size_t hash,
                       std::vector<int>& touched) {
    const int newGroup = key ? findOrAddGroup(*key, hash) : -1;
    const int oldGroup = linksOf(row).group;
    if (newGroup == oldGroup) {
        return;
    }
    auto touchAll = [&](int member) { touched.push_back(member); };
    if (oldGroup >= 0) {
        // Read before `unlink`, which overwrites the group's first row.
        const bool wasFirst = groups_[static_cast<std::size_t>(oldGroup)].first == row;
        unlink(row);
        if (wasFirst) {
            forEachInGroup(oldGroup, touchAll);  // they now refer to another first QSO
        }
    }
    if (newGroup >= 0) {
        link(row, newGroup);
        if (groups_[static_cast<std::size_t>(newGroup)].first == row) {
            forEachInGroup(newGroup, touchAll);
        }
    }
}

void CheckIndex::reset(int rows, int periodMinutes, bool keepRepeats) {
    qsoRows.reset(rows);
    findingRows.reset(rows);
    facts_.assign(static_cast<std::size_t>(rows), {});
    periodMinutes_ = periodMinutes;
    // Without periods the dupe key is just band and call, so a second grouping would be the same.
    keepRepeats_ = keepRepeats && periodMinutes > 0;
    dupes_.reset(rows);
    repeats_.reset(keepRepeats_ ? rows : 0);
}

void CheckIndex::resize(int rows) {
    facts_.resize(static_cast<std::size_t>(rows));
    dupes_.resize(rows);
    if (keepRepeats_) {
        repeats_.resize(rows);
    }
    qsoRows.grow(rows);
    findingRows.grow(rows);
}

DupeKeyHashes writeDupeKey(std::string& key, char band, std::string_view call, int minutes,
                           int periodMinutes) {
    key.assign(1, band);
    key.append(call);
    std::uint64_t hash = kKeyHashBasis;
    for (char& c : key) {
        // ASCII here, the code page's other letters through the shared rule.
        c = c >= 'a' && c <= 'z'                   ? static_cast<char>(c - ('a' - 'A'))
            : static_cast<unsigned char>(c) < 0x80 ? c
                                                   : toCapital(c);
        // Hashed after the change to capitals, so "oh2abc" and "OH2ABC" on band '4' both give the
        // key "4OH2ABC" and the same hash.
        hash = keyHashStep(hash, c);
    }
    DupeKeyHashes hashes{static_cast<std::size_t>(hash), static_cast<std::size_t>(hash)};
    if (periodMinutes > 0) {
        // The period of the time after the call; its hash follows on from the first one.
        const char mark = periodMark(minutes, periodMinutes);
        key += mark;
        hashes.whole = static_cast<std::size_t>(keyHashStep(hash, mark));
    }
    return hashes;
}

void CheckIndex::prepare(const LogSheet::Row& cells, PreparedRow& prepared) const {
    readRowFacts(cells, prepared.facts);
    prepared.isQso = isQsoRow(cells);
    const std::string_view call = trimmedView(cells[kColWorkedCall]);
    prepared.keyed = prepared.isQso && !call.empty() && prepared.facts.kHz.has_value();
    // The key and hashes may still hold an earlier row's values here; `place` ignores them because
    // `keyed` is false.
    if (!prepared.keyed) {
        return;
    }
    const DupeKeyHashes hashes = writeDupeKey(prepared.key, bandOf(*prepared.facts.kHz), call,
                                              prepared.facts.minutes, periodMinutes_);
    prepared.repeatsKeyLength = 1 + call.size();
    prepared.repeatsHash = hashes.bandAndCall;
    if (keepRepeats_) {
        repeats_.prefetch(prepared.repeatsHash);
    }
    prepared.dupeHash = hashes.whole;
    dupes_.prefetch(prepared.dupeHash);
}

void CheckIndex::place(int row, const PreparedRow& prepared, std::vector<int>& touched) {
    qsoRows.set(row, prepared.isQso);
    facts_[static_cast<std::size_t>(row)] = prepared.facts;
    touched.push_back(row);
    const auto key = prepared.keyed ? std::optional<std::string_view>(prepared.key) : std::nullopt;
    if (keepRepeats_) {
        // The first 7 characters of "4OH2ABC" plus a period mark are the key over all periods, so
        // one buffer serves both groupings.
        repeats_.place(row, key ? key->substr(0, prepared.repeatsKeyLength) : key,
                       prepared.repeatsHash, touched);
    }
    dupes_.place(row, key, prepared.dupeHash, touched);
}

void CheckIndex::update(const LogSheet& sheet, int row, std::vector<int>& touched) {
    prepare(sheet.rowCells(row), updated_);
    place(row, updated_, touched);
}

void CheckIndex::remove(int row, std::vector<int>& touched) {
    dupes_.place(row, std::nullopt, 0, touched);
    if (keepRepeats_) {
        repeats_.place(row, std::nullopt, 0, touched);
    }
    qsoRows.set(row, false);
    // The QSO after the removed one now follows a different row, so its time and serial have to be
    // compared again.
    if (const int next = qsoRows.next(row); next >= 0) {
        touched.push_back(next);
    }
}

}  // namespace kobalog
