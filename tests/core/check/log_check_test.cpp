/*
 * Tests the log check on whole sheets: which problems a row gets, how they are worded, and how the
 * findings follow edits. Most tests start from a log of three QSOs without findings, spoil a few
 * cells, run checkAll and read the findings by row, by cell or as a list. rowsChanged has to leave
 * the same findings as a whole check, which a long run of random edits compares step by step. The
 * last tests read Cabrillo files into a sheet and check those.
 */
#include "check/log_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "check/log_check_rules.h"
#include "check_test_support.h"
#include "formats/cabrillo.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

using Row = CheckRow;

}  // namespace

// GoogleTest finds this through the namespace of Finding, so it has to stand in kobalog itself;
// that is why the unnamed namespace is closed before it and opened again after it. Failed
// comparisons then show the row, the problem and the related row.
void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "{row " << finding.row << ", problem " << static_cast<int>(finding.problem)
         << ", related " << finding.relatedRow << "}";
}

namespace {

// Three QSOs of a clean NRAU CW log from PP: right bands and segments, serials 001 to 003.
const std::vector<Row> kCleanLog = {
    Row{"", "3525", "0630", "599", "001", "PP", "OH1AA", "599", "005", "UU"},
    Row{"", "3530", "0632", "599", "002", "PP", "SM5ABC", "579", "012", "HM"},
    Row{"", "7020", "0640", "599", "003", "PP", "OH1AA", "599", "009", "UU"},
};

// There is no date and no country file, so the year's hours and the country of a call play no part
// in the tests that use this context.
const CheckContext kNrauCw{{.contest = "NRAU CW", .mode = "CW", .regionText = "PP"}};

struct CellCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    int column;  // of row 1 of the clean log
    const char* text;
    CheckContext context;
    std::multiset<Problem> expected;  // on row 1
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.name;
}

class CellFindings : public ::testing::TestWithParam<CellCase> {};

// One cell of row 1 is replaced, and row 1 alone is compared. A change may also touch row 2, as a
// wrong serial does for the number after it, but that is not looked at here.
TEST_P(CellFindings, RowOneGivesExactlyTheseFindings) {
    const CellCase& c = GetParam();
    LogSheet sheet = sheetOf(kCleanLog);
    sheet.setCell(c.column, 1, c.text);
    LogCheck check;
    check.checkAll(sheet, c.context);
    EXPECT_EQ(problemsOf(check, 1), c.expected);
    // Beyond the kind of problem, the message must be one of that problem's own and have as many
    // arguments as its template needs.
    for (const Finding& finding : check.findingsOf(1)) {
        expectToldByItsProblem(check, finding, sheet);
    }
}

const CheckContext kNrauPhone{{.contest = "NRAU SSB ", .mode = "PH", .regionText = "PP"}};
const CheckContext kFinnishCw{{.contest = "CCF-JOULU-SPRINT CW", .mode = "CW", .regionText = "PP"}};
using P = Problem;

