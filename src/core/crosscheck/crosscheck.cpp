#include "crosscheck/crosscheck.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <map>
#include <span>
#include <unordered_map>

#include "check/check_context.h"
#include "fielddata/country_file.h"
#include "text/clock.h"
#include "text/error.h"
#include "text/text.h"

namespace kobalog {

namespace {

// A QSO of any log: the log's place and the QSO's place in its `qsos`.
struct QsoRef {
    std::uint32_t log;
    std::uint32_t qso;
};

// Groups of QSOs under 64-bit keys, each group in the order the QSOs were added: built once in
// two passes over the QSOs (count, then place), looked up in constant time.
class GroupIndex {
public:
    void build(const std::vector<std::pair<std::uint64_t, QsoRef>>& entries) {
        groupOf_.reserve(entries.size());
        std::vector<std::uint32_t> group(entries.size());
        std::vector<std::uint32_t> sizes;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto [found, added] =
                groupOf_.try_emplace(entries[i].first, static_cast<std::uint32_t>(sizes.size()));
            if (added) {
                sizes.push_back(0);
            }
            group[i] = found->second;
            ++sizes[found->second];
        }
        starts_.assign(sizes.size() + 1, 0);
        for (std::size_t g = 0; g < sizes.size(); ++g) {
            starts_[g + 1] = starts_[g] + sizes[g];
        }
        refs_.resize(entries.size());
        std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            refs_[next[group[i]]++] = entries[i].second;
        }
    }
    std::span<const QsoRef> find(std::uint64_t key) const {
        const auto found = groupOf_.find(key);
        if (found == groupOf_.end()) {
            return {};
        }
        return std::span<const QsoRef>(refs_).subspan(starts_[found->second],
                                                      starts_[found->second + 1] -
                                                          starts_[found->second]);
    }

private:
    std::unordered_map<std::uint64_t, std::uint32_t> groupOf_;
    std::vector<std::uint32_t> starts_;
    std::vector<QsoRef> refs_;
};

// What the matching reads of each QSO, read once.
struct QsoKeys {
    std::uint32_t worked = 0;  // the worked call's number among all calls
    std::uint8_t band = 0;     // 0: 80 m, 1: 40 m, as the score counts bands
    Mode mode = Mode::Cw;
    std::int64_t minute = -1;
};

// What each log's score needs beyond its sheet.
struct LogScoring {
    CheckContext context;
    MultTable table;
    std::string ownRegionNotCounted;  // where the own region does not count
};

constexpr std::uint64_t kMinuteBits = 30;

std::uint64_t modeBit(Mode mode) {
    return mode == Mode::Cw ? 0 : 1;
}

// The other's QSOs with a call on a band in a mode.
std::uint64_t workedKey(std::uint32_t log, std::uint32_t call, std::uint8_t band, Mode mode) {
    return (static_cast<std::uint64_t>(log) << 34) | (static_cast<std::uint64_t>(call) << 2) |
           (static_cast<std::uint64_t>(band) << 1) | modeBit(mode);
}
// Every log's QSOs with a call on a band in a mode at a minute.
std::uint64_t callMinuteKey(std::uint32_t call, std::uint8_t band, Mode mode,
                            std::uint64_t minute) {
    return (static_cast<std::uint64_t>(call) << 32) | (static_cast<std::uint64_t>(band) << 31) |
           (modeBit(mode) << 30) | minute;
}
// A log's QSOs on a band in a mode at a minute.
std::uint64_t logMinuteKey(std::uint32_t log, std::uint8_t band, Mode mode, std::uint64_t minute) {
    return (static_cast<std::uint64_t>(log) << 32) | (static_cast<std::uint64_t>(band) << 31) |
           (modeBit(mode) << 30) | minute;
}

std::string workedCallOf(const LogSheet& sheet, int row) {
    return toCapitals(trimmedView(sheet.cell(kColWorkedCall, row)));
}

bool sameSerial(std::string_view a, std::string_view b) {
    const auto x = parseInteger(a);
    const auto y = parseInteger(b);
    return x && y ? *x == *y : a == b;
}

