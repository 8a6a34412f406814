/*
 * Tests how the log check weighs a sheet against the calls of earlier logs and of MASTER.SCP. The
 * tests share one sheet of five rows and vary the evidence given to setCallEvidence, after which
 * checkAll or rowsChanged works out the findings. A log counts as evidence when its key of
 * callsign, contest and date is not the sheet's own.
 */
#include "check/call_evidence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "check/log_check.h"
#include "check_test_support.h"

namespace kobalog {
namespace {

using Row = std::array<const char*, kColumnCount>;

// This year's log: OH1AA now gives KE, OH2BHH is one letter off OH2BH.
const std::vector<Row> kThisYear = {
    Row{"", "3525", "0630", "599", "001", "PP", "OH1AA", "599", "005", "PP"},
    Row{"", "3530", "0632", "599", "002", "PP", "OH2BHH", "599", "012", "UU"},
    Row{"", "3535", "0634", "599", "003", "PP", "OH7XYZ", "599", "013", "KE"},
    Row{"", "3540", "0636", "599", "004", "PP", "OH2BO", "599", "014", "UU"},
    Row{"", "3545", "0638", "599", "005", "PP", "OH6AB", "599", "015", "KE"},
};

const CheckContext kThisContest = [] {
    return CheckContext{{.contest = "CCF-JOULU-SPRINT CW",
                         .mode = "CW",
                         .callsign = "OH2XYZ",
                         .regionText = "PP",
                         .date = "2017-12-26"}};
}();

LogSheet sheetOf(const std::vector<Row>& rows) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Column 0 is skipped, so the first string of a Row never reaches the sheet.
        for (int column = 1; column < kColumnCount; ++column) {
            sheet.setCell(column, static_cast<int>(row), rows[row][std::size_t(column)]);
        }
    }
    return sheet;
}

// The key uses the callsign and contest of kThisContest, so the date alone decides whether a log
// is the sheet's own: 2017-12-26 gives the sheet's key, another date an earlier log.
EarlierLog earlierLog(const std::string& date, std::vector<WorkedCall> calls) {
    return {logKey("OH2XYZ", kThisContest.station.contest, date), date, std::move(calls)};
}

// Both parts are set even when their lists are empty, so evidence with nothing in it differs from
// the nullptr that takes evidence away.
std::shared_ptr<CallEvidence> evidence(std::vector<EarlierLog> logs,
                                       std::vector<std::string> masterScp) {
    auto found = std::make_shared<CallEvidence>();
    found->history = std::make_shared<EarlierLogCalls>(std::move(logs));
    found->masterScp = std::make_shared<KnownCalls>(std::move(masterScp));
    return found;
}

std::vector<std::string> textsOf(const LogCheck& check, const LogSheet& sheet) {
    std::vector<std::string> texts;
    for (const Finding& finding : check.allFindings()) {
        texts.push_back(std::string(severityName(finding.severity())) + " row " +
                        std::to_string(finding.row) + " column " +
                        std::to_string(finding.column()) + ": " + check.describe(finding, sheet));
    }
    return texts;
}

// OH1AA gave KE in 2014, 2015 and 2016 and now PP: 3 logs, the last found by date although 2014 is
// listed after it. The sheet's own log would make OH2BHH a known call and silence the hint. OH6AB
// is one letter from OH6AA, yet being in MASTER.SCP clears it.
TEST(CallEvidence, WarnsOfAChangedRegionAndHintsAtACallOneEditFromAnEarlierOne) {
    const LogSheet sheet = sheetOf(kThisYear);
    LogCheck check;
    check.setCallEvidence(evidence(
        {
            earlierLog("2015-12-27", {{"OH1AA", "KE"}, {"OH2BH", "UU"}, {"OH6AA", "KE"}}),
            earlierLog("2016-12-26", {{"OH1AA", "KE"}, {"OH2BH", "UU"}, {"OH6AA", "KE"}}),
            earlierLog("2014-12-28", {{"OH1AA", "KE"}, {"OH2BO", "UU"}}),
            // The log on the sheet, kept in the history before: no evidence for itself.
            earlierLog("2017-12-26", {{"OH1AA", "PP"}, {"OH2BHH", "UU"}}),
        },
        {"OH6AB"}));
    check.checkAll(sheet, kThisContest);

    EXPECT_EQ(textsOf(check, sheet),
              (std::vector<std::string>{
                  "Warning row 0 column 9: OH1AA sent KE in 3 earlier logs (last 2016-12-26)",
                  "Hint row 1 column 6: OH2BHH is not in your earlier logs; did you mean OH2BH?",
              }))
        << "OH7XYZ is near nothing, OH2BO is known, OH6AB is in MASTER.SCP";
    EXPECT_EQ(check.errorCount(), 0);
    EXPECT_EQ(check.warningCount(), 1);
    EXPECT_EQ(check.hintCount(), 1);
    EXPECT_EQ(check.severityAt(1, kColWorkedCall), Severity::Hint);
    EXPECT_EQ(findingCountsText(0, 1, 1), "0 errors, 1 warning, 1 hint");
    EXPECT_EQ(findingCountsText(2, 0, 3), "2 errors, 0 warnings, 3 hints");
}

