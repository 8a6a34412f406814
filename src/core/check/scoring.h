#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_context.h"
#include "check/findings.h"
#include "contest/contest_rules.h"
#include "contest/regions.h"
#include "contest/station_setup.h"
#include "sheet/log_sheet.h"

namespace kobalog {

// Room in the multiplier table and the worked marks: one more than the longer code list.
inline constexpr int kMultCapacity = 142;
static_assert(regionCountIn(kNrauList) + regionCountIn(kNrauLaterList) < kMultCapacity &&
              regionCountIn(kFinnishList) < kMultCapacity);

// The multiplier codes of the current contest family and the points of every QSO.
struct MultTable {
    std::int32_t count = 0;
    std::int32_t pointsPerQso = 0;
    std::array<std::string, kMultCapacity> codes;
};

// Per-band worked marks, parallel to MultTable::codes: empty, or the code itself once worked.
using WorkedMarks = std::array<std::string, kMultCapacity>;

// QSO points of every QSO in the two contest families.
inline constexpr std::int32_t kFinnishPointsPerQso = 2;
inline constexpr std::int32_t kNrauPointsPerQso = 2;

// Rebuilds the table for a contest text: the NRAU list and its later codes when "NRAU" occurs in
// it, else the Finnish list (see regions.h). Entries beyond the new list keep what they held.
void buildMultTable(MultTable& table, std::string_view contestText);

// Why a QSO scores no points.
enum class ZeroPointReason : std::uint8_t {
    Dupe,             // the contest's dupe rule forbids it; the first QSO keeps its points
    OutsideNrau,      // NRAU-Baltic: the worked station is outside the NRAU countries
    OutsideSegments,  // outside the contest's segments of the mode
    OutsideHours,     // outside the contest's hours of the log's year (or no HHMM time)
    AfterContest,     // more than the contest's duration after the first QSO
    TimeNotHhmm,      // the time cell holds something that is no HHMM time: a damaged QSO
};

// A QSO that scores 0, as the user finds it on the sheet.
struct ZeroPointQso {
    int row = 0;
    std::string call;       // trimmed, as typed
    std::string frequency;  // trimmed
    std::string time;       // trimmed
    ZeroPointReason reason = ZeroPointReason::Dupe;
    int relatedRow = -1;  // the first QSO of a dupe, or of the log for AfterContest
};

// One band's line of the report and the codes it lists.
struct BandScore {
    std::uint32_t qsos = 0;
    std::uint32_t multipliers = 0;
    std::uint32_t points = 0;
    std::vector<std::string> marks;  // the counted codes, in table order
    bool ownRegionWorked = false;    // worked, and left out of `marks` as not counting
};

// The rules a score assumes, as the report names them.
struct ScoreRules {
    const char* name = nullptr;  // the contest table's source; nullptr when not found
    int year = 0;                // the year of the rules or of the hours that applied; 0: none
    DupeRule dupeRule = DupeRule::OncePerPeriod;
    int periodMinutes = 0;
    int durationMinutes = 0;
    std::optional<ClockWindow> window;  // the hours of the log's year, where cited
    std::string windowText;             // those hours as "0900-1100 UTC"
    bool hoursFromFirstQso = false;     // no hours cited for the year: the duration from the first
    std::string segments;               // the segments as "3510-3560 and 7010-7060 kHz", or empty
    std::string_view assumedLike;       // unknown rules: the contests whose rule is assumed
    bool countriesUnchecked = false;    // NRAU-Baltic without a country file
};

// The score of a log: the fifteen described lines' figures and what explains them.
struct ScoreReport {
    BandScore band40;
    BandScore band80;
    std::int32_t total = 0;
    std::string ownRegion;  // the own region code, when it does not count
    std::vector<ZeroPointQso> zeroPoint;
    ScoreRules rules;
};

// Scores the log by its contest's rules: a QSO scores the table's points unless its time is
// damaged, or it is a dupe, outside the NRAU countries, the segments or the contest's hours
// (ZeroPointReason); only a
// scoring QSO marks its multiplier; the own region counts where the contest says so. A QSO is a
// row the Cabrillo log writes (a frequency and a worked callsign), so the claimed score is the
// score of the file. Throws the integer reading's error for such a row's frequency that does not
// convert; the marks set by then stay in `worked40` and `worked80`.
ScoreReport scoreLog(const LogSheet& sheet, const CheckContext& context, const MultTable& table,
                     WorkedMarks& worked40, WorkedMarks& worked80);

// The fifteen described lines in English: the band table, the total and the worked multipliers.
std::vector<std::string> scoreDescribedLines(const ScoreReport& report);
// Returns the report's lines in English: the fifteen described lines, then scoreExplanation's.
std::vector<std::string> scoreReportLines(const ScoreReport& report);

// The report's lines after the described ones, each a whole sentence of the catalogue with its
// values (see findings.h): the own region where it does not count, one line per QSO that
// scores 0, the rules the score assumes and, without a country file, that countries were not
// checked.
std::vector<FindingText> scoreExplanation(const ScoreReport& report);
FindingText zeroPointLine(const ZeroPointQso& qso, const ScoreRules& rules);
FindingText rulesLine(const ScoreRules& rules);

// Scores the log with the multiplier table of the contest as it stands now: rebuilds `table` for
// the context's contest (a log typed in a fresh folder, or a contest changed by hand, scores on
// its own list), then scores the log as scoreLog does.
ScoreReport scoreContestLog(const LogSheet& sheet, const CheckContext& context, MultTable& table,
                            WorkedMarks& worked40, WorkedMarks& worked80);

}  // namespace kobalog