// A few cases rest on the neighbouring rows. OH1AA on 3530 kHz repeats row 0 on 80 m, while row 2
// has it on 40 m. Serial 003 fails because row 0 has 001. 0001 after 0630 is a step back and not a
// new day. With 3580 kHz the Finnish contest objects to the region HM alone, as it has no segments
// to leave.
INSTANTIATE_TEST_SUITE_P(
    LogCheck, CellFindings,
    ::testing::Values(
        CellCase{"clean", kColFrequency, "3530", kNrauCw, {}},
        CellCase{"no_callsign", kColWorkedCall, " ", kNrauCw, {P::FrequencyWithoutCall}},
        CellCase{"no_frequency", kColFrequency, "", kNrauCw, {P::CallWithoutFrequency}},
        CellCase{"frequency_with_point", kColFrequency, "3.5", kNrauCw, {P::FrequencyNotNumber}},
        CellCase{
            "frequency_trailing_blank", kColFrequency, "3530 ", kNrauCw, {P::FrequencyNotNumber}},
        CellCase{"frequency_20m", kColFrequency, "14025", kNrauCw, {P::FrequencyOutsideBands}},
        CellCase{"frequency_below_80m", kColFrequency, "3499", kNrauCw, {P::FrequencyOutsideBands}},
        CellCase{"frequency_above_40m", kColFrequency, "7301", kNrauCw, {P::FrequencyOutsideBands}},
        CellCase{"frequency_outside_nrau_cw",
                 kColFrequency,
                 "3580",
                 kNrauCw,
                 {P::FrequencyOutsideSegments}},
        CellCase{"frequency_finnish_has_no_segments",
                 kColFrequency,
                 "3580",
                 kFinnishCw,
                 {P::RcvdRegionNotInList}},
        CellCase{"time_hour_24", kColTime, "2400", kNrauCw, {P::TimeNotHhmm}},
        CellCase{"time_three_digits", kColTime, "632", kNrauCw, {P::TimeNotHhmm}},
        CellCase{"time_before_previous", kColTime, "0629", kNrauCw, {P::TimeBeforePrevious}},
        CellCase{"time_same_as_previous", kColTime, "0630", kNrauCw, {}},
        CellCase{
            "time_before_previous_by_hours", kColTime, "0001", kNrauCw, {P::TimeBeforePrevious}},
        CellCase{"callsign_without_digit", kColWorkedCall, "SMABC", kNrauCw, {P::CallShape}},
        CellCase{"callsign_portable", kColWorkedCall, "SM5ABC/P", kNrauCw, {}},
        CellCase{"callsign_double_slash", kColWorkedCall, "SM5ABC//P", kNrauCw, {P::CallShape}},
        CellCase{"dupe_of_row_0", kColWorkedCall, "OH1AA", kNrauCw, {P::Dupe}},
        CellCase{"dupe_in_small_letters", kColWorkedCall, "oh1aa", kNrauCw, {P::Dupe}},
        CellCase{"report_phone_in_cw", kColSentReport, "59", kNrauCw, {P::SentReportNotOfMode}},
        CellCase{"report_with_zero", kColRcvdReport, "509", kNrauCw, {P::RcvdReportNotOfMode}},
        CellCase{"report_readability_6", kColRcvdReport, "699", kNrauCw, {P::RcvdReportNotOfMode}},
        CellCase{"report_empty", kColRcvdReport, "", kNrauCw, {P::RcvdReportNotOfMode}},
        CellCase{"serial_missing", kColSentSerial, "", kNrauCw, {P::SentSerialMissing}},
        CellCase{"serial_letter_o", kColSentSerial, "O02", kNrauCw, {P::SentSerialNotNumber}},
        CellCase{"serial_skips_one", kColSentSerial, "003", kNrauCw, {P::SentSerialOutOfSequence}},
        CellCase{"sent_region_missing", kColSentRegion, "", kNrauCw, {P::SentRegionMissing}},
        CellCase{"sent_region_not_own", kColSentRegion, "KE", kNrauCw, {P::SentRegionNotOwn}},
        CellCase{"received_serial_missing", kColRcvdSerial, "", kNrauCw, {P::RcvdSerialMissing}},
        CellCase{"received_serial_letter", kColRcvdSerial, "I2", kNrauCw, {P::RcvdSerialNotNumber}},
        CellCase{"received_region_missing", kColRcvdRegion, " ", kNrauCw, {P::RcvdRegionMissing}},
        CellCase{
            "received_region_unknown", kColRcvdRegion, "XY", kNrauCw, {P::RcvdRegionNotInList}},
        CellCase{"received_region_three_letters",
                 kColRcvdRegion,
                 "UUS",
                 kNrauCw,
                 {P::RcvdRegionNotInList}},
        CellCase{"received_region_small_letters",
                 kColRcvdRegion,
                 "uu",
                 kNrauCw,
                 {P::RcvdRegionNotInList}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The same three QSOs are turned into a phone log. Both reports have to change on each row, or the
// report findings would mix with those about the segments.
TEST(LogCheck, PhoneLogTakesTwoDigitReportsAndSsbSegments) {
    std::vector<Row> rows = kCleanLog;
    for (Row& row : rows) {
        row[kColSentReport] = "59";
        row[kColRcvdReport] = "57";
    }
    rows[0][kColFrequency] = "3620";
    rows[1][kColFrequency] = "3710";
    rows[2][kColFrequency] = "7020";  // CW segment: outside SSB's
    LogCheck check;
    check.checkAll(sheetOf(rows), kNrauPhone);
    EXPECT_EQ(problemsOf(check, 0), std::multiset<Problem>{});
    EXPECT_EQ(problemsOf(check, 1), std::multiset<Problem>{});
    EXPECT_EQ(problemsOf(check, 2), std::multiset<Problem>{P::FrequencyOutsideSegments});
}

TEST(LogCheck, RowsThatAreNotQsosGiveOnlyTheirOwnFindings) {
    LogSheet sheet = sheetOf(kCleanLog);
    // Adds the empty rows 3 to 5; each then gets one cell that does not make a QSO by itself.
    sheet.setRowCount(6);
    sheet.setCell(kColTime, 3, "0700");  // typed, but neither frequency nor callsign
    sheet.setCell(kColNumber, 4, "5");   // the program's row number is no data
    sheet.setCell(kColFrequency, 5, "3505");
    LogCheck check;
    check.checkAll(sheet, kNrauCw);
    EXPECT_EQ(problemsOf(check, 3), std::multiset<Problem>{P::DataWithoutQso});
    EXPECT_TRUE(check.findingsOf(4).empty());
    // Row 5 has no time, report or serial either, but those are not asked for until a row has both
    // a frequency and a callsign.
    EXPECT_EQ(problemsOf(check, 5),
              (std::multiset<Problem>{P::FrequencyOutsideSegments, P::FrequencyWithoutCall}));
    // The error is the frequency without a call; the data without a QSO and the frequency outside
    // the segments are the two warnings.
    EXPECT_EQ(check.errorCount(), 1);
    EXPECT_EQ(check.warningCount(), 2);
}

// The row Enter has just opened holds the carried frequency and nothing else: while the cursor is
// on it, it is being typed, not an error.
TEST(LogCheck, TheRowBeingTypedWaitsUntilItIsReleased) {
    std::vector<Row> rows = kCleanLog;
    rows.push_back(Row{"", "7020", "", "", "", "", "", "", "", ""});
    LogSheet sheet = sheetOf(rows);
    LogCheck check;
    check.checkAll(sheet, kNrauCw);
    // The one error is row 3, a frequency without a call, before it is held back.
    ASSERT_EQ(check.errorCount(), 1);

    // The result lists the rows whose findings changed, here row 3 losing its error.
    EXPECT_EQ(check.holdBackRowBeingTyped(sheet, 3), std::vector<int>{3});
    EXPECT_EQ(check.rowBeingTyped(), 3);
    EXPECT_EQ(check.errorCount(), 0);
    // Typing along the row, half a QSO, shows nothing yet.
    sheet.setCell(kColTime, 3, "0645");
    sheet.setCell(kColWorkedCall, 3, "OH1AA");  // a dupe, and no serial yet
    // Row 3 now has both a frequency and a call and repeats row 2 on 40 m. It stays held back
    // because the holding began while it was incomplete.
    EXPECT_TRUE(check.rowsChanged(sheet, 3, 3).empty());
    EXPECT_TRUE(check.findingsOf(3).empty());
    // A whole check, as after a change of contest, keeps holding it back.
    check.checkAll(sheet, kNrauCw);
    // The row being typed is remembered across checkAll, so a whole check does not bring its
    // findings back early.
    EXPECT_EQ(check.errorCount() + check.warningCount(), 0);

    // Released (the cursor left the row, or the log was saved): checked as it stands.
    EXPECT_EQ(check.holdBackRowBeingTyped(sheet, -1), std::vector<int>{3});
    // -1 stands for no row, both as the argument that releases the row and as the answer here.
    EXPECT_EQ(check.rowBeingTyped(), -1);
    EXPECT_TRUE(problemsOf(check, 3).contains(Problem::Dupe));
    EXPECT_TRUE(problemsOf(check, 3).contains(Problem::SentSerialMissing));

    // A row that holds a QSO is never held back.
    EXPECT_TRUE(check.holdBackRowBeingTyped(sheet, 3).empty());
    // Row 3 has been filled in since, so it is now refused just as row 0 is.
    EXPECT_TRUE(check.holdBackRowBeingTyped(sheet, 0).empty());
    EXPECT_EQ(check.rowBeingTyped(), -1);
    // A row beyond the end of the sheet is accepted as an argument and changes nothing.
    EXPECT_TRUE(check.holdBackRowBeingTyped(sheet, 99).empty());
}

// From 2358 to 0003 the number falls, but the time is 5 minutes later, so it must not count as
// earlier than the QSO before.
TEST(LogCheck, TimeGoingPastMidnightIsNoStepBack) {
    std::vector<Row> rows = kCleanLog;
    rows[0][kColTime] = "2358";
    rows[1][kColTime] = "0003";
    rows[2][kColTime] = "0010";
    LogCheck check;
    check.checkAll(sheetOf(rows), kNrauCw);
    EXPECT_TRUE(check.allFindings().empty());
}

TEST(LogCheck, FirstSerialAndTimeOrderFollowTheQsoLinesNotTheRows) {
    std::vector<Row> rows = kCleanLog;
    // The empty row moves the second and third QSO to rows 2 and 3.
    rows.insert(rows.begin() + 1, Row{"", "", "", "", "", "", "", "", "", ""});
    rows[0][kColSentSerial] = "002";
    rows[2][kColSentSerial] = "003";  // follows row 0 across the empty row
    LogCheck check;
    const LogSheet sheet = sheetOf(rows);
    check.checkAll(sheet, kNrauCw);
    ASSERT_EQ(problemsOf(check, 0), std::multiset<Problem>{P::SentSerialOutOfSequence});
    EXPECT_EQ(check.describe(check.findingsOf(0)[0], sheet),
              "Sent serial 002 on the first QSO: serial numbers start at 001");
    EXPECT_TRUE(check.findingsOf(2).empty());
    // Each serial is held against the one before it as typed. Row 3 still has 003 after another
    // 003, so it is out of sequence, while row 2 passes with 003 after 002 although the log began
    // wrongly.
    EXPECT_EQ(problemsOf(check, 3), std::multiset<Problem>{P::SentSerialOutOfSequence});
}

// Rows 12 and 13 collect many faults at once so that their texts can be read. Serial 004 on row 12
// follows 003 on row 2 across the empty rows, which leaves the jump to 006 on row 13 as the one
// break.
TEST(LogCheck, TextsSayWhatIsWrongAndWhatIsExpected) {
    std::vector<Row> rows = kCleanLog;
    rows.resize(14, Row{"", "", "", "", "", "", "", "", "", ""});
    rows[12] = Row{"", "3540", "0650", "599", "004", "KE", "OH1AA", "599", "011", "XY"};
    rows[13] = Row{"", "3541", "0649", "599", "006", "PP", "OH1A", "59", "", "UU"};
    const LogSheet sheet = sheetOf(rows);
    LogCheck check;
    check.checkAll(sheet, kNrauCw);
    std::map<Problem, std::string> texts;
    for (int row : {12, 13}) {
        for (const Finding& finding : check.findingsOf(row)) {
            // One text is kept for each problem; if both rows had the same problem, the text of
            // row 13 would replace that of row 12.
            texts[finding.problem] = check.describe(finding, sheet);
        }
    }
    EXPECT_EQ(texts[P::Dupe], "Dupe: OH1AA already worked on 80 m in this part (#1 OH1AA 0630)");
    EXPECT_EQ(texts[P::SentRegionNotOwn], "Sent region KE differs from your own region PP");
    EXPECT_EQ(texts[P::RcvdRegionNotInList],
              "Region 'XY' is not in this contest's multiplier list: it scores no multiplier");
    EXPECT_EQ(texts[P::TimeBeforePrevious],
              "Time 0649 is earlier than 0650 of the QSO before (#13 OH1AA 0650)");
    EXPECT_EQ(texts[P::SentSerialOutOfSequence],
              "Sent serial 006 does not follow 004 of the QSO before (#13 OH1AA 0650): expected 005");
    EXPECT_EQ(texts[P::RcvdReportNotOfMode],
              "Received report '59' is not a CW report: a CW report has three digits such as 599");
    EXPECT_EQ(texts[P::RcvdSerialMissing], "No received serial number");
    // The sent region, column 5, comes before the dupe on the call in column 6 and the received
    // region in column 9.
    EXPECT_EQ(check.findingsOf(12)[0].column(), kColSentRegion);  // in column order
}

TEST(LogCheck, CountsAndSeveritiesInWords) {
    EXPECT_EQ(findingCountsText(0, 0), "Log clean");
    EXPECT_EQ(findingCountsText(1, 0), "1 error, 0 warnings");
    EXPECT_EQ(findingCountsText(0, 1), "0 errors, 1 warning");
    EXPECT_EQ(findingCountsText(12, 3), "12 errors, 3 warnings");
    EXPECT_EQ(severityName(Severity::Error), "Error");
    EXPECT_EQ(severityName(Severity::Warning), "Warning");
}

TEST(LogCheck, CallsignShapes) {
    // Prefixes may begin with a digit and the number may have several digits, as in 3DA0RU and
    // OH100SRAL. A call may have a part before it and one after it, and blanks around it and small
    // letters do no harm.
    for (const char* call : {"OH2ABC", "K1IR", "9A1AA", "3DA0RU", "OH100SRAL", "E73A", "2E0ABC",
                             "OH2XYZ/P", "OH2XYZ/M", "OH2XYZ/QRP", "OH/DL1ABC", "OH0/DL1ABC/P",
                             "DL1ABC/OH0", "SM5ABC/3", " oh2abc "}) {
        EXPECT_TRUE(looksLikeCallsign(call)) << call;
    }
    // Refused are a call without a digit, without letters after the digit or with a digit at its
    // end, too many letters on either side, an empty part beside a slash and more than two
    // slashes. The last text is split in two because a B right after \xC4 would be read as part of
    // the hex number.
    for (const char* call : {"", "OH", "OH2", "2ABC", "OHABC", "OH2AB1", "OH2ABCDEF", "ABCD1EF",
                             "OH2ABC/", "/OH2ABC", "A/B/C/OH2ABC", "OH2ABC/P/M/Q", "OH-2ABC",
                             "OH2\xC4"
                             "B"}) {
        EXPECT_FALSE(looksLikeCallsign(call)) << call;
    }
}

TEST(LogCheck, NextFindingGoesInReadingOrderAndWraps) {
    LogSheet sheet = sheetOf(kCleanLog);
    sheet.setCell(kColTime, 0, "99");        // row 0, column 2
    sheet.setCell(kColRcvdRegion, 0, "XY");  // row 0, column 9
    sheet.setCell(kColSentReport, 2, "5");   // row 2, column 3
    LogCheck check;
    check.checkAll(sheet, kNrauCw);
    // Turns a missing finding into -1, -1, so that a failed comparison shows plain numbers.
    auto at = [](const std::optional<Finding>& finding) {
        return finding ? std::pair{finding->row, finding->column()} : std::pair{-1, -1};
    };
    // The flag turns the search backwards. The starting cell itself is left out: from row 0,
    // column 2 the search goes on to column 9 and does not stay where it is.
    EXPECT_EQ(at(check.nextFinding(0, 1, false)), (std::pair{0, 2}));
    EXPECT_EQ(at(check.nextFinding(0, 2, false)), (std::pair{0, 9}));
    EXPECT_EQ(at(check.nextFinding(0, 9, false)), (std::pair{2, 3}));
    // Past the last finding the search begins again at the first; backwards from the first it goes
    // to the last.
    EXPECT_EQ(at(check.nextFinding(2, 3, false)), (std::pair{0, 2}));
    EXPECT_EQ(at(check.nextFinding(2, 3, true)), (std::pair{0, 9}));
    EXPECT_EQ(at(check.nextFinding(0, 2, true)), (std::pair{2, 3}));
    EXPECT_EQ(check.allFindings().size(), 3u);

    check.checkAll(sheetOf(kCleanLog), kNrauCw);
    // With no findings the wrap has nothing to land on, and the result is empty.
    EXPECT_FALSE(check.nextFinding(0, 1, false));
}

// Every change, checked row by row, leaves the findings a check of the whole sheet gives.
TEST(LogCheck, IncrementalChecksAgreeWithAWholeCheck) {
    // The short lists make the same call meet the same band again and again, so dupe groups form,
    // break up and change their first QSO. The blanks and the faulty values turn rows into QSOs
    // and back.
    const std::vector<const char*> calls = {"OH1AA", "SM5ABC", "oh1aa", "", " ", "OH1AA/P"};
    const std::vector<const char*> frequencies = {"3525", "7020", "", "3.5", "4000", "3999"};
    const std::vector<const char*> others = {"", "001", "002", "599", "PP", "0630", "0629", "UU"};
    // The fixed seed repeats the same edits on each run, so a step named in a failure can be
    // reached again.
    std::mt19937 random(20261215);
    auto pick = [&](const std::vector<const char*>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };

    LogSheet sheet = sheetOf(kCleanLog);
    LogCheck incremental;
    incremental.checkAll(sheet, kNrauCw);
    for (int step = 0; step < 3000; ++step) {
        // The upper end is the row count itself, one past the last row, so that some steps add a
        // row.
        const int row = std::uniform_int_distribution<int>(0, sheet.rowCount())(random);
        const int column = std::uniform_int_distribution<int>(1, 9)(random);
        // Thirty of the 3000 steps grow or shrink the sheet instead of editing a cell, which also
        // takes rows out of the middle of a dupe group.
        if (step % 97 == 96) {
            sheet.setRowCount(std::uniform_int_distribution<int>(1, 12)(random));
            // The range from 0 to -1 holds no row: it tells the check that the number of rows may
            // have changed without naming an edited one.
            incremental.rowsChanged(sheet, 0, -1);
        } else {
            if (row == sheet.rowCount()) {
                // The new row has to exist before its cell is set, and the call of rowsChanged
                // below then covers it as well.
                sheet.setRowCount(row + 1);
            }
            sheet.setCell(column, row,
                          column == kColWorkedCall  ? pick(calls)
                          : column == kColFrequency ? pick(frequencies)
                                                    : pick(others));
            const std::vector<int> changed = incremental.rowsChanged(sheet, row, row);
            EXPECT_TRUE(std::is_sorted(changed.begin(), changed.end()));
        }
        LogCheck whole;
        whole.checkAll(sheet, kNrauCw);
        for (int r = 0; r < sheet.rowCount(); ++r) {
            // Stops at the first difference, because the later steps build on the same state and
            // would fail along with it.
            ASSERT_EQ(findingListOf(incremental, r), findingListOf(whole, r))
                << "step " << step << ", row " << r;
        }
        // The totals are compared as well, since equal lists for the rows do not show that the
        // counts were kept in step with them.
        ASSERT_EQ(incremental.errorCount(), whole.errorCount()) << "step " << step;
        ASSERT_EQ(incremental.warningCount(), whole.warningCount()) << "step " << step;
    }
}

TEST(LogCheck, DupeGroupsFollowTheirFirstQso) {
    LogSheet sheet = sheetOf(kCleanLog);
    sheet.setRowCount(5);
    for (int row : {3, 4}) {
        for (int column = 1; column < kColumnCount; ++column) {
            // Rows 3 and 4 become copies of row 0, so OH1AA stands three times on 80 m.
            sheet.setCell(column, row, kCleanLog[0][static_cast<std::size_t>(column)]);
        }
    }
    LogCheck check;
    check.checkAll(sheet, kNrauCw);
    ASSERT_EQ(problemsOf(check, 3).count(P::Dupe), 1u);
    // A dupe points to the first QSO of its group: row 4 refers to row 0 and not to row 3 just
    // before it.
    EXPECT_EQ(check.findingsAt(4, kColWorkedCall).at(0).relatedRow, 0);

    // The first QSO moves to 40 m: row 3 becomes the first, row 4 its dupe.
    sheet.setCell(kColFrequency, 0, "7010");
    const std::vector<int> changed = check.rowsChanged(sheet, 0, 0);
    // The edit was on row 0, yet row 3 is in the result, so a caller has to redraw the rows
    // returned and not just those it changed.
    EXPECT_NE(std::find(changed.begin(), changed.end(), 3), changed.end());
    EXPECT_EQ(check.findingsAt(3, kColWorkedCall).size(), 0u);
    EXPECT_EQ(check.findingsAt(4, kColWorkedCall).at(0).relatedRow, 3);
    EXPECT_EQ(check.severityAt(4, kColWorkedCall), Severity::Error);
    // A dupe marks the cell of the call alone; a cell without findings has no severity at all.
    EXPECT_FALSE(check.severityAt(4, kColFrequency));
}

namespace fs = std::filesystem;

// The sheet belongs to the caller because the texts of the findings are made from it later. Moving
// the QSOs out leaves the contest, mode and region of the log intact for the context; a log that
// gives no mode is checked as CW.
LogCheck checkedLog(const std::string& file, LogSheet& sheet) {
    ParsedLog log = parseCabrilloLog(readTextFile(file));
    Cursor cursor;
    replaceQsos(sheet, cursor, std::move(log.qsos));
    LogCheck check;
    check.checkAll(sheet, {{.contest = log.contest,
                            .mode = std::string(modeText(log.mode.value_or(Mode::Cw))),
                            .regionText = log.sentRegion}});
    return check;
}

TEST(LogCheck, LogsOfOtherContestsShowFrequencyAndRegionFindings) {
    // Counted so that a missing or nearly empty folder cannot let the test pass without checking
    // logs.
    int logs = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KOBALOG_TEST_DATA_DIR) / "corpus")) {
        if (entry.path().extension() != ".log") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++logs;
        LogSheet sheet;
        const LogCheck check = checkedLog(entry.path().string(), sheet);
        // Gathers the kinds of problem over the whole log: at least one of the three below must
        // turn up somewhere in it, not on every row.
        std::set<Problem> seen;
        for (const Finding& finding : check.allFindings()) {
            seen.insert(finding.problem);
            expectToldByItsProblem(check, finding, sheet);
        }
        EXPECT_TRUE(seen.contains(P::FrequencyOutsideBands) ||
                    seen.contains(P::RcvdRegionNotInList) || seen.contains(P::RcvdRegionMissing));
    }
    EXPECT_GE(logs, 10);
}

