#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/log_check_rules.h"
#include "sheet/log_sheet.h"

// What the rows' findings depend on beyond their own cells: which rows are QSO lines (for the
// previous QSO's time and serial), and which QSOs share a call and band (for dupes).
namespace kobalog {

// Row sets: a bit per row with a summary bit per 64-row word, so that the next or previous set
// row is found without walking the rows in between.
class RowBits {
public:
    void reset(int rows) {
        words_.assign(static_cast<std::size_t>((rows + 63) / 64), 0);
        summary_.assign((words_.size() + 63) / 64, 0);
    }
    void grow(int rows) {
        const auto words = static_cast<std::size_t>((rows + 63) / 64);
        if (words > words_.size()) {
            words_.resize(words, 0);
            summary_.resize((words + 63) / 64, 0);
        }
    }
    bool test(int row) const {
        const auto w = static_cast<std::size_t>(row / 64);
        return w < words_.size() && (words_[w] >> (row % 64) & 1U) != 0;
    }
    void set(int row, bool on) {
        const auto w = static_cast<std::size_t>(row / 64);
        const std::uint64_t bit = std::uint64_t{1} << (row % 64);
        words_[w] = on ? words_[w] | bit : words_[w] & ~bit;
        const std::uint64_t summaryBit = std::uint64_t{1} << (w % 64);
        summary_[w / 64] =
            words_[w] != 0 ? summary_[w / 64] | summaryBit : summary_[w / 64] & ~summaryBit;
    }
    // The first set row after `row`, or -1.
    int next(int row) const {
        const int start = row + 1;
        if (start < 0 || static_cast<std::size_t>(start / 64) >= words_.size()) {
            return -1;
        }
        const auto w = static_cast<std::size_t>(start / 64);
        if (const std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (start % 64))) {
            return static_cast<int>(w * 64) + std::countr_zero(bits);
        }
        const int word = nextWord(static_cast<int>(w));
        return word < 0 ? -1 : word * 64 + std::countr_zero(words_[static_cast<std::size_t>(word)]);
    }
    // The last set row before `row`, or -1.
    int previous(int row) const {
        const int end = std::min<int>(row, static_cast<int>(words_.size()) * 64);
        if (end <= 0) {
            return -1;
        }
        const auto w = static_cast<std::size_t>((end - 1) / 64);
        const int used = (end - 1) % 64 + 1;
        const std::uint64_t mask = used == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << used) - 1;
        if (const std::uint64_t bits = words_[w] & mask) {
            return static_cast<int>(w * 64) + 63 - std::countl_zero(bits);
        }
        const int word = previousWord(static_cast<int>(w));
        return word < 0 ? -1
                        : word * 64 + 63 - std::countl_zero(words_[static_cast<std::size_t>(word)]);
    }
    int first() const { return next(-1); }
    int last() const { return previous(static_cast<int>(words_.size()) * 64); }

private:
    // The first non-empty word after word `w`, or -1.
    int nextWord(int w) const {
        int start = w + 1;
        for (auto s = static_cast<std::size_t>(start / 64); s < summary_.size(); ++s) {
            std::uint64_t bits = summary_[s];
            if (s == static_cast<std::size_t>(start / 64)) {
                bits &= ~std::uint64_t{0} << (start % 64);
            }
            if (bits != 0) {
                return static_cast<int>(s * 64) + std::countr_zero(bits);
            }
        }
        return -1;
    }
    // The last non-empty word before word `w`, or -1.
    int previousWord(int w) const {
        for (int s = (w - 1) / 64; w > 0 && s >= 0; --s) {
            std::uint64_t bits = summary_[static_cast<std::size_t>(s)];
            if (s == (w - 1) / 64) {
                const int used = (w - 1) % 64 + 1;
                bits &= used == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << used) - 1;
            }
            if (bits != 0) {
                return s * 64 + 63 - std::countl_zero(bits);
            }
        }
        return -1;
    }

    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> summary_;
};

// The hash a dupe key is grouped by: FNV-1a over its bytes.
inline constexpr std::uint64_t kKeyHashBasis = 14695981039346656037ULL;
inline std::uint64_t keyHashStep(std::uint64_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
}
inline std::size_t keyHash(std::string_view key) {
    std::uint64_t hash = kKeyHashBasis;
    for (char c : key) {
        hash = keyHashStep(hash, c);
    }
    return static_cast<std::size_t>(hash);
}

// The hashes of a dupe key: over the band and the call (the key of a call's repeats over all
// periods), and over the whole key.
struct DupeKeyHashes {
    std::size_t bandAndCall = 0;
    std::size_t whole = 0;
};

