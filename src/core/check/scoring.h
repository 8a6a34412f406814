#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/contest_rules.h"
#include "contest/regions.h"
#include "sheet/log_sheet.h"

namespace kobalog {

// Room in the multiplier table and the worked marks: one more than the longer code list.
inline constexpr int kMultCapacity = 141;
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

// Counts QSOs, points and multipliers per band and returns the fifteen lines of the score report.
// A QSO is a row the Cabrillo log writes (a frequency and a worked callsign), so the claimed score
// is the score of the file. Throws the integer reading's error for such a row's frequency that
// does not convert; the marks set by then stay in `worked40` and `worked80`.
std::vector<std::string> computeScore(const LogSheet& sheet, std::string_view ownRegionText,
                                      const MultTable& table, WorkedMarks& worked40,
                                      WorkedMarks& worked80);

// Scores the log with the multiplier table of the contest as it stands now: rebuilds `table` for
// `contestText` (a log typed in a fresh folder, or a contest changed by hand, scores on its own
// list), then computes the report as computeScore does.
std::vector<std::string> computeContestScore(const LogSheet& sheet, std::string_view contestText,
                                             std::string_view ownRegionText, MultTable& table,
                                             WorkedMarks& worked40, WorkedMarks& worked80);

}  // namespace kobalog