TEST(CallEvidence, FollowsTheRowsAsTheyChangeAndWeighsHintsLeast) {
    LogSheet sheet = sheetOf(kThisYear);
    LogCheck check;
    check.setCallEvidence(
        evidence({earlierLog("2016-12-26", {{"OH1AA", "KE"}, {"OH2BH", "UU"}})}, {}));
    check.checkAll(sheet, kThisContest);
    ASSERT_EQ(check.warningCount(), 1);
    ASSERT_EQ(check.hintCount(), 2) << "OH2BHH and OH2BO";

    // Small letters agree with the KE of the earlier log, so the warning goes by a check of row 0
    // alone.
    sheet.setCell(kColRcvdRegion, 0, "ke");
    EXPECT_EQ(check.rowsChanged(sheet, 0, 0), std::vector<int>{0});
    EXPECT_EQ(check.warningCount(), 0);

    // A hint and an error in one cell: the cell shows the error.
    sheet.setCell(kColWorkedCall, 1, "OH2BH/");
    check.rowsChanged(sheet, 1, 1);
    sheet.setCell(kColWorkedCall, 1, "OH2BH1");
    // OH2BH1 ends in a digit, so it has no callsign's shape, and it is still one edit from OH2BH.
    // The cell gets two findings and takes the heavier severity, with the hint listed second.
    check.rowsChanged(sheet, 1, 1);
    EXPECT_EQ(check.hintCount(), 2);
    EXPECT_EQ(check.severityAt(1, kColWorkedCall), Severity::Warning);
    ASSERT_EQ(check.findingsAt(1, kColWorkedCall).size(), 2U);
    EXPECT_EQ(check.findingsAt(1, kColWorkedCall)[1].problem, Problem::CallNearEarlierCall);

    // Without evidence the history findings go at the next whole check.
    EXPECT_TRUE(check.setCallEvidence(nullptr));
    // The true result above says that findings can change; this check brings them up to date.
    check.checkAll(sheet, kThisContest);
    EXPECT_EQ(check.hintCount(), 0);
}

TEST(CallEvidence, ACallOfTheSheetIsNeverItsOwnEvidence) {
    const LogSheet sheet = sheetOf(kThisYear);
    LogCheck check;
    // This check makes the sheet's contest and date known, by which setCallEvidence can tell that
    // the one log given is the sheet's own.
    check.checkAll(sheet, kThisContest);
    // Only the sheet's own log and MASTER.SCP: nothing to compare with, no finding can change.
    EXPECT_FALSE(check.setCallEvidence(
        evidence({earlierLog("2017-12-26", {{"OH1AA", "KE"}, {"OH2BH", "UU"}})}, {"OH2BH"})));
    check.checkAll(sheet, kThisContest);
    // OH2BHH is one letter from OH2BH in MASTER.SCP and still gets no hint: that list can clear a
    // call but suggests none.
    EXPECT_TRUE(check.allFindings().empty());

    // The evidence stays in place while the date moves on a year, so the log of 2017-12-26 becomes
    // an earlier one and its KE and OH2BH count.
    CheckContext otherDay = kThisContest;
    otherDay.station.date = "2018-12-26";
    check.checkAll(sheet, otherDay);
    EXPECT_EQ(check.warningCount(), 1);
    EXPECT_EQ(check.hintCount(), 2) << "OH2BHH and OH2BO";
}

}  // namespace
}  // namespace kobalog