// Writes the dupe key of a QSO into `key`: the band's character, the call in capitals and, where
// the contest counts periods (`periodMinutes` above 0), the period of `minutes`. The check and
// the score group QSOs by it.
DupeKeyHashes writeDupeKey(std::string& key, char band, std::string_view call, int minutes,
                           int periodMinutes);

// QSOs grouped by a key, each group's rows linked in row order, so that a row finds the first QSO
// of its group in one step.
class DupeGroups {
public:
    void reset(int rows);
    void resize(int rows);

    // Moves a row into the group of `key` (or out of every group without a key);
    // `touched` gains the rows whose first QSO of the group changes with it.
    void place(int row, std::optional<std::string_view> key, std::size_t hash,
               std::vector<int>& touched);
    void prefetch(std::size_t hash) const {
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }

    // The first QSO of the row's group, or -1.
    int firstOf(int row) const {
        const int group = links_[static_cast<std::size_t>(row)].group;
        return group < 0 ? -1 : groups_[static_cast<std::size_t>(group)].first;
    }

private:
    struct Group {
        int first = -1;
        int last = -1;
    };
    struct RowLinks {
        int group = -1;
        int previousSame = -1;
        int nextSame = -1;
    };
    // A group's key: its hash and where its text lies in keyBytes_.
    struct GroupKey {
        std::size_t hash;
        std::uint32_t offset;
        std::uint32_t length;
    };
    // Group numbers by key hash; the slot keeps part of the hash so that most probes never read
    // a key. Its size is a power of two, at most half full.
    struct Slot {
        std::uint32_t tag = 0;
        int group = -1;
    };

    RowLinks& linksOf(int row) { return links_[static_cast<std::size_t>(row)]; }
    int findOrAddGroup(std::string_view key, std::size_t hash);
    std::string_view keyOf(const GroupKey& key) const {
        return std::string_view(keyBytes_).substr(key.offset, key.length);
    }
    void placeInSlot(std::size_t hash, int group, std::size_t mask);
    template <typename Touch>
    void forEachInGroup(int group, Touch&& touch) const;
    void unlink(int row);
    void link(int row, int groupIndex);

    std::vector<RowLinks> links_;
    std::vector<Group> groups_;
    std::vector<GroupKey> groupKeys_;
    std::string keyBytes_;  // the texts of all keys, back to back
    std::vector<Slot> slots_{std::vector<Slot>(64)};
};

// What the index takes from a row: its facts and, for a QSO, its dupe keys. Read ahead of the
// row's turn while a whole log is checked, so that the key's table slot is in the cache and its
// text has long left the processor's store buffer when the row is placed.
struct PreparedRow {
    RowFacts facts;
    bool isQso = false;
    bool keyed = false;  // a QSO with a callsign and a readable frequency
    std::string key;     // band, call in capitals, then the period where the contest has them
    std::size_t repeatsKeyLength = 0;  // the key over all periods: band and call
    std::size_t repeatsHash = 0;
    std::size_t dupeHash = 0;
};

class CheckIndex {
public:
    // Forgets every row and makes room for `rows` of them. A contest with periods keys its
    // dupes by period; `keepRepeats` also groups the QSOs of a call and band over all periods.
    void reset(int rows, int periodMinutes, bool keepRepeats);
    // Follows the sheet's row count: drops the rows at and beyond it, or makes room for more.
    void resize(int rows);

    // Reads what the index needs of a row and asks the processor for the table slots its keys
    // will look at.
    void prepare(const LogSheet::Row& cells, PreparedRow& prepared) const;
    // Brings a row's QSO mark and dupe groups up to date with what was prepared from its cells;
    // `touched` gains every row whose findings may change with it.
    void place(int row, const PreparedRow& prepared, std::vector<int>& touched);
    // Both at once, for a row changed on its own.
    void update(const LogSheet& sheet, int row, std::vector<int>& touched);
    // Takes a row out of the index, as when the row count drops below it.
    void remove(int row, std::vector<int>& touched);

    const RowFacts& factsOf(int row) const { return facts_[static_cast<std::size_t>(row)]; }
    // The first QSO of the row's call on its band (in its period, where the contest has them).
    int firstOfGroup(int row) const { return dupes_.firstOf(row); }
    // The first QSO of the row's call on its band in any period, or -1 when not kept.
    int firstOfRepeats(int row) const { return keepRepeats_ ? repeats_.firstOf(row) : -1; }

    RowBits qsoRows;
    RowBits findingRows;

private:
    std::vector<RowFacts> facts_;
    DupeGroups dupes_;
    DupeGroups repeats_;
    int periodMinutes_ = 0;
    bool keepRepeats_ = false;
    PreparedRow updated_;  // the row of `update`, kept for its key's room
};

}  // namespace kobalog
