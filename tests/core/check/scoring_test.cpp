#include "check/scoring.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/error.h"

namespace kobalog {
namespace {

using Lines = std::vector<std::string>;
// The frequency and RMSG cells of a row; the other cells play no part in the score.
using ScoreRow = std::pair<std::string, std::string>;

LogSheet sheetOf(const std::vector<ScoreRow>& rows) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        sheet.setCell(kColFrequency, static_cast<int>(row), rows[row].first);
        sheet.setCell(kColRcvdRegion, static_cast<int>(row), rows[row].second);
        sheet.setCell(kColWorkedCall, static_cast<int>(row), "OH2BB");
    }
    return sheet;
}

MultTable tableFor(std::string_view contest) {
    MultTable table;
    buildMultTable(table, contest);
    return table;
}

TEST(ScoringTables, HoldTheFinnishAndNrauCodeLists) {
    const MultTable finnish = tableFor("VIITOSTEN-SYYSOTTELU-CW");
    EXPECT_EQ(finnish.count, 18);
    EXPECT_EQ(finnish.pointsPerQso, 2);
    EXPECT_EQ(finnish.codes[0], "AL");
    EXPECT_EQ(finnish.codes[3], "PP");
    EXPECT_EQ(finnish.codes[17], "VA");

    const MultTable nrau = tableFor("NRAU SSB ");
    EXPECT_EQ(nrau.count, 140);
    EXPECT_EQ(nrau.pointsPerQso, 2);
    EXPECT_EQ(nrau.codes[0], "HM");
    EXPECT_EQ(nrau.codes[133], "LM");
    const auto finnishCodes = regionCodesIn(kFinnishList);
    for (std::size_t i = 0; i < finnishCodes.size(); ++i) {
        EXPECT_EQ(nrau.codes[52 + i], finnishCodes[i]) << "entry " << 52 + i;
    }
    // The codes the organisers accept since, after the 134 of the list.
    const auto laterCodes = regionCodesIn(kNrauLaterList);
    for (std::size_t i = 0; i < laterCodes.size(); ++i) {
        EXPECT_EQ(nrau.codes[134 + i], laterCodes[i]) << "entry " << 134 + i;
    }
    // Every code two capital letters, none twice.
    const std::set<std::string> distinct(nrau.codes.begin(), nrau.codes.begin() + 140);
    EXPECT_EQ(distinct.size(), 140u);
    for (const std::string& code : distinct) {
        EXPECT_TRUE(code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                    std::isupper(static_cast<unsigned char>(code[1])))
            << code;
    }
}

TEST(ScoringTables, ChooseTheListByNrauInTheContestText) {
    EXPECT_EQ(tableFor("NRAU CW").count, 140);
    EXPECT_EQ(tableFor("XNRAUX").count, 140);
    EXPECT_EQ(tableFor("nrau cw").count, 18);
    EXPECT_EQ(tableFor("").count, 18);

    // A Finnish build after an NRAU build leaves the rest of the NRAU list behind it.
    MultTable table = tableFor("NRAU CW");
    buildMultTable(table, "CCF-JOULU-SPRINT CW");
    EXPECT_EQ(table.count, 18);
    EXPECT_EQ(table.codes[0], "AL");
    EXPECT_EQ(table.codes[18], "OP");
    EXPECT_EQ(table.codes[133], "LM");
}

TEST(ScoringReport, ReproducesTheWorkedExample) {
    const MultTable table = tableFor("VIITOSTEN-SYYSOTTELU-CW");
    const LogSheet sheet = sheetOf({{"3510", "KE"},
                                    {"3520", "PP"},
                                    {"3530", "KE"},
                                    {"7010", "LA"},
                                    {"7020", "XY"},
                                    {"", "KU"}});
    WorkedMarks worked40;
    WorkedMarks worked80;
    EXPECT_EQ(
        computeScore(sheet, "PP Pohjois-Pohjanmaa", table, worked40, worked80),
        (Lines{"Band  QSO   Mults  Points", "====  ====  =====  ======", " 40m     2      1      4",
               " 80m     3      1      6", " All     5      2     10", "", "Total: 20", "", "",
               "Mults 40m:", "LA ", "", "Mults 80m:", "KE PP ", ""}));
}

enum class Table { kNone, kFinnish, kNrau, kHugePoints };

struct ScoreCase {
    const char* name;
    Table table;
    const char* ownRegion;
    std::vector<ScoreRow> rows;
    // Lines 3 to 5, 7, 11 and 14 of the report; or the error message.
    Lines lines;
    const char* error;
};

MultTable tableOf(Table kind) {
    switch (kind) {
        case Table::kNone:
            return MultTable{};
        case Table::kFinnish:
            return tableFor("KALAKUKKOKILPAILU CW");
        case Table::kNrau:
            return tableFor("NRAU CW");
        case Table::kHugePoints: {
            MultTable table = tableFor("KALAKUKKOKILPAILU CW");
            table.pointsPerQso = 1'000'000'000;
            return table;
        }
    }
    return {};
}