TEST(LogCheck, CorpusLogFindingsAreWhereTheyAre) {
    LogSheet sheet;
    const LogCheck check =
        checkedLog(std::string(KOBALOG_TEST_DATA_DIR) + "/corpus/jasonhancock_k1ir.log", sheet);
    // A CQ WW log: 7030 kHz is on 40 m, 14 MHz QSOs are outside the two bands.
    EXPECT_TRUE(check.findingsAt(0, kColFrequency).empty());
    for (int row = 0; row < sheet.rowCount(); ++row) {
        // Cells that are not whole numbers are passed over. 7300 kHz is the upper limit used here,
        // and 14025 would have to be found outside the bands.
        const auto kHz = parseInteger(sheet.cell(kColFrequency, row));
        if (kHz && *kHz > 7300) {
            EXPECT_EQ(check.findingsAt(row, kColFrequency).at(0).problem, P::FrequencyOutsideBands)
                << row;
        }
    }
}

TEST(LogCheck, CleanLogOfOurOwnContestGivesNoFinding) {
    LogSheet sheet;
    const LogCheck check =
        checkedLog(std::string(KOBALOG_TEST_DATA_DIR) + "/clean_nrau_cw.log", sheet);
    // A file that gave no rows would have no findings either, so the number of rows is checked
    // first.
    EXPECT_GT(sheet.rowCount(), 10);
    for (const Finding& finding : check.allFindings()) {
        // Reports the text of each finding, which says more than a count that is not zero.
        ADD_FAILURE() << check.describe(finding, sheet);
    }
}

}  // namespace
}  // namespace kobalog