// True when the exchange has its report, number and region, each one field.
bool completeExchange(const LogSheet& sheet, int row, int reportColumn) {
    for (int column = reportColumn; column < reportColumn + 3; ++column) {
        const std::string_view text = trimmedView(sheet.cell(column, row));
        if (text.empty() || std::any_of(text.begin(), text.end(), isBlankChar)) {
            return false;
        }
    }
    return true;
}

// The fields of my received exchange that differ from what the other sent.
std::uint8_t wrongFields(const LogSheet& mine, int myRow, const LogSheet& theirs, int theirRow) {
    auto mineAt = [&](int column) { return trimmedView(mine.cell(column, myRow)); };
    auto theirsAt = [&](int column) { return trimmedView(theirs.cell(column, theirRow)); };
    std::uint8_t wrong = 0;
    if (mineAt(kColRcvdReport) != theirsAt(kColSentReport)) {
        wrong |= kReportWrong;
    }
    if (!sameSerial(mineAt(kColRcvdSerial), theirsAt(kColSentSerial))) {
        wrong |= kSerialWrong;
    }
    if (mineAt(kColRcvdRegion) != theirsAt(kColSentRegion)) {
        wrong |= kRegionWrong;
    }
    return wrong;
}

int multIndex(const MultTable& table, std::string_view code) {
    const int entries = std::clamp<int>(table.count, 0, kMultCapacity);
    for (int i = 0; i < entries; ++i) {
        if (table.codes[static_cast<std::size_t>(i)] == code) {
            return i;
        }
    }
    return -1;
}

// True when a region may be the multiplier of a station's QSO: a code of the contest's list
// and, where the country file tells the call's country, a code of that country.
bool regionOfStation(const LogScoring& scoring, std::string_view call, std::string_view region,
                     const CountryFile* countries) {
    if (multIndex(scoring.table, region) < 0) {
        return false;
    }
    if (countries == nullptr) {
        return true;
    }
    const Country* country = countries->countryOf(call).country;
    if (country == nullptr) {
        return false;
    }
    const std::string_view callCountry = nrauCountryOf(country->mainPrefix);
    if (scoring.context.station.rules().nrauCountriesOnly && callCountry.empty()) {
        return false;
    }
    const std::string_view regionCountry = countryOfRegion(region);
    return regionCountry.empty() || callCountry.empty() || regionCountry == callCountry;
}