TEST(ScoringReport, CountsBandsPointsAndMultipliers) {
    const ScoreCase cases[] = {
        {"all frequencies blank",
         Table::kFinnish,
         "PP Pohjois-Pohjanmaa",
         {{"", "KE"}, {"  ", "LA"}},
         {" 40m     0      0      0", " 80m     0      0      0", " All     0      0      0",
          "Total: 0", "", ""},
         nullptr},
        {"no table built",
         Table::kNone,
         "PP Pohjois-Pohjanmaa",
         {{"3510", "KE"}, {"7010", "LA"}},
         {" 40m     1      0      0", " 80m     1      0      0", " All     2      0      0",
          "Total: 0", "", ""},
         nullptr},
        {"3999 is 80 m, 4000 is 40 m",
         Table::kFinnish,
         "PP",
         {{"3999", "KE"}, {"4000", "LA"}},
         {" 40m     1      1      2", " 80m     1      1      2", " All     2      2      4",
          "Total: 8", "LA ", "KE "},
         nullptr},
        {"every low value is 80 m, every high one 40 m",
         Table::kFinnish,
         "PP",
         {{"-5", "KE"}, {"1830", "LA"}, {"14012", "AL"}, {"+7010", "VA"}},
         {" 40m     2      2      4", " 80m     2      2      4", " All     4      4      8",
          "Total: 32", "AL VA ", "KE LA "},
         nullptr},
        {"leading blanks accepted",
         Table::kFinnish,
         "PP",
         {{"   3510", "KE"}},
         {" 40m     0      0      0", " 80m     1      1      2", " All     1      1      2",
          "Total: 2", "", "KE "},
         nullptr},
        {"trailing blank refused",
         Table::kFinnish,
         "PP",
         {{"3510", "KE"}, {"3510 ", "KE"}},
         {},
         "'3510 ' is not a valid integer value"},
        {"decimal point refused",
         Table::kFinnish,
         "PP",
         {{"3510.5", "KE"}},
         {},
         "'3510.5' is not a valid integer value"},
        {"letters refused",
         Table::kFinnish,
         "PP",
         {{"40m", "KE"}},
         {},
         "'40m' is not a valid integer value"},
        {"code in lower case marks nothing",
         Table::kFinnish,
         "PP",
         {{"3510", "ke"}},
         {" 40m     0      0      0", " 80m     1      0      2", " All     1      0      2",
          "Total: 0", "", ""},
         nullptr},
        {"three letters beginning with a code mark it",
         Table::kFinnish,
         "PP",
         {{"3510", " KEX "}, {"3520", "K"}},
         {" 40m     0      0      0", " 80m     2      1      4", " All     2      1      4",
          "Total: 4", "", "KE "},
         nullptr},
        {"code on both bands counts on each",
         Table::kFinnish,
         "PP",
         {{"3510", "KE"}, {"7010", "KE"}, {"7020", "KE"}},
         {" 40m     2      1      4", " 80m     1      1      2", " All     3      2      6",
          "Total: 12", "KE ", "KE "},
         nullptr},
        {"own region listed but not counted",
         Table::kFinnish,
         "PP Pohjois-Pohjanmaa",
         {{"3510", "PP"}, {"3520", "UU"}},
         {" 40m     0      0      0", " 80m     2      1      4", " All     2      1      4",
          "Total: 4", "", "PP UU "},
         nullptr},
        {"own region shorter than two characters",
         Table::kFinnish,
         "P",
         {{"3510", "PP"}, {"3520", "UU"}},
         {" 40m     0      0      0", " 80m     2      2      4", " All     2      2      4",
          "Total: 8", "", "PP UU "},
         nullptr},
        {"own region not trimmed",
         Table::kFinnish,
         " PP",
         {{"3510", "PP"}},
         {" 40m     0      0      0", " 80m     1      1      2", " All     1      1      2",
          "Total: 2", "", "PP "},
         nullptr},
        {"NRAU table, 2 points per QSO",
         Table::kNrau,
         "PP",
         {{"3510", "HM"}, {"7010", "LM"}, {"7020", "KE"}, {"7030", "XY"}},
         {" 40m     3      2      6", " 80m     1      1      2", " All     4      3      8",
          "Total: 24", "KE LM ", "HM "},
         nullptr},
        {"codes the NRAU organisers accept since, listed after the 134",
         Table::kNrau,
         "PP",
         {{"3510", "VN"}, {"3520", "AG"}, {"3530", "HM"}, {"7010", "SA"}},
         {" 40m     1      1      2", " 80m     3      3      6", " All     4      4      8",
          "Total: 32", "SA ", "HM AG VN "},
         nullptr},
        {"NRAU code outside the Finnish table",
         Table::kFinnish,
         "PP",
         {{"3510", "HM"}},
         {" 40m     0      0      0", " 80m     1      0      2", " All     1      0      2",
          "Total: 0", "", ""},
         nullptr},
        {"a QSO logged twice counts twice",
         Table::kFinnish,
         "PP",
         {{"3510", "KE"}, {"3510", "KE"}},
         {" 40m     0      0      0", " 80m     2      1      4", " All     2      1      4",
          "Total: 4", "", "KE "},
         nullptr},
        {"sums and total wrap as 32-bit numbers",
         Table::kHugePoints,
         "PP",
         {{"3510", "KE"}, {"3520", "LA"}, {"3530", "AL"}},
         {" 40m     0      0      0", " 80m     3      3  -1294967296",
          " All     3      3  -1294967296", "Total: 410065408", "", "AL KE LA "},
         nullptr},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MultTable table = tableOf(c.table);
        WorkedMarks worked40;
        WorkedMarks worked80;
        if (c.error != nullptr) {
            try {
                computeScore(sheetOf(c.rows), c.ownRegion, table, worked40, worked80);
                ADD_FAILURE() << "no error";
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), c.error);
            }
            continue;
        }
        const Lines report = computeScore(sheetOf(c.rows), c.ownRegion, table, worked40, worked80);
        ASSERT_EQ(report.size(), 15u);
        EXPECT_EQ((Lines{report[2], report[3], report[4], report[6], report[10], report[13]}),
                  c.lines);
    }
}

