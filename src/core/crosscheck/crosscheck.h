#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "check/scoring.h"
#include "crosscheck/received_logs.h"

// The cross-check of every log of a contest: each QSO matched with the worked station's log,
// scored by the contest's rules (the claimed score's own scoring) and by what the other log says.
namespace kobalog {

class CountryFile;

struct CrossCheckOptions {
    std::string contest;               // the contest of every log; empty: each log's CONTEST:
    std::optional<int> year;           // the year of every log's hours; none: each log's date
    int toleranceMinutes = 5;          // how far two logs' times of one QSO may differ
    int countedWithoutLog = 10;        // QSOs in the received logs that count a station without log
    std::shared_ptr<const CountryFile> countries;  // without it, no country is checked
};

// What became of one QSO.
enum class QsoOutcome : std::uint8_t {
    Confirmed,           // in the other's log, calls, time and exchange as sent
    WrongExchange,       // in the other's log, but the report, number or region copied wrong
    IncompleteExchange,  // the sent or received exchange lacks its report, number or region
    NotInLog,            // the other sent a log without this QSO
    CallCopiedWrong,     // not in the other's log: it holds a near call at that time
    BustedCall,          // the logged call is wrong: the near station's log holds this QSO
    TimeOff,             // in the other's log, at a time beyond the tolerance
    NoLogCounted,        // no log from the station, worked often enough to count
    NoLogNotCounted,     // no log from the station, too few QSOs with it to count
    NoLogWrongRegion,    // no log from the station, whose region is not of its country
    ZeroByRules,         // dupe, outside the countries, segments or hours, as the score decides
    FrequencyNotNumber,  // the line's frequency is no number
};

// The fields of an exchange copied wrong.
enum ExchangeField : std::uint8_t {
    kReportWrong = 1,
    kSerialWrong = 2,
    kRegionWrong = 4,
};

struct CheckedQso {
    int row = -1;  // on the log's sheet; -1 for a line whose frequency is no number
    QsoOutcome outcome = QsoOutcome::Confirmed;
    std::int32_t points = 0;
    bool multiplier = false;   // its region may mark a multiplier
    std::uint8_t wrongFields = 0;  // ExchangeField bits of a wrong exchange
    int otherLog = -1;             // the log it was matched with or named by, in results.logs
    int otherRow = -1;             // the other log's QSO, where one was found
    std::string otherCall;         // the right call of a busted call; the call the other logged
    ZeroPointReason zeroReason = ZeroPointReason::Dupe;
    int relatedRow = -1;           // the first QSO of a dupe
    int qsosWithStation = 0;       // for a station without log: QSOs with it in all logs
    bool unique = false;           // the call is in no other log
};

// Claimed or checked: QSOs, points, multipliers and the score, per band.
struct ScoreFigures {
    std::uint32_t qsos80 = 0, qsos40 = 0;
    std::uint32_t points80 = 0, points40 = 0;
    std::uint32_t mults80 = 0, mults40 = 0;
    std::int64_t score = 0;
    std::uint32_t qsos() const { return qsos80 + qsos40; }
    std::uint32_t points() const { return points80 + points40; }
    std::uint32_t mults() const { return mults80 + mults40; }
};

struct EntrantResult {
    int log = 0;  // in the logs checked
    ScoreFigures claimed;
    ScoreFigures checked;
    std::vector<CheckedQso> qsos;  // in log order; then the lines whose frequency is no number
    std::uint32_t confirmed = 0, notInLog = 0, busted = 0, wrongExchange = 0, timeOff = 0,
                  zeroByRules = 0, withoutLog = 0, uniques = 0;
    std::string rulesLine;  // the rules the score follows, as the claimed score says them
};

struct CrossCheckResult {
    ReceivedLogs received;
    std::vector<EntrantResult> entrants;  // one per log, in the order of received.logs
    std::uint64_t qsos = 0;
    std::uint64_t confirmed = 0;
    bool countriesChecked = false;
    int toleranceMinutes = 5;
};

// Cross-checks the logs. Every log is scored as its claimed score is (its contest's rules, its
// multiplier list, its dupes, segments and hours), then each QSO that scores by those rules is
// matched with the worked station's log of the same mode: same band, time within the tolerance,
// the calls and the exchange both ways.
CrossCheckResult crossCheck(ReceivedLogs received, const CrossCheckOptions& options);

// Reads the folder and cross-checks its logs.
CrossCheckResult crossCheckFolder(const std::string& folder, const CrossCheckOptions& options,
                                  const std::function<bool(std::size_t, std::size_t)>& progress = {});

// The number of single-character edits (insert, delete, replace) between two calls when it is at
// most `limit`, else limit + 1.
int editDistanceUpTo(std::string_view a, std::string_view b, int limit);

}  // namespace kobalog