std::string mostCommonContest(const std::vector<ReceivedLog>& logs) {
    std::map<std::string, int> counts;
    for (const ReceivedLog& log : logs) {
        if (!trimmedView(log.contest).empty()) {
            ++counts[trim(log.contest)];
        }
    }
    std::string best;
    int bestCount = 0;
    for (const auto& [contest, count] : counts) {
        if (count > bestCount) {
            best = contest;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

int editDistanceUpTo(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    constexpr int kLongest = 32;
    if (std::abs(n - m) > limit || n > kLongest || m > kLongest) {
        return limit + 1;
    }
    std::array<int, kLongest + 1> previous{};
    std::array<int, kLongest + 1> current{};
    for (int j = 0; j <= m; ++j) {
        previous[static_cast<std::size_t>(j)] = j;
    }
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int rowBest = i;
        for (int j = 1; j <= m; ++j) {
            const auto u = static_cast<std::size_t>(j);
            const int replace = previous[u - 1] + (a[static_cast<std::size_t>(i - 1)] != b[u - 1]);
            current[u] = std::min({previous[u] + 1, current[u - 1] + 1, replace});
            rowBest = std::min(rowBest, current[u]);
        }
        if (rowBest > limit) {
            return limit + 1;
        }
        previous = current;
    }
    return std::min(previous[static_cast<std::size_t>(m)], limit + 1);
}

CrossCheckResult crossCheck(ReceivedLogs received, const CrossCheckOptions& options) {
    CrossCheckResult result;
    result.toleranceMinutes = std::max(options.toleranceMinutes, 0);
    result.countriesChecked = options.countries != nullptr;
    std::vector<ReceivedLog>& logs = received.logs;
    const auto logCount = static_cast<std::uint32_t>(logs.size());
    const std::string folderContest = mostCommonContest(logs);
    const CountryFile* countries = options.countries.get();

    // Every call once, numbered: the stations that sent logs and the calls they worked.
    std::unordered_map<std::string, std::uint32_t> callNumbers;
    std::vector<std::string_view> callTexts;
    auto numberOf = [&](std::string call) {
        const auto [found, added] =
            callNumbers.try_emplace(std::move(call), static_cast<std::uint32_t>(callTexts.size()));
        if (added) {
            callTexts.push_back(found->first);
        }
        return found->second;
    };
    std::vector<std::uint32_t> ownCall(logCount);
    std::unordered_map<std::uint64_t, std::uint32_t> logOfStation;  // (call, mode) to log
    for (std::uint32_t i = 0; i < logCount; ++i) {
        ownCall[i] = numberOf(logs[i].callsign);
        logOfStation.emplace((static_cast<std::uint64_t>(ownCall[i]) << 1) | modeBit(logs[i].mode),
                             i);
    }
    auto logOf = [&](std::uint32_t call, Mode mode) -> std::int64_t {
        const auto found = logOfStation.find((static_cast<std::uint64_t>(call) << 1) | modeBit(mode));
        return found == logOfStation.end() ? std::int64_t{-1} : std::int64_t{found->second};
    };

    std::vector<std::vector<QsoKeys>> keys(logCount);
    std::int64_t firstMinute = std::numeric_limits<std::int64_t>::max();
    for (std::uint32_t i = 0; i < logCount; ++i) {
        keys[i].reserve(logs[i].qsos.size());
        for (const ReceivedQso& qso : logs[i].qsos) {
            QsoKeys k;
            k.worked = numberOf(workedCallOf(logs[i].sheet, qso.row));
            std::int32_t kHz = 0;
            tryParseInteger(logs[i].sheet.cell(kColFrequency, qso.row), kHz);
            k.band = countsOn40Meters(kHz) ? 1 : 0;
            k.mode = qso.mode;
            k.minute = qso.minute;
            if (k.minute >= 0) {
                firstMinute = std::min(firstMinute, k.minute);
            }
            keys[i].push_back(k);
        }
    }
    // Minutes counted from the first QSO of all, so that each fits its bits in the keys.
    auto minuteOffset = [&](std::int64_t minute) -> std::int64_t {
        if (minute < 0) {
            return -1;
        }
        const std::int64_t offset = minute - firstMinute;
        return offset < (std::int64_t{1} << kMinuteBits) ? offset : -1;
    };

    std::vector<std::pair<std::uint64_t, QsoRef>> byWorked, byCallMinute, byLogMinute;
    // QSOs with each station and mode, and in how many logs, for the stations without a log.
    struct StationWithoutLog {
        int qsos = 0;
        int logs = 0;
        std::uint32_t lastLog = 0;
    };
    std::unordered_map<std::uint64_t, StationWithoutLog> withoutLog;
    for (std::uint32_t i = 0; i < logCount; ++i) {
        for (std::uint32_t q = 0; q < keys[i].size(); ++q) {
            const QsoKeys& k = keys[i][q];
            byWorked.push_back({workedKey(i, k.worked, k.band, k.mode), {i, q}});
            if (const std::int64_t offset = minuteOffset(k.minute); offset >= 0) {
                const auto minute = static_cast<std::uint64_t>(offset);
                byCallMinute.push_back({callMinuteKey(k.worked, k.band, k.mode, minute), {i, q}});
                byLogMinute.push_back({logMinuteKey(i, k.band, k.mode, minute), {i, q}});
            }
            if (logOf(k.worked, k.mode) < 0) {
                StationWithoutLog& station =
                    withoutLog[(static_cast<std::uint64_t>(k.worked) << 1) | modeBit(k.mode)];
                ++station.qsos;
                if (station.logs == 0 || station.lastLog != i) {
                    ++station.logs;
                    station.lastLog = i;
                }
            }
        }
    }
    GroupIndex workedIndex, callMinuteIndex, logMinuteIndex;
    workedIndex.build(byWorked);
    callMinuteIndex.build(byCallMinute);
    logMinuteIndex.build(byLogMinute);
    byWorked = {};
    byCallMinute = {};
    byLogMinute = {};

    // Each log scored as its claimed score is.
    std::vector<LogScoring> scoring(logCount);
    result.entrants.resize(logCount);
    for (std::uint32_t i = 0; i < logCount; ++i) {
        const ReceivedLog& log = logs[i];
        LogScoring& s = scoring[i];
        StationSetup& station = s.context.station;
        station.contest = !options.contest.empty()       ? options.contest
                          : !trimmedView(log.contest).empty() ? log.contest
                                                              : folderContest;
        station.mode = std::string(modeText(log.mode));
        station.callsign = log.callsign;
        station.regionText = log.sentRegion;
        station.date = log.date;
        if (options.year) {
            const auto date = tryParseDate(log.date);
            station.date = dateText({*options.year, date ? date->month : 1, date ? date->day : 1});
        }
        s.context.countries = options.countries;
        buildMultTable(s.table, station.contest);
        if (station.rules().ownRegion == OwnRegion::DoesNotCount) {
            s.ownRegionNotCounted = station.ownRegion();
        }
        WorkedMarks worked40, worked80;
        const ScoreReport claimed = scoreLog(log.sheet, s.context, s.table, worked40, worked80);
        EntrantResult& entrant = result.entrants[i];
        entrant.log = static_cast<int>(i);
        entrant.claimed = {claimed.band80.qsos,        claimed.band40.qsos,
                           claimed.band80.points,      claimed.band40.points,
                           claimed.band80.multipliers, claimed.band40.multipliers,
                           claimed.total};
        entrant.rulesLine = englishText(rulesLine(claimed.rules));
        entrant.qsos.resize(log.qsos.size());
        std::vector<int> qsoOfRow(static_cast<std::size_t>(log.sheet.rowCount()) + 1, -1);
        for (std::size_t q = 0; q < log.qsos.size(); ++q) {
            entrant.qsos[q].row = log.qsos[q].row;
            qsoOfRow[static_cast<std::size_t>(log.qsos[q].row)] = static_cast<int>(q);
        }
        for (const ZeroPointQso& zero : claimed.zeroPoint) {
            const int q = qsoOfRow[static_cast<std::size_t>(zero.row)];
            if (q >= 0) {
                CheckedQso& checked = entrant.qsos[static_cast<std::size_t>(q)];
                checked.outcome = QsoOutcome::ZeroByRules;
                checked.zeroReason = zero.reason;
                checked.relatedRow = zero.relatedRow;
            }
        }
    }

    const int tolerance = result.toleranceMinutes;
    auto withinTolerance = [&](std::int64_t a, std::int64_t b) {
        return a >= 0 && b >= 0 && (a > b ? a - b : b - a) <= tolerance;
    };
    // Calls one or two edits apart are near. Of the QSOs of an index within the tolerance of a
    // QSO's minute, finds the one whose call (`callOf`) is nearest to `call`.
    constexpr int kNear = 2;
    auto nearestWithin = [&](const GroupIndex& index, const QsoKeys& k, auto keyAtMinute,
                             auto callOf, std::uint32_t call, QsoRef& found) {
        const std::int64_t offset = minuteOffset(k.minute);
        int best = kNear + 1;
        for (std::int64_t m = std::max<std::int64_t>(offset - tolerance, 0);
             offset >= 0 && m <= offset + tolerance; ++m) {
            for (const QsoRef ref : index.find(keyAtMinute(static_cast<std::uint64_t>(m)))) {
                const int distance = editDistanceUpTo(callTexts[callOf(ref)], callTexts[call], best - 1);
                if (distance >= 1 && distance < best) {
                    found = ref;
                    best = distance;
                }
            }
        }
        return best <= kNear;
    };
    // A station near `call` whose QSO with `me` lies within the tolerance.
    auto nearStationWithMe = [&](std::uint32_t me, std::uint32_t call, const QsoKeys& k,
                                 QsoRef& found) {
        return nearestWithin(
            callMinuteIndex, k,
            [&](std::uint64_t m) { return callMinuteKey(me, k.band, k.mode, m); },
            [&](QsoRef ref) { return ownCall[ref.log]; }, call, found);
    };
    // A QSO of the other's log near my time with a call near mine.
    auto nearCallInLog = [&](std::uint32_t other, std::uint32_t me, const QsoKeys& k,
                             QsoRef& found) {
        return nearestWithin(
            logMinuteIndex, k,
            [&](std::uint64_t m) { return logMinuteKey(other, k.band, k.mode, m); },
            [&](QsoRef ref) { return keys[ref.log][ref.qso].worked; }, me, found);
    };

    for (std::uint32_t i = 0; i < logCount; ++i) {
        const ReceivedLog& log = logs[i];
        const LogScoring& s = scoring[i];
        EntrantResult& entrant = result.entrants[i];
        const std::int32_t full = s.table.pointsPerQso;
        const std::int32_t partial = full / 2;
        std::array<std::bitset<kMultCapacity>, 2> marks;
        for (std::uint32_t q = 0; q < log.qsos.size(); ++q) {
            CheckedQso& checked = entrant.qsos[q];
            const QsoKeys& k = keys[i][q];
            const int row = checked.row;
            ++result.qsos;
            if (checked.outcome == QsoOutcome::ZeroByRules) {
                ++entrant.zeroByRules;
                continue;
            }
            if (k.worked == ownCall[i]) {
                checked.outcome = QsoOutcome::NotInLog;  // a QSO with the station itself
                continue;
            }
            const std::int64_t other = logOf(k.worked, k.mode);
            QsoRef near{};
            if (other < 0) {
                const StationWithoutLog& station =
                    withoutLog.at((static_cast<std::uint64_t>(k.worked) << 1) | modeBit(k.mode));
                const int qsoCount = station.qsos;
                checked.qsosWithStation = qsoCount;
                checked.unique = station.logs == 1;
                if (nearStationWithMe(ownCall[i], k.worked, k, near)) {
                    checked.otherLog = static_cast<int>(near.log);
                    checked.otherRow = logs[near.log].qsos[near.qso].row;
                    checked.otherCall = logs[near.log].callsign;
                }
                const std::string_view region = trimmedView(log.sheet.cell(kColRcvdRegion, row));
                if (qsoCount < options.countedWithoutLog) {
                    checked.outcome = checked.otherLog >= 0 ? QsoOutcome::BustedCall
                                                            : QsoOutcome::NoLogNotCounted;
                } else if (!regionOfStation(s, callTexts[k.worked], region, countries)) {
                    checked.outcome = QsoOutcome::NoLogWrongRegion;
                } else {
                    checked.outcome = QsoOutcome::NoLogCounted;
                    checked.points = partial;
                    checked.multiplier = true;
                }
                continue;
            }
            const auto otherLog = static_cast<std::uint32_t>(other);
            checked.otherLog = static_cast<int>(otherLog);
            const std::span<const QsoRef> theirs =
                workedIndex.find(workedKey(otherLog, ownCall[i], k.band, k.mode));
            if (theirs.empty()) {
                if (nearCallInLog(otherLog, ownCall[i], k, near)) {
                    checked.outcome = QsoOutcome::CallCopiedWrong;
                    checked.otherRow = logs[near.log].qsos[near.qso].row;
                    checked.otherCall = std::string(callTexts[keys[near.log][near.qso].worked]);
                } else if (nearStationWithMe(ownCall[i], k.worked, k, near)) {
                    checked.outcome = QsoOutcome::BustedCall;
                    checked.otherLog = static_cast<int>(near.log);
                    checked.otherRow = logs[near.log].qsos[near.qso].row;
                    checked.otherCall = logs[near.log].callsign;
                } else {
                    checked.outcome = QsoOutcome::NotInLog;
                }
                continue;
            }
            // The first of their QSOs with me within the tolerance, as the organisers' robot
            // takes them in log order; else the nearest in time, to show.
            const QsoRef* match = nullptr;
            const QsoRef* nearest = &theirs.front();
            for (const QsoRef& ref : theirs) {
                const std::int64_t minute = keys[ref.log][ref.qso].minute;
                if (withinTolerance(k.minute, minute)) {
                    match = &ref;
                    break;
                }
                const std::int64_t best = keys[nearest->log][nearest->qso].minute;
                if (minute >= 0 && (best < 0 || std::abs(minute - k.minute) < std::abs(best - k.minute))) {
                    nearest = &ref;
                }
            }
            const ReceivedLog& otherRecord = logs[otherLog];
            if (match == nullptr) {
                // Their QSO with me at another time, and a near station's at this one: my call
                // is the busted one.
                if (nearStationWithMe(ownCall[i], k.worked, k, near)) {
                    checked.outcome = QsoOutcome::BustedCall;
                    checked.otherLog = static_cast<int>(near.log);
                    checked.otherRow = logs[near.log].qsos[near.qso].row;
                    checked.otherCall = logs[near.log].callsign;
                    continue;
                }
                checked.outcome = QsoOutcome::TimeOff;
                checked.otherRow = otherRecord.qsos[nearest->qso].row;
                continue;
            }
            const int theirRow = otherRecord.qsos[match->qso].row;
            checked.otherRow = theirRow;
            if (!completeExchange(log.sheet, row, kColSentReport) ||
                !completeExchange(log.sheet, row, kColRcvdReport)) {
                checked.outcome = QsoOutcome::IncompleteExchange;
                continue;
            }
            checked.wrongFields = wrongFields(log.sheet, row, otherRecord.sheet, theirRow);
            if (checked.wrongFields == 0) {
                checked.outcome = QsoOutcome::Confirmed;
                checked.points = full;
                checked.multiplier = true;
                continue;
            }
            checked.outcome = QsoOutcome::WrongExchange;
            checked.points = partial;
            const std::string_view region = trimmedView(log.sheet.cell(kColRcvdRegion, row));
            checked.multiplier = (checked.wrongFields & kRegionWrong) == 0 &&
                                 regionOfStation(s, callTexts[k.worked], region, countries);
        }

        // The checked figures, counted as the claimed score counts them.
        for (std::uint32_t q = 0; q < log.qsos.size(); ++q) {
            const CheckedQso& checked = entrant.qsos[q];
            switch (checked.outcome) {
                case QsoOutcome::Confirmed: ++entrant.confirmed; break;
                case QsoOutcome::WrongExchange:
                case QsoOutcome::IncompleteExchange: ++entrant.wrongExchange; break;
                case QsoOutcome::NotInLog:
                case QsoOutcome::CallCopiedWrong: ++entrant.notInLog; break;
                case QsoOutcome::BustedCall: ++entrant.busted; break;
                case QsoOutcome::TimeOff: ++entrant.timeOff; break;
                case QsoOutcome::NoLogCounted:
                case QsoOutcome::NoLogNotCounted:
                case QsoOutcome::NoLogWrongRegion: ++entrant.withoutLog; break;
                case QsoOutcome::ZeroByRules:
                case QsoOutcome::FrequencyNotNumber: break;
            }
            entrant.uniques += checked.unique ? 1 : 0;
            if (checked.points <= 0) {
                continue;
            }
            const std::uint8_t band = keys[i][q].band;
            (band == 1 ? entrant.checked.qsos40 : entrant.checked.qsos80) += 1;
            (band == 1 ? entrant.checked.points40 : entrant.checked.points80) +=
                static_cast<std::uint32_t>(checked.points);
            const std::string_view region =
                trimmedView(log.sheet.cell(kColRcvdRegion, checked.row)).substr(0, 2);
            if (checked.multiplier && region != s.ownRegionNotCounted) {
                if (const int index = multIndex(s.table, region); index >= 0) {
                    marks[band].set(static_cast<std::size_t>(index));
                }
            }
        }
        result.confirmed += entrant.confirmed;
        entrant.checked.mults80 = static_cast<std::uint32_t>(marks[0].count());
        entrant.checked.mults40 = static_cast<std::uint32_t>(marks[1].count());
        entrant.checked.score = static_cast<std::int64_t>(entrant.checked.points()) *
                                static_cast<std::int64_t>(entrant.checked.mults());
        for (const std::string& line : log.qsosLeftOut) {
            (void)line;
            CheckedQso left;
            left.outcome = QsoOutcome::FrequencyNotNumber;
            entrant.qsos.push_back(left);
            ++result.qsos;
        }
    }
    result.received = std::move(received);
    return result;
}

CrossCheckResult crossCheckFolder(const std::string& folder, const CrossCheckOptions& options,
                                  const std::function<bool(std::size_t, std::size_t)>& progress) {
    return crossCheck(readReceivedLogs(folder, progress), options);
}

}  // namespace kobalog