TEST(ScoringReport, EmptiesTheMarksFirstAndKeepsThoseSetBeforeAnError) {
    const MultTable table = tableFor("KALAKUKKOKILPAILU CW");
    WorkedMarks worked40;
    WorkedMarks worked80;
    worked40[0] = "AL";
    worked80[18] = "ZZ";  // one past the list, emptied as well
    worked80[19] = "YY";  // never read, left alone
    const LogSheet sheet = sheetOf({{"3510", "KE"}, {"7010,5", "LA"}, {"7020", "VA"}});
    EXPECT_THROW(computeScore(sheet, "PP", table, worked40, worked80), Error);
    EXPECT_EQ(worked40[0], "");
    EXPECT_EQ(worked80[1], "KE");
    EXPECT_EQ(worked80[18], "");
    EXPECT_EQ(worked80[19], "YY");
    EXPECT_EQ(worked40[17], "");

    // The NRAU table empties all of its 141 places.
    const MultTable nrau = tableFor("NRAU CW");
    worked80[140] = "ZZ";
    computeScore(LogSheet{}, "PP", nrau, worked40, worked80);
    EXPECT_EQ(worked80[140], "");
}

TEST(ScoringReport, VisitsOnlyTheRowsOfTheSheet) {
    const MultTable table = tableFor("KALAKUKKOKILPAILU CW");
    LogSheet sheet = sheetOf({{"3510", "KE"}, {"7010", "LA"}});
    sheet.setRowCount(1);
    WorkedMarks worked40;
    WorkedMarks worked80;
    const Lines report = computeScore(sheet, "PP", table, worked40, worked80);
    EXPECT_EQ(report[4], " All     1      1      2");
}

// The claimed score holds exactly the QSOs the Cabrillo file holds.
TEST(ScoringReport, CountsTheRowsTheCabrilloLogWrites) {
    struct Case {
        const char* name;
        const char* frequency;
        const char* call;
        const char* allRow;  // line 5 of the report
    };
    const Case cases[] = {
        {"a QSO", "3510", "OH2BB", " All     2      2      4"},
        {"the row Enter opened: a frequency alone", "3510", "", " All     1      1      2"},
        {"a callsign of blanks", "3510", "   ", " All     1      1      2"},
        {"a frequency that is no number and no call", "35x0", "", " All     1      1      2"},
        {"a callsign without a frequency", " ", "OH2BB", " All     1      1      2"},
    };
    const MultTable table = tableFor("KALAKUKKOKILPAILU CW");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSheet sheet = sheetOf({{"3520", "KE"}, {c.frequency, "LA"}});
        sheet.setCell(kColWorkedCall, 1, c.call);
        WorkedMarks worked40;
        WorkedMarks worked80;
        EXPECT_EQ(computeScore(sheet, "PP", table, worked40, worked80)[4], c.allRow);
    }
}

// No log loaded in this run, and a contest changed by hand: the score takes the list of the
// contest shown, as the log check does.
TEST(ScoringReport, ScoresWithTheTableOfTheContestAsItStands) {
    struct Case {
        const char* contest;
        int count;
        const char* allRow;
        const char* total;
    };
    const Case cases[] = {
        {"VIITOSTEN-SYYSOTTELU-CW", 18, " All     3      1      6", "Total: 6"},
        {"NRAU CW", 140, " All     3      2      6", "Total: 12"},  // HM is an NRAU code
    };
    MultTable table;  // as at start: nothing built
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contest);
        const LogSheet sheet = sheetOf({{"3510", "KE"}, {"3520", "HM"}, {"3530", "PP"}});
        WorkedMarks worked40;
        WorkedMarks worked80;
        const Lines report = computeContestScore(sheet, c.contest, "PP Pohjois-Pohjanmaa", table,
                                                 worked40, worked80);
        EXPECT_EQ(table.count, c.count);
        EXPECT_EQ(table.pointsPerQso, 2);
        EXPECT_EQ(report[4], c.allRow);
        EXPECT_EQ(report[6], c.total);
    }
}

}  // namespace
}  // namespace kobalog
