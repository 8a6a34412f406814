/*
 * Finds the problems in a contest log sheet row by row and keeps the findings of each row, with
 * running counts of errors and warnings. LogCheck::checkAll rebuilds everything in one ascending
 * pass; after that, rowsChanged takes in edits and rechecks just the rows an edit can reach. Both
 * work through LogCheck::Index, where update first records what neighbouring rows need to know
 * (QSO mark, time, serial, dupe group) and collect then turns the cells and those records into
 * findings, so update has to come first. The query methods read the stored findings, and describe
 * words one finding from the sheet's present cells.
 */
#include "log_check.h"

#include <algorithm>
#include <array>
#include <bit>

#include "contests.h"
#include "scoring.h"
#include "text.h"

namespace kobalog {

namespace {

// ---------------------------------------------------------------------------------------------
// Row sets: a bit per row with a summary bit per 64-row word, so that the next or previous set
// row is found without walking the rows in between.

class RowBits {
public:
    // Clears everything and sizes both levels, rounding up: 200 rows take four words and one
    // summary word.
    void reset(int rows) {
        words_.assign(static_cast<std::size_t>((rows + 63) / 64), 0);
        summary_.assign((words_.size() + 63) / 64, 0);
    }
    // Adds empty words behind the present ones and keeps the set bits. The size never shrinks
    // here, so when the row count drops, the bits of the dropped rows have to be cleared through
    // set; otherwise they would show up again once the sheet grows back.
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
    // The row must lie within the size given to reset or grow, as there is no bounds check. The
    // summary bit is worked out from the whole word after the change: clearing one row leaves it
    // set while another row of the same word is still set.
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
        // Passing -1 starts at row 0, which is how first uses it. For row 70 the search starts at
        // 71, in word 1 with the lowest seven bits masked off; if bit 9 is the lowest one left,
        // the answer is 64 + 9 = 73.
        const int start = row + 1;
        if (start < 0 || static_cast<std::size_t>(start / 64) >= words_.size()) {
            return -1;
        }
        const auto w = static_cast<std::size_t>(start / 64);
        if (const std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (start % 64))) {
            return static_cast<int>(w * 64) + std::countr_zero(bits);
        }
        // The rest of the row's own word is empty, so the summary names the next word with a bit
        // in it. That word is known to be non-zero, which is what makes the bit count below a
        // valid position.
        const int word = nextWord(static_cast<int>(w));
        return word < 0 ? -1 : word * 64 + std::countr_zero(words_[static_cast<std::size_t>(word)]);
    }
    // The last set row before `row`, or -1.
    int previous(int row) const {
        // The end is exclusive and cut to the rows held, so a row beyond the size, as last passes,
        // starts from the very last bit.
        const int end = std::min<int>(row, static_cast<int>(words_.size()) * 64);
        if (end <= 0) {
            return -1;
        }
        const auto w = static_cast<std::size_t>((end - 1) / 64);
        const int used = (end - 1) % 64 + 1;
        // A shift by 64 would be undefined, so a fully used word gets its own mask. For row 70 the
        // last candidate is 69: word 1, six bits used, mask 0x3F, which covers rows 64 to 69.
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
            // Words at or before `w` are masked out in the first summary word alone; later summary
            // words count in full.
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
        // The test of `w` is needed because (0 - 1) / 64 rounds to 0 in C++, so without it word 0
        // would search summary word 0 instead of ending at once.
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

    // One bit per row, and below it one bit per word that is set exactly while that word is
    // non-zero. The searches rely on this pairing, so set has to change both together.
    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> summary_;
};

// ---------------------------------------------------------------------------------------------
// Cell rules

bool isLetter(char c) {
    // Capitals alone count, so callers that accept small letters must convert the text first, as
    // looksLikeCallsign does.
    return c >= 'A' && c <= 'Z';
}

// A serial of at most nine digits as a number; longer ones are numbers too long to follow.
std::optional<int> serialNumber(std::string_view text) {
    // The limit of nine digits keeps the loop below within an int: the largest value is 999999999.
    // Leading zeros are accepted, so "007" gives 7.
    text = trimmedView(text);
    if (!isAllDigits(text) || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// Minutes of the day of an HHMM text, or nothing.
std::optional<int> minutesOfDay(std::string_view text) {
    // Exactly four digits are needed after trimming: "2359" gives 23 * 60 + 59 = 1439, while "930"
    // and "2400" give nothing.
    text = trimmedView(text);
    if (text.size() != 4 || !isAllDigits(text)) {
        return std::nullopt;
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return hours * 60 + minutes;
}

// From the last hour of a day to the first hour of the next: a contest going on past midnight.
bool crossesMidnight(int minutesBefore, int minutes) {
    // A step from 2359 to 0005 (1439 to 5) passes, but one from 2245 to 0010 does not, because
    // 1365 is below 23 * 60 = 1380.
    return minutesBefore >= 23 * 60 && minutes < 60;
}

bool isPhone(const CheckContext& context) {
    // Any mode other than CW is treated as phone, which decides both the report form and the
    // segment list.
    return context.mode != kModeCw;
}

// CW: readability 1-5, strength and tone 1-9; phone: readability and strength.
bool isReport(std::string_view text, bool phone) {
    text = trimmedView(text);
    // The length is tested before the digits are indexed. "599" passes for CW and "59" for phone;
    // "509" fails for its zero and "699" for its first digit.
    if (text.size() != (phone ? 2U : 3U) || !isAllDigits(text)) {
        return false;
    }
    return text[0] >= '1' && text[0] <= '5' && text.substr(1).find('0') == std::string_view::npos;
}

bool isNrau(std::string_view contest) {
    // Matches the capitals anywhere in the contest name, so longer names that contain them use the
    // segments too.
    return contest.find("NRAU") != std::string_view::npos;
}

// A frequency range in whole kHz with both ends included: 3560 lies inside 3510-3560 and 3561 does
// not.
struct Segment {
    int low;
    int high;
};

// The 80 m and 40 m bands as the program counts them.
constexpr std::array<Segment, 2> kBands = {{{3500, 4000}, {7000, 7300}}};

// NRAU-Baltic segments, from the contest rules at
// http://www.nrau.net/nrau-baltic-contest/rules.html
// ("CW: 3510-3560 and 7010-7040 KHz; SSB: 3600-3650, 3700-3775 and 7050-7200 KHz"); a QSO
// outside them gives zero points.
constexpr std::array<Segment, 2> kNrauCwSegments = {{{3510, 3560}, {7010, 7040}}};
constexpr std::array<Segment, 3> kNrauPhoneSegments = {{{3600, 3650}, {3700, 3775}, {7050, 7200}}};

template <std::size_t N>
bool within(const std::array<Segment, N>& segments, int kHz) {
    return std::any_of(segments.begin(), segments.end(),
                       [kHz](const Segment& s) { return kHz >= s.low && kHz <= s.high; });
}

template <std::size_t N>
std::string segmentList(const std::array<Segment, N>& segments) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            // Joins the last range with "and", the earlier ones with commas: "3600-3650, 3700-3775
            // and 7050-7200 kHz".
            text += i + 1 == N ? " and " : ", ";
        }
        text += std::to_string(segments[i].low) + "-" + std::to_string(segments[i].high);
    }
    return text + " kHz";
}

bool withinSegments(const CheckContext& context, int kHz) {
    return isPhone(context) ? within(kNrauPhoneSegments, kHz) : within(kNrauCwSegments, kHz);
}

// A callsign's base: a prefix of one to three characters with a letter, the district digits,
// then one to five letters ("OH2ABC", "9A1AA", "3DA0RU", "OH100SRAL").
bool isBaseCall(std::string_view call) {
    // Works backwards from the end, because a prefix may hold digits of its own. In "9A1AA" the
    // letters at the end start at index 3 and the digits before them at index 2, which leaves "9A"
    // as the prefix. The text must be in capitals already.
    std::size_t suffix = call.size();
    while (suffix > 0 && isLetter(call[suffix - 1])) {
        --suffix;
    }
    const std::size_t suffixLength = call.size() - suffix;
    if (suffixLength < 1 || suffixLength > 5) {
        return false;
    }
    std::size_t digits = suffix;
    while (digits > 0 && isDigit(call[digits - 1])) {
        --digits;
    }
    // Here `digits` is the index where the digits start and so also the prefix length: "OH100SRAL"
    // has three digits and a prefix of two. A call that starts with its district digits has no
    // prefix and fails.
    const std::size_t digitCount = suffix - digits;
    if (digitCount < 1 || digitCount > 4 || digits < 1 || digits > 3) {
        return false;
    }
    const std::string_view prefix = call.substr(0, digits);
    return std::all_of(prefix.begin(), prefix.end(),
                       [](char c) { return isLetter(c) || isDigit(c); }) &&
           std::any_of(prefix.begin(), prefix.end(), isLetter);
}

// A part before or after the slash: a country prefix such as "OH0" or "EA8", or a portable mark
// such as "P", "M", "MM", "QRP" or a district digit.
bool isCallPart(std::string_view part) {
    return !part.empty() && part.size() <= 5 &&
           std::all_of(part.begin(), part.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// The band a frequency counts on in the score, as one character of a dupe key.
char bandOf(int kHz) {
    // There is no third answer: a frequency that does not count on 40 m falls under '8', even one
    // outside both bands, so it still takes part in the dupe check.
    return countsOn40Meters(kHz) ? '4' : '8';
}

// findingsOf returns a reference, so a row number without stored findings needs an empty list that
// outlives the call.
const std::vector<Finding> kNoFindings;

}  // namespace

// Judges the shape of a callsign, not whether it exists. The text is split at slashes into at most
// three parts, and the base call must be the first or the second: "OH2ABC/P" has it first,
// "OH0/OH2ABC/P" second. Small letters and outer blanks are accepted.
bool looksLikeCallsign(std::string_view call) {
    call = trimmedView(call);
    std::array<char, 24> buffer{};  // longer texts are no callsigns
    if (call.size() > buffer.size()) {
        return false;
    }
    std::transform(call.begin(), call.end(), buffer.begin(), toCapital);
    const std::string_view capitals(buffer.data(), call.size());
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;
    std::string_view rest = capitals;
    while (true) {
        // Reached with three parts stored and one more to come, so a call with three slashes is
        // refused before it could write past the array.
        if (count == parts.size()) {
            return false;
        }
        const std::size_t slash = rest.find('/');
        // Without a slash, npos makes substr take the rest of the text. An ending slash leaves an
        // empty last part, which isCallPart refuses later.
        parts[count++] = rest.substr(0, slash);
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    std::size_t base = 0;
    // The first part is tried as the base call before the second, so a prefix is looked for only
    // when the first part is no full call by itself.
    if (!isBaseCall(parts[0])) {
        if (count < 2 || !isBaseCall(parts[1]) || !isCallPart(parts[0])) {
            return false;
        }
        base = 1;
    }
    for (std::size_t i = base + 1; i < count; ++i) {
        if (!isCallPart(parts[i])) {
            return false;
        }
    }
    return true;
}

// Everything not listed as a warning is an error, so a Problem added later counts as an error
// until it is listed here. The counts kept by storeFindings follow this split.
Severity severityOf(Problem problem) {
    switch (problem) {
        case Problem::DataWithoutQso:
        case Problem::FrequencyOutsideSegments:
        case Problem::TimeBeforePrevious:
        case Problem::CallShape:
        case Problem::SentReportNotOfMode:
        case Problem::RcvdReportNotOfMode:
        case Problem::SentSerialOutOfSequence:
        case Problem::SentRegionNotOwn:
            return Severity::Warning;
        default:
            return Severity::Error;
    }
}

std::string_view severityName(Severity severity) {
    return severity == Severity::Error ? "Error" : "Warning";
}

std::string findingCountsText(int errors, int warnings) {
    // Each number gets its own singular or plural: one error and two warnings give "1 error, 2
    // warnings", and a zero count is still written when the other is not zero.
    if (errors == 0 && warnings == 0) {
        return "Log clean";
    }
    return std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
           std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

// Names the cell a finding belongs to. A missing value belongs to the cell that should hold it, so
// a call without a frequency points at the frequency column. The order in which collect adds
// findings has to agree with these columns, because nextFinding searches a row's findings by
// column.
int columnOf(Problem problem) {
    switch (problem) {
        case Problem::CallWithoutFrequency:
        case Problem::DataWithoutQso:
        case Problem::FrequencyNotNumber:
        case Problem::FrequencyOutsideBands:
        case Problem::FrequencyOutsideSegments:
            return kColFrequency;
        case Problem::TimeNotHhmm:
        case Problem::TimeBeforePrevious:
            return kColTime;
        case Problem::SentReportNotOfMode:
            return kColSentReport;
        case Problem::SentSerialMissing:
        case Problem::SentSerialNotNumber:
        case Problem::SentSerialOutOfSequence:
            return kColSentSerial;
        case Problem::SentRegionMissing:
        case Problem::SentRegionNotOwn:
            return kColSentRegion;
        case Problem::Dupe:
        case Problem::FrequencyWithoutCall:
        case Problem::CallShape:
            return kColWorkedCall;
        case Problem::RcvdReportNotOfMode:
            return kColRcvdReport;
        case Problem::RcvdSerialMissing:
        case Problem::RcvdSerialNotNumber:
            return kColRcvdSerial;
        case Problem::RcvdRegionMissing:
        case Problem::RcvdRegionNotInList:
            return kColRcvdRegion;
    }
    return kColFrequency;
}

// ---------------------------------------------------------------------------------------------
// What the rows' findings depend on beyond their own cells: which rows are QSO lines (for the
// previous QSO's time and serial), and which QSOs share a call and band (for dupes).

struct LogCheck::Index {
    // The two ends of a chain of rows with the same call and band, kept in row order through
    // RowLinks. Both are -1 once the last row has left; the group itself stays and is used again
    // when its key comes back.
    struct Group {
        int first = -1;
        int last = -1;
    };
    // A row's place in its dupe group, and the values its neighbours compare with, read once.
    struct RowLinks {
        // -1 means that the row belongs to no group, or that the chain has no neighbour on that
        // side.
        int group = -1;
        int previousSame = -1;
        int nextSame = -1;
        int minutes = -1;                 // the time as minutes of the day; -1 when it is no HHMM
        int serial = -1;                  // the sent serial; -1 when it is no number
        std::optional<std::int32_t> kHz;  // the frequency as the score reads it
    };

    // The full hash is kept beside the text so that the slot table can be rebuilt at a larger size
    // without hashing the keys again.
    struct GroupKey {
        std::string text;
        std::size_t hash;
    };

    RowBits qsoRows;
    RowBits findingRows;
    std::vector<RowLinks> links;
    // This list and groupKeys run in parallel: a group number is the index in both, so entries
    // must be added to the two together and never removed from one.
    std::vector<Group> groups;
    std::vector<GroupKey> groupKeys;
    // Group numbers by key hash; the slot keeps part of the hash so that most probes never read
    // a key. Its size is a power of two, at most half full.
    struct Slot {
        std::uint32_t tag = 0;
        int group = -1;
    };
    std::vector<Slot> slots{std::vector<Slot>(64)};
    // Working space that makeKey fills for its caller. The next makeKey call overwrites it, so the
    // values have to be used before that.
    std::string keyBuffer;
    std::size_t keyHash = 0;
    // One flag for each pair of capitals, at the index that codeSlot gives.
    std::array<bool, std::size_t{26} * 26> multiplierCodes{};
    bool nrauSegments = false;

    void reset(int rows, const CheckContext& context) {
        qsoRows.reset(rows);
        findingRows.reset(rows);
        links.assign(static_cast<std::size_t>(rows), {});
        groups.clear();
        groupKeys.clear();
        // Room for a group per row, so that checking a whole log never grows the table.
        groups.reserve(static_cast<std::size_t>(rows));
        groupKeys.reserve(static_cast<std::size_t>(rows));
        // Twice the row count, rounded up to a power of two: 100 rows give 256 slots. Even 100
        // different groups then stay under the half-full limit at which findOrAddGroup would
        // double the table.
        slots.assign(std::bit_ceil(std::max<std::size_t>(64, static_cast<std::size_t>(rows) * 2)),
                     {});
        nrauSegments = isNrau(context.contest);
        MultTable table;
        buildMultTable(table, context.contest);
        multiplierCodes.fill(false);
        for (int i = 0; i < table.count; ++i) {
            // Taking the value without a test means that a table code that is not two capitals
            // throws std::bad_optional_access here.
            multiplierCodes[codeSlot(table.codes[static_cast<std::size_t>(i)]).value()] = true;
        }
    }

    static std::optional<std::size_t> codeSlot(std::string_view code) {
        if (code.size() != 2 || !isLetter(code[0]) || !isLetter(code[1])) {
            return std::nullopt;
        }
        // Numbers the pairs from 0 to 675: "AB" gives 1 and "BA" gives 26. Small letters have no
        // slot, so a region typed in them is no multiplier.
        return static_cast<std::size_t>((code[0] - 'A') * 26 + (code[1] - 'A'));
    }
    bool isMultiplier(std::string_view code) const {
        const auto slot = codeSlot(code);
        return slot && multiplierCodes[*slot];
    }

    RowLinks& linksOf(int row) { return links[static_cast<std::size_t>(row)]; }
    int firstOfGroup(int row) const {
        const int group = links[static_cast<std::size_t>(row)].group;
        return group < 0 ? -1 : groups[static_cast<std::size_t>(group)].first;
    }

    // Puts a QSO's dupe key, its band and its call in capitals, and the key's hash (FNV-1a) into
    // keyBuffer and keyHash; false for a row without a callsign or a readable frequency.
    bool makeKey(const LogSheet::Row& cells, std::optional<std::int32_t> kHz) {
        const std::string_view call = trimmedView(cells[kColWorkedCall]);
        if (call.empty() || !kHz) {
            return false;
        }
        // With the band in front, the same call on 80 m and 40 m makes two keys and is no dupe.
        // The call goes in whole, so "OH2ABC" and "OH2ABC/P" are different stations here.
        keyBuffer.assign(1, bandOf(*kHz));
        keyBuffer.append(call);
        std::uint64_t hash = 14695981039346656037ULL;
        for (char& c : keyBuffer) {
            c = toCapital(c);
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        keyHash = static_cast<std::size_t>(hash);
        return true;
    }

    // Asks the processor for the table slot a later row will look at, so that checking a whole
    // log does not wait on memory row after row.
    void prefetchGroupSlot(const LogSheet::Row& cells) {
        if (makeKey(cells, parseInteger(cells[kColFrequency]))) {
            // Masking with the size minus one gives the slot because the size is a power of two.
            // The key left in keyBuffer by this look ahead does no harm, as update makes its own
            // key before it uses one.
            __builtin_prefetch(&slots[keyHash & (slots.size() - 1)]);
        }
    }

    // Returns the number of the key's group, adding the group when the key is new. The search
    // walks from the hashed slot to the first empty one; since single slots are never emptied, an
    // empty slot proves that the key is absent, and since the table is at most half full, there is
    // one to stop at.
    int findOrAddGroup(const std::string& key, std::size_t hash) {
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        std::size_t mask = slots.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const Slot& entry = slots[slot];
            if (entry.group < 0) {
                break;
            }
            // The tag comes from the upper half of the hash while the slot comes from the lowest
            // bits, so keys that land close together still mostly differ in their tags. Equal tags
            // prove nothing, hence the comparison of the texts.
            if (entry.tag == tag && groupKeys[static_cast<std::size_t>(entry.group)].text == key) {
                return entry.group;
            }
        }
        const int added = static_cast<int>(groups.size());
        groups.push_back({});
        groupKeys.push_back({key, hash});
        // The new key is already in groupKeys at this point, so the rebuild below places it along
        // with the old ones. The mask must be renewed first, because it follows the table size.
        if (groupKeys.size() * 2 > slots.size()) {
            slots.assign(slots.size() * 2, {});
            mask = slots.size() - 1;
            for (std::size_t group = 0; group < groupKeys.size(); ++group) {
                placeInSlot(groupKeys[group].hash, static_cast<int>(group), mask);
            }
        } else {
            placeInSlot(hash, added, mask);
        }
        return added;
    }
    // Does not look for an equal key, so it may be called just for a group that is not in the
    // table yet. It also needs a free slot, which the half-full limit provides.
    void placeInSlot(std::size_t hash, int group, std::size_t mask) {
        std::size_t slot = hash & mask;
        while (slots[slot].group >= 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = {static_cast<std::uint32_t>(hash >> 32), group};
    }

    // Calls `touch` for every row of a group.
    template <typename Touch>
    void forEachInGroup(int group, Touch&& touch) const {
        for (int row = groups[static_cast<std::size_t>(group)].first; row >= 0;
             row = links[static_cast<std::size_t>(row)].nextSame) {
            // The next row is read after `touch` returns, so `touch` must not unlink the row it is
            // given; the callers here just note row numbers.
            touch(row);
        }
    }

    void unlink(int row) {
        // The row must be in a group, as its number is used as an index. With rows 3, 7 and 9 in a
        // group, taking out 7 joins 3 and 9; taking out 3 makes 9 or whatever follows it the new
        // first row.
        RowLinks& self = linksOf(row);
        Group& group = groups[static_cast<std::size_t>(self.group)];
        (self.previousSame >= 0 ? linksOf(self.previousSame).nextSame : group.first) =
            self.nextSame;
        (self.nextSame >= 0 ? linksOf(self.nextSame).previousSame : group.last) = self.previousSame;
        self.group = self.previousSame = self.nextSame = -1;
    }

    // Puts a row into a group in row order; rows come in ascending order while a whole log is
    // checked, so that case is one step.
    void link(int row, int groupIndex) {
        Group& group = groups[static_cast<std::size_t>(groupIndex)];
        RowLinks& self = linksOf(row);
        self.group = groupIndex;
        // Walks back from the end to the nearest row above. Putting 7 between 3 and 9 passes over
        // 9 and stops at 3; if nothing is above, the row becomes the first. The row must have left
        // its old group before this.
        int after = group.last;
        while (after >= 0 && after > row) {
            after = linksOf(after).previousSame;
        }
        self.previousSame = after;
        // The row below has to be read from the neighbour before the next line overwrites that
        // link, or the rest of the chain would be lost.
        self.nextSame = after >= 0 ? linksOf(after).nextSame : group.first;
        (after >= 0 ? linksOf(after).nextSame : group.first) = row;
        (self.nextSame >= 0 ? linksOf(self.nextSame).previousSame : group.last) = row;
    }

    // Brings a row's QSO mark and dupe group up to date with its cells; `touched` gains every
    // row whose findings may change with it.
    void update(const LogSheet& sheet, int row, std::vector<int>& touched) {
        const LogSheet::Row& cells = sheet.rowCells(row);
        // Both cells need text, but the frequency need not be readable: a row with "abc" as its
        // frequency still counts as the previous QSO for the time and serial checks, though it
        // gets no dupe group.
        const bool isQso = !isBlank(cells[kColFrequency]) && !isBlank(cells[kColWorkedCall]);
        qsoRows.set(row, isQso);
        RowLinks& facts = linksOf(row);
        // These values are renewed even when the group stays the same, because collect reads them
        // for this row and for the next QSO instead of parsing the cells again.
        facts.minutes = minutesOfDay(cells[kColTime]).value_or(-1);
        facts.serial = serialNumber(cells[kColSentSerial]).value_or(-1);
        facts.kHz = parseInteger(cells[kColFrequency]);
        const int newGroup =
            isQso && makeKey(cells, facts.kHz) ? findOrAddGroup(keyBuffer, keyHash) : -1;
        const int oldGroup = linksOf(row).group;
        touched.push_back(row);
        // The dupe findings of other rows cannot change in this case. The following QSO may still
        // be affected by a new time or serial; rowsChanged adds that row itself.
        if (newGroup == oldGroup) {
            return;
        }
        auto touchAll = [&](int member) { touched.push_back(member); };
        if (oldGroup >= 0) {
            // Has to be noted before unlink changes the group's first row. When a later member
            // leaves, the others still point at the same first QSO and need no new check.
            const bool wasFirst = groups[static_cast<std::size_t>(oldGroup)].first == row;
            unlink(row);
            if (wasFirst) {
                forEachInGroup(oldGroup, touchAll);  // they now refer to another first QSO
            }
        }
        if (newGroup >= 0) {
            link(row, newGroup);
            // The row has become the first QSO of its group, so the former first one turns into a
            // dupe and the others must name another row. The row itself is listed twice by this,
            // which rowsChanged removes.
            if (groups[static_cast<std::size_t>(newGroup)].first == row) {
                forEachInGroup(newGroup, touchAll);
            }
        }
    }

    // Collects the findings of one row into `out`, in column order.
    void collect(const LogSheet& sheet, int row, const CheckContext& context,
                 std::vector<Finding>& out) const;

    // Takes a row out of the index, as when the row count drops below it.
    void remove(int row, std::vector<int>& touched) {
        if (linksOf(row).group >= 0) {
            const int group = linksOf(row).group;
            const bool wasFirst = groups[static_cast<std::size_t>(group)].first == row;
            unlink(row);
            if (wasFirst) {
                forEachInGroup(group, [&](int member) { touched.push_back(member); });
            }
        }
        // The bit is cleared whether or not the row was in a group, because a QSO with an
        // unreadable frequency has a bit but no group.
        qsoRows.set(row, false);
        if (const int next = qsoRows.next(row); next >= 0) {
            touched.push_back(next);
        }
    }
};

// The Index is made at once, so the members can use index_ without a test. A LogCheck that has
// been moved from has given its Index away and must be assigned a new value before it is used
// again.
LogCheck::LogCheck() : index_(std::make_unique<Index>()) {}
LogCheck::~LogCheck() = default;
LogCheck::LogCheck(LogCheck&&) noexcept = default;
LogCheck& LogCheck::operator=(LogCheck&&) noexcept = default;

// Replaces a row's findings and moves the two counts from the old ones to the new ones. The lists
// are swapped, so `scratch` comes back holding the old findings and must be cleared before it is
// filled again.
void LogCheck::storeFindings(int row, std::vector<Finding>& scratch) {
    auto& stored = findings_[static_cast<std::size_t>(row)];
    for (const Finding& finding : stored) {
        (finding.severity() == Severity::Error ? errors_ : warnings_) -= 1;
    }
    for (const Finding& finding : scratch) {
        (finding.severity() == Severity::Error ? errors_ : warnings_) += 1;
    }
    stored.swap(scratch);
    index_->findingRows.set(row, !stored.empty());
}

// Starts over for a new sheet or context. The context is kept for rowsChanged and describe, so a
// change of contest, mode or own region needs this call and not rowsChanged.
void LogCheck::checkAll(const LogSheet& sheet, CheckContext context) {
    context_ = std::move(context);
    const int rows = sheet.rowCount();
    index_->reset(rows, context_);
    findings_.clear();
    findings_.resize(static_cast<std::size_t>(rows));
    errors_ = 0;
    warnings_ = 0;
    // One pass: a row's findings depend only on the rows before it and itself.
    std::vector<int> ignored;
    std::vector<Finding> scratch;
    constexpr int kPrefetchDistance = 8;
    for (int row = 0; row < rows; ++row) {
        if (row + kPrefetchDistance < rows) {
            index_->prefetchGroupSlot(sheet.rowCells(row + kPrefetchDistance));
        }
        ignored.clear();
        index_->update(sheet, row, ignored);
        scratch.clear();
        index_->collect(sheet, row, context_, scratch);
        // The lists and bits were emptied above, so a row without findings has nothing to store.
        if (!scratch.empty()) {
            storeFindings(row, scratch);
        }
    }
}

// Takes in an edit of rows `first` to `last` and returns, in ascending order, the rows whose
// findings differ from before. Apart from rows added at the end, cells outside that range are not
// read into the index again, so the range must cover every row whose cells changed, including rows
// that moved.
std::vector<int> LogCheck::rowsChanged(const LogSheet& sheet, int first, int last) {
    std::vector<int> touched;
    const int rows = sheet.rowCount();
    const int tracked = static_cast<int>(findings_.size());
    if (rows < tracked) {
        std::vector<Finding> none;
        // Rows that no longer exist are taken out one by one, so that the groups, the bits and the
        // counts forget them. The lists can be cut only after the loop, because unlinking still
        // follows links between the dropped rows.
        for (int row = rows; row < tracked; ++row) {
            index_->remove(row, touched);
            none.clear();
            storeFindings(row, none);
        }
        findings_.resize(static_cast<std::size_t>(rows));
        index_->links.resize(static_cast<std::size_t>(rows));
    } else if (rows > tracked) {
        findings_.resize(static_cast<std::size_t>(rows));
        index_->links.resize(static_cast<std::size_t>(rows));
        index_->qsoRows.grow(rows);
        index_->findingRows.grow(rows);
        // New rows are always read, whatever range was given: with 10 rows known, 12 now and a
        // change in row 4, the range becomes 4 to 11.
        first = std::min(first, tracked);
        last = std::max(last, rows - 1);
    }
    // The range is cut to the sheet after the adjustments above. On an empty sheet `last` becomes
    // -1 and the loops do not run.
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    for (int row = first; row <= last; ++row) {
        index_->update(sheet, row, touched);
    }
    // The QSO after a changed row compares its time and serial with it.
    for (int row = first; row <= last; ++row) {
        if (const int next = index_->qsoRows.next(row); next >= 0) {
            touched.push_back(next);
        }
    }
    // One row can be listed several times, as a changed row, a group member and a following QSO.
    // Sorting brings the copies together for unique and also gives the order of the result.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());

    std::vector<int> changed;
    std::vector<Finding> scratch;
    for (int row : touched) {
        // Dropped rows may have been listed while they were being removed, and they have no
        // findings or links any more.
        if (row >= rows) {
            continue;
        }
        scratch.clear();
        index_->collect(sheet, row, context_, scratch);
        // A row that was checked again with the same outcome is neither stored nor reported, so
        // the caller hears of real changes alone.
        if (scratch != findings_[static_cast<std::size_t>(row)]) {
            storeFindings(row, scratch);
            changed.push_back(row);
        }
    }
    return changed;
}

const std::vector<Finding>& LogCheck::findingsOf(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= findings_.size()) {
        return kNoFindings;
    }
    return findings_[static_cast<std::size_t>(row)];
}

std::vector<Finding> LogCheck::findingsAt(int row, int column) const {
    std::vector<Finding> result;
    for (const Finding& finding : findingsOf(row)) {
        if (finding.column() == column) {
            result.push_back(finding);
        }
    }
    return result;
}

std::optional<Severity> LogCheck::severityAt(int row, int column) const {
    std::optional<Severity> worst;
    for (const Finding& finding : findingsOf(row)) {
        // The first finding sets the value and after that just an error can replace it: a callsign
        // cell with a shape warning and a dupe gives Error.
        if (finding.column() == column && (!worst || finding.severity() == Severity::Error)) {
            worst = finding.severity();
        }
    }
    return worst;
}

// Finds the nearest finding after a cell, or before it when `backward` is set, going on from one
// end of the log to the other. Steps go from cell to cell: a callsign that is both misshapen and a
// dupe is one stop, where forward gives the first of its findings and backward the last. Nothing
// is returned only when the log has no findings.
std::optional<Finding> LogCheck::nextFinding(int row, int column, bool backward) const {
    const auto& own = findingsOf(row);
    if (!backward) {
        for (const Finding& finding : own) {
            // The first match is the nearest one because a row's findings are stored in column
            // order; the backward search reads the same list from its end.
            if (finding.column() > column) {
                return finding;
            }
        }
        int next = index_->findingRows.next(row);
        if (next < 0) {
            next = index_->findingRows.first();
        }
        if (next < 0) {
            return std::nullopt;
        }
        if (next == row) {
            return own.front();  // wrapped around to the cell's own row
        }
        return findingsOf(next).front();
    }
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        if (it->column() < column) {
            return *it;
        }
    }
    // As in the forward case, the wrap may lead back to the starting row, whose last finding is
    // then the answer.
    int previous = index_->findingRows.previous(row);
    if (previous < 0) {
        previous = index_->findingRows.last();
    }
    if (previous < 0) {
        return std::nullopt;
    }
    return findingsOf(previous).back();
}

std::vector<Finding> LogCheck::allFindings() const {
    std::vector<Finding> all;
    // Goes from one marked row to the next, so the result is in row order and rows without
    // findings cost next to nothing.
    for (int row = index_->findingRows.first(); row >= 0; row = index_->findingRows.next(row)) {
        const auto& own = findingsOf(row);
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

// Reads the row's time, serial and frequency from its links and not from the cells, so update must
// have run for this row and for the QSOs before it. It changes nothing in the index. Findings are
// added from left to right, an order nextFinding needs.
void LogCheck::Index::collect(const LogSheet& sheet, int row, const CheckContext& context,
                              std::vector<Finding>& out) const {
    const Index& index = *this;
    auto add = [&](Problem problem, int relatedRow = -1) {
        out.push_back({row, problem, relatedRow});
    };
    const LogSheet::Row& cells = sheet.rowCells(row);
    auto cell = [&](int column) -> std::string_view {
        return cells[static_cast<std::size_t>(column)];
    };

    const bool noFrequency = isBlank(cell(kColFrequency));
    const bool noCall = isBlank(cell(kColWorkedCall));
    // A wholly empty row gives no finding. Text in any other column gives a single one, however
    // many cells are filled.
    if (noFrequency && noCall) {
        for (int column = kColTime; column < kColumnCount; ++column) {
            if (column != kColWorkedCall && !isBlank(cell(column))) {
                add(Problem::DataWithoutQso);
                break;
            }
        }
        return;
    }
    // Without a frequency nothing else in the row is judged, so a lone callsign brings one finding
    // and not a list of missing fields.
    if (noFrequency) {
        add(Problem::CallWithoutFrequency);
        return;
    }
    const RowLinks& own = links[static_cast<std::size_t>(row)];
    // At most one of these is added. The contest segments are tested last, so 3570 kHz in a CW
    // NRAU contest is a warning about segments, while 3400 kHz is an error about the bands.
    if (const auto kHz = own.kHz; !kHz) {
        add(Problem::FrequencyNotNumber);
    } else if (!within(kBands, *kHz)) {
        add(Problem::FrequencyOutsideBands);
    } else if (nrauSegments && !withinSegments(context, *kHz)) {
        add(Problem::FrequencyOutsideSegments);
    }
    // The frequency has been judged by now, but the other fields of a row without a call are left
    // alone.
    if (noCall) {
        add(Problem::FrequencyWithoutCall);
        return;
    }

    // The nearest QSO above, however many other rows lie between. If its time or serial cannot be
    // read, that comparison is skipped and no QSO further up is tried.
    const int previous = index.qsoRows.previous(row);
    const RowLinks* before = previous >= 0 ? &links[static_cast<std::size_t>(previous)] : nullptr;
    if (own.minutes < 0) {
        // Equal times pass, so several QSOs may share a minute.
        add(Problem::TimeNotHhmm);
    } else if (before != nullptr && before->minutes >= 0 && own.minutes < before->minutes &&
               !crossesMidnight(before->minutes, own.minutes)) {
        add(Problem::TimeBeforePrevious, previous);
    }

    const bool phone = isPhone(context);
    if (!isReport(cell(kColSentReport), phone)) {
        add(Problem::SentReportNotOfMode);
    }

    const std::string_view sentSerial = trimmedView(cell(kColSentSerial));
    if (sentSerial.empty()) {
        add(Problem::SentSerialMissing);
    } else if (!isAllDigits(sentSerial)) {
        add(Problem::SentSerialNotNumber);
    } else if (own.serial >= 0) {
        if (before == nullptr) {
            if (own.serial != 1) {
                add(Problem::SentSerialOutOfSequence);
            }
        } else if (before->serial >= 0 && own.serial != before->serial + 1) {
            add(Problem::SentSerialOutOfSequence, previous);
        }
    }

    const std::string_view sentRegion = trimmedView(cell(kColSentRegion));
    const std::string_view ownRegion = trimmedView(context.ownRegion);
    if (sentRegion.empty()) {
        add(Problem::SentRegionMissing);
    } else if (!ownRegion.empty() && sentRegion != ownRegion) {
        add(Problem::SentRegionNotOwn);
    }

    if (!looksLikeCallsign(cell(kColWorkedCall))) {
        add(Problem::CallShape);
    }
    // The first QSO of a group is not marked, and later ones name that first one and not the
    // nearest: with the same call in rows 3, 7 and 9, both 7 and 9 refer to row 3.
    if (const int first = index.firstOfGroup(row); first >= 0 && first != row) {
        add(Problem::Dupe, first);
    }

    if (!isReport(cell(kColRcvdReport), phone)) {
        add(Problem::RcvdReportNotOfMode);
    }
    const std::string_view rcvdSerial = trimmedView(cell(kColRcvdSerial));
    if (rcvdSerial.empty()) {
        add(Problem::RcvdSerialMissing);
    } else if (!isAllDigits(rcvdSerial)) {
        add(Problem::RcvdSerialNotNumber);
    }
    const std::string_view rcvdRegion = trimmedView(cell(kColRcvdRegion));
    if (rcvdRegion.empty()) {
        add(Problem::RcvdRegionMissing);
    } else if (!index.isMultiplier(rcvdRegion)) {
        add(Problem::RcvdRegionNotInList);
    }
}

namespace {

std::string quoted(std::string_view text) {
    return std::string("'").append(trimmedView(text)).append("'");
}

std::string rowText(int row) {
    return "(row " + std::to_string(row) + ")";
}

}  // namespace

// Builds the message from the sheet as it is now, so the sheet should be the one the finding was
// made for, with later edits already passed to rowsChanged; otherwise the text could quote cells
// that no longer fit the problem.
std::string LogCheck::describe(const Finding& finding, const LogSheet& sheet) const {
    const int row = finding.row;
    auto value = [&](int column) { return std::string(trimmedView(sheet.cell(column, row))); };
    // Usable just for findings that name another row, since relatedRow is -1 in the others.
    auto related = [&](int column) {
        return std::string(trimmedView(sheet.cell(column, finding.relatedRow)));
    };
    const bool phone = isPhone(context_);
    const std::string reportForm = phone ? "a phone report has two digits such as 59"
                                         : "a CW report has three digits such as 599";
    // An empty cell is worded as missing and not as wrong: "No sent report: a CW report has three
    // digits such as 599". `side` has to be "sent" or "received", as other words would come out as
    // "Received" in the second form.
    auto report = [&](const char* side, int column) {
        if (value(column).empty()) {
            return std::string("No ") + side + " report: " + reportForm;
        }
        return std::string(side == std::string_view("sent") ? "Sent" : "Received") + " report " +
               quoted(value(column)) + " is not a " + (phone ? "phone" : "CW") +
               " report: " + reportForm;
    };

    switch (finding.problem) {
        case Problem::Dupe: {
            // A dupe is found only between rows with readable frequencies, so the 0 stands in just
            // when the cell has changed since the check. The band is named by the same rule that
            // built the dupe key.
            const auto kHz = parseInteger(sheet.cell(kColFrequency, row)).value_or(0);
            return "Dupe: " + toCapitals(value(kColWorkedCall)) + " already worked on " +
                   (bandOf(kHz) == '4' ? "40" : "80") + " m " + rowText(finding.relatedRow);
        }
        case Problem::FrequencyWithoutCall:
            return "No callsign: this row counts in the score but is not written to the log file";
        case Problem::CallWithoutFrequency:
            return "No frequency: this QSO is not written to the log file";
        case Problem::DataWithoutQso:
            return "Not written to the log file: the row has neither a frequency nor a callsign";
        case Problem::FrequencyNotNumber:
            return "Frequency " + quoted(sheet.cell(kColFrequency, row)) +
                   " is not a whole number of kHz such as 3525: the score cannot be computed";
        case Problem::FrequencyOutsideBands:
            return "Frequency " + value(kColFrequency) +
                   " kHz is outside the 80 m (3500-4000 kHz) and 40 m (7000-7300 kHz) bands";
        case Problem::FrequencyOutsideSegments:
            return "Frequency " + value(kColFrequency) + " kHz is outside the contest's " +
                   (phone ? "SSB segments " + segmentList(kNrauPhoneSegments)
                          : "CW segments " + segmentList(kNrauCwSegments)) +
                   ": the QSO scores no points";
        case Problem::TimeNotHhmm:
            return "Time " + quoted(value(kColTime)) + " is not a UTC time HHMM from 0000 to 2359";
        case Problem::TimeBeforePrevious:
            return "Time " + value(kColTime) + " is earlier than " + related(kColTime) +
                   " of the QSO before " + rowText(finding.relatedRow);
        case Problem::CallShape:
            return "Callsign " + quoted(value(kColWorkedCall)) +
                   " does not look like a callsign such as OH2ABC or OH2ABC/P";
        case Problem::SentReportNotOfMode:
            return report("sent", kColSentReport);
        case Problem::RcvdReportNotOfMode:
            return report("received", kColRcvdReport);
        case Problem::SentSerialMissing:
            return "No sent serial number";
        case Problem::SentSerialNotNumber:
            return "Sent serial " + quoted(value(kColSentSerial)) + " is not a number";
        case Problem::SentSerialOutOfSequence:
            // No related row means that there was no QSO above, where the serial should have been
            // 1.
            if (finding.relatedRow < 0) {
                return "Sent serial " + value(kColSentSerial) +
                       " on the first QSO: serial numbers start at 001";
            }
            // The expected serial is the one above plus one: if that QSO sent 7 and this one 9,
            // the message asks for 8.
            return "Sent serial " + value(kColSentSerial) + " does not follow " +
                   related(kColSentSerial) + " of the QSO before " + rowText(finding.relatedRow) +
                   ": expected " +
                   serialText(serialNumber(related(kColSentSerial)).value_or(0) + std::int64_t{1});
        case Problem::SentRegionMissing:
            return "No sent region code";
        case Problem::SentRegionNotOwn:
            return "Sent region " + value(kColSentRegion) + " differs from your own region " +
                   std::string(trimmedView(context_.ownRegion));
        case Problem::RcvdSerialMissing:
            return "No received serial number";
        case Problem::RcvdSerialNotNumber:
            return "Received serial " + quoted(value(kColRcvdSerial)) + " is not a number";
        case Problem::RcvdRegionMissing:
            return "No received region code";
        case Problem::RcvdRegionNotInList:
            return "Region " + quoted(value(kColRcvdRegion)) +
                   " is not in this contest's multiplier list: it scores no multiplier";
    }
    return {};
}

}  // namespace kobalog
