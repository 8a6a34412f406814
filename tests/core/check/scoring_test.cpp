#include "check/scoring.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fielddata/country_file.h"
#include "text/error.h"

namespace kobalog {
namespace {

using Lines = std::vector<std::string>;
// The frequency and RMSG cells of a row; the other cells play no part in the score.
using ScoreRow = std::pair<std::string, std::string>;

// Each row works another station, so that no row is a dupe of another.
LogSheet sheetOf(const std::vector<ScoreRow>& rows) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        sheet.setCell(kColFrequency, static_cast<int>(row), rows[row].first);
        sheet.setCell(kColRcvdRegion, static_cast<int>(row), rows[row].second);
        sheet.setCell(kColWorkedCall, static_cast<int>(row),
                      "OH2A" + std::string(1, static_cast<char>('A' + row)));
    }
    return sheet;
}

// The score's context: the contest, its mode and the own region text; by default no date and no
// countries.
CheckContext contextOf(std::string_view contest, std::string_view ownRegionText,
                       Mode mode = Mode::Cw, std::shared_ptr<const CountryFile> countries = nullptr,
                       std::string_view date = "") {
    CheckContext context;
    context.station.contest = contest;
    context.station.mode = modeText(mode);
    context.station.regionText = ownRegionText;
    context.station.date = date;
    context.countries = std::move(countries);
    return context;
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
    EXPECT_EQ(nrau.count, 141);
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
    const std::set<std::string> distinct(nrau.codes.begin(), nrau.codes.begin() + 141);
    EXPECT_EQ(distinct.size(), 141u);
    for (const std::string& code : distinct) {
        EXPECT_TRUE(code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                    std::isupper(static_cast<unsigned char>(code[1])))
            << code;
    }
}

TEST(ScoringTables, ChooseTheListByNrauInTheContestText) {
    EXPECT_EQ(tableFor("NRAU CW").count, 141);
    EXPECT_EQ(tableFor("XNRAUX").count, 141);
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

// The own region, worked but not counted, is listed apart from the counted codes.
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
        scoreReportLines(scoreLog(sheet,
                                  contextOf("VIITOSTEN-SYYSOTTELU-CW", "PP Pohjois-Pohjanmaa"),
                                  table, worked40, worked80)),
        (Lines{"Band  QSO   Mults  Points", "====  ====  =====  ======", " 40m     2      1      4",
               " 80m     3      1      6", " All     5      2     10", "", "Total: 20", "", "",
               "Mults 40m:", "LA ", "", "Mults 80m:", "KE ", "",
               "Own region PP worked on 80m: it does not count",
               "Rules not found: scored as Kalakukko and Sainio are, once per band in each "
               "60-minute period"}));
}

// Numbers longer than the report's columns widen them, titles and rules too, so that a log of
// 100,000 QSOs still lines up.
TEST(ScoringReport, WidensColumnsForLongNumbers) {
    LogSheet sheet;
    sheet.setRowCount(100'000);
    for (int row = 0; row < sheet.rowCount(); ++row) {
        sheet.setCell(kColFrequency, row, "3510");
        sheet.setCell(kColWorkedCall, row, "OH" + std::to_string(row));
        sheet.setCell(kColRcvdRegion, row, "KE");
    }
    WorkedMarks worked40;
    WorkedMarks worked80;
    const Lines lines =
        scoreReportLines(scoreLog(sheet, contextOf("KALAKUKKOKILPAILU CW", "PP Pohjois-Pohjanmaa"),
                                  tableFor("KALAKUKKOKILPAILU CW"), worked40, worked80));
    ASSERT_GE(lines.size(), 7U);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"Band  QSO     Mults  Points", "====  ======  =====  =======",
                     " 40m       0      0       0", " 80m  100000      1  200000",
                     " All  100000      1  200000"}));
    EXPECT_EQ(lines[6], "Total: 200000");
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
        {"own region listed apart, not counted",
         Table::kFinnish,
         "PP Pohjois-Pohjanmaa",
         {{"3510", "PP"}, {"3520", "UU"}},
         {" 40m     0      0      0", " 80m     2      1      4", " All     2      1      4",
          "Total: 4", "", "UU "},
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
        {"NRAU table, 2 points per QSO, the own region counts",
         Table::kNrau,
         "PP",
         {{"3510", "HM"}, {"7010", "LM"}, {"7020", "KE"}, {"7030", "XY"}, {"7040", "PP"}},
         {" 40m     4      3      8", " 80m     1      1      2", " All     5      4     10",
          "Total: 40", "KE PP LM ", "HM "},
         nullptr},
        {"codes the NRAU organisers accept since, listed after the 134",
         Table::kNrau,
         "PP",
         {{"3510", "VN"}, {"3520", "AG"}, {"3530", "HM"}, {"7010", "SA"}, {"7020", "XX"}},
         {" 40m     2      2      4", " 80m     3      3      6", " All     5      5     10",
          "Total: 50", "SA XX ", "HM AG VN "},
         nullptr},
        {"NRAU code outside the Finnish table",
         Table::kFinnish,
         "PP",
         {{"3510", "HM"}},
         {" 40m     0      0      0", " 80m     1      0      2", " All     1      0      2",
          "Total: 0", "", ""},
         nullptr},
        {"sums and total wrap as 32-bit numbers",
         Table::kHugePoints,
         "PP",
         {{"3510", "KE"}, {"3520", "LA"}, {"3530", "AL"}},
         {" 40m     0      0            0", " 80m     3      3  -1294967296",
          " All     3      3  -1294967296", "Total: 410065408", "", "AL KE LA "},
         nullptr},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MultTable table = tableOf(c.table);
        const CheckContext context =
            contextOf(c.table == Table::kNrau ? "NRAU CW" : "KALAKUKKOKILPAILU CW", c.ownRegion);
        WorkedMarks worked40;
        WorkedMarks worked80;
        if (c.error != nullptr) {
            try {
                scoreReportLines(scoreLog(sheetOf(c.rows), context, table, worked40, worked80));
                ADD_FAILURE() << "no error";
            } catch (const Error& error) {
                EXPECT_STREQ(error.what(), c.error);
            }
            continue;
        }
        const Lines report =
            scoreReportLines(scoreLog(sheetOf(c.rows), context, table, worked40, worked80));
        ASSERT_GE(report.size(), 16u);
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
    EXPECT_THROW(scoreReportLines(scoreLog(sheet, contextOf("KALAKUKKOKILPAILU CW", "PP"), table,
                                           worked40, worked80)),
                 Error);
    EXPECT_EQ(worked40[0], "");
    EXPECT_EQ(worked80[1], "KE");
    EXPECT_EQ(worked80[18], "");
    EXPECT_EQ(worked80[19], "YY");
    EXPECT_EQ(worked40[17], "");

    // The NRAU table empties all of its 142 places.
    const MultTable nrau = tableFor("NRAU CW");
    worked80[141] = "ZZ";
    scoreReportLines(scoreLog(LogSheet{}, contextOf("NRAU CW", "PP"), nrau, worked40, worked80));
    EXPECT_EQ(worked80[141], "");
}

TEST(ScoringReport, VisitsOnlyTheRowsOfTheSheet) {
    const MultTable table = tableFor("KALAKUKKOKILPAILU CW");
    LogSheet sheet = sheetOf({{"3510", "KE"}, {"7010", "LA"}});
    sheet.setRowCount(1);
    WorkedMarks worked40;
    WorkedMarks worked80;
    const Lines report = scoreReportLines(
        scoreLog(sheet, contextOf("KALAKUKKOKILPAILU CW", "PP"), table, worked40, worked80));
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
        EXPECT_EQ(scoreReportLines(scoreLog(sheet, contextOf("KALAKUKKOKILPAILU CW", "PP"), table,
                                            worked40, worked80))[4],
                  c.allRow);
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
        // HM is an NRAU code, and the own region counts in NRAU-Baltic.
        {"NRAU CW", 141, " All     3      3      6", "Total: 18"},
    };
    MultTable table;  // as at start: nothing built
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contest);
        const LogSheet sheet = sheetOf({{"3510", "KE"}, {"3520", "HM"}, {"3530", "PP"}});
        WorkedMarks worked40;
        WorkedMarks worked80;
        const Lines report = scoreReportLines(scoreContestLog(
            sheet, contextOf(c.contest, "PP Pohjois-Pohjanmaa"), table, worked40, worked80));
        EXPECT_EQ(table.count, c.count);
        EXPECT_EQ(table.pointsPerQso, 2);
        EXPECT_EQ(report[4], c.allRow);
        EXPECT_EQ(report[6], c.total);
    }
}

// A QSO of the contest tests: frequency, time, call and received region.
struct Qso {
    const char* kHz;
    const char* time;
    const char* call;
    const char* region;
};

LogSheet sheetOfQsos(const std::vector<Qso>& qsos) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(qsos.size()));
    for (std::size_t i = 0; i < qsos.size(); ++i) {
        const int row = static_cast<int>(i);
        sheet.setCell(kColFrequency, row, qsos[i].kHz);
        sheet.setCell(kColTime, row, qsos[i].time);
        sheet.setCell(kColWorkedCall, row, qsos[i].call);
        sheet.setCell(kColRcvdRegion, row, qsos[i].region);
    }
    return sheet;
}

std::shared_ptr<const CountryFile> fixtureCountries() {
    static const auto file = std::make_shared<const CountryFile>(
        *CountryFile::read(std::string(KOBALOG_TEST_DATA_DIR) + "/cty_small.dat"));
    return file;
}

struct RulesCase {
    const char* name;
    const char* contest;
    Mode mode;
    const char* date;
    std::vector<Qso> qsos;
    const char* allRow;  // line 5
    const char* total;   // line 7
    Lines extra;         // the lines after the fifteen described ones, the rules line last
};

const char* const kNrauCw2022 =
    "Rules: NRAU-Baltic (github.com/ly1bwb/nrau-baltic) of 2022, hours 0900-1100 UTC";
const char* const kKalakukko = "Rules: Kalakukko (oh7ab.fi) of 2009";
const char* const kLenient =
    "Rules not found: scored as Kalakukko and Sainio are, once per band in each 60-minute period";

// Each QSO scores by its contest's rules, and the report names every QSO that scores 0. The own
// region is UU.
TEST(ScoringByContestRules, ScoresEachQsoAndTellsWhyOneScoresNothing) {
    const RulesCase cases[] = {
        {"NRAU: a station outside the NRAU countries",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3520", "0905", "OH1AA", "KE"}, {"3525", "0906", "DL1ABC", "LA"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 2, DL1ABC 3525 0906: 0 points, the station is outside the NRAU countries",
          kNrauCw2022}},
        {"NRAU: a dupe on the band scores 0, its first QSO keeps its points; a multiplier seen "
         "only in a 0-point QSO does not count",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3520", "0905", "OH1AA", "KE"},
          {"3530", "1005", "oh1aa", "LA"},
          {"7020", "1010", "OH1AA", "PP"}},
         " All     3      2      4",
         "Total: 8",
         {"Row 2, oh1aa 3530 1005: 0 points, dupe on this band (first in row 1)", kNrauCw2022}},
        {"NRAU CW: segments 3510-3560 and 7010-7060, and a band given alone",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3509", "0901", "OH1AA", "KE"},
          {"3500", "0902", "OH1AB", "LA"},
          {"7060", "0903", "OH1AC", "PP"},
          {"7061", "0904", "OH1AD", "KU"}},
         " All     4      2      4",
         "Total: 8",
         {"Row 1, OH1AA 3509 0901: 0 points, outside the contest's segments 3510-3560 and "
          "7010-7060 kHz",
          "Row 4, OH1AD 7061 0904: 0 points, outside the contest's segments 3510-3560 and "
          "7010-7060 kHz",
          kNrauCw2022}},
        {"NRAU: a QSO that scores 0 outside the segments does not make the next one a dupe",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"7065", "0920", "SM5ABC", "VN"}, {"7020", "0925", "SM5ABC", "VN"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 1, SM5ABC 7065 0920: 0 points, outside the contest's segments 3510-3560 and "
          "7010-7060 kHz",
          kNrauCw2022}},
        {"NRAU SSB: no contest between 7100 and 7130",
         "NRAU SSB ",
         Mode::Phone,
         "2022-01-09",
         {{"7100", "0700", "OH1AA", "KE"}, {"7115", "0701", "OH1AB", "LA"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 2, OH1AB 7115 0701: 0 points, outside the contest's segments 3600-3650, "
          "3700-3775, 7050-7100 and 7130-7200 kHz",
          "Rules: NRAU-Baltic (github.com/ly1bwb/nrau-baltic) of 2022, hours 0630-0830 UTC"}},
        {"NRAU: the own region counts like any other",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3520", "0905", "OH1AA", "UU"}, {"7020", "0906", "OH1AB", "UU"}},
         " All     2      2      4",
         "Total: 8",
         {kNrauCw2022}},
        {"NRAU 2022: the hours 0900-1100, the end excluded",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3520", "0859", "OH1AA", "KE"},
          {"3521", "0900", "OH1AB", "KE"},
          {"3522", "1059", "OH1AC", "KE"},
          {"3523", "1100", "OH1AD", "KE"}},
         " All     4      1      4",
         "Total: 4",
         {"Row 1, OH1AA 3520 0859: 0 points, outside the contest's hours 0900-1100 UTC",
          "Row 4, OH1AD 3523 1100: 0 points, outside the contest's hours 0900-1100 UTC",
          kNrauCw2022}},
        {"NRAU 2026: the hours 0830-1030",
         "NRAU CW",
         Mode::Cw,
         "2026-01-11",
         {{"3520", "0830", "OH1AA", "KE"}, {"3521", "1030", "OH1AB", "KE"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 2, OH1AB 3521 1030: 0 points, outside the contest's hours 0830-1030 UTC",
          "Rules: NRAU-Baltic (github.com/ly1bwb/nrau-baltic) of 2026, hours 0830-1030 "
          "UTC"}},
        {"NRAU 2019: no hours cited, two hours from the first QSO",
         "NRAU CW",
         Mode::Cw,
         "2019-01-13",
         {{"3520", "0630", "OH1AA", "KE"}, {"3521", "0831", "OH1AB", "KE"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 2, OH1AB 3521 0831: 0 points, more than 2 hours after the first QSO (row 1)",
          "Rules: NRAU-Baltic (github.com/ly1bwb/nrau-baltic); no hours cited for 2019: 2 "
          "hours from the first QSO"}},
        {"Kalakukko: a repeat in the same period scores 0, in the next period it scores",
         "KALAKUKKOKILPAILU CW",
         Mode::Cw,
         "2009-05-01",
         {{"3520", "1000", "OH1AA", "KE"},
          {"3525", "1059", "OH1AA", "KE"},
          {"3530", "1100", "OH1AA", "KE"}},
         " All     3      1      4",
         "Total: 4",
         {"Row 2, OH1AA 3525 1059: 0 points, dupe in this period (first in row 1)", kKalakukko}},
        {"Finnish: the own region never counts",
         "KALAKUKKOKILPAILU CW",
         Mode::Cw,
         "",
         {{"3520", "1000", "OH1AA", "UU"},
          {"7020", "1001", "OH1AB", "UU"},
          {"7021", "1002", "OH1AC", "KE"}},
         " All     3      1      6",
         "Total: 6",
         {"Own region UU worked on 40m and 80m: it does not count", kKalakukko}},
        {"a time cell holding something else is a damaged QSO: 0 points, and no first QSO of a "
         "dupe; an empty time is left to the hours",
         "KALAKUKKOKILPAILU CW",
         Mode::Cw,
         "2009-05-01",
         {{"3520", "1000", "OH1AA", "KE"},
          {"3525", "OH2XYZ", "OH9BAD", "LA"},
          {"3530", "1001", "OH9BAD", "LA"},
          {"3535", "", "OH1AB", "PP"}},
         " All     4      3      6",
         "Total: 18",
         {"Row 2, OH9BAD 3525 OH2XYZ: 0 points, the time is not a UTC time HHMM", kKalakukko}},
        {"a damaged time within cited hours: told as damage, not as outside the hours",
         "NRAU CW",
         Mode::Cw,
         "2022-01-09",
         {{"3520", "0905", "OH1AA", "KE"}, {"3525", "09O6", "OH1AB", "LA"}},
         " All     2      1      2",
         "Total: 2",
         {"Row 2, OH1AB 3525 09O6: 0 points, the time is not a UTC time HHMM", kNrauCw2022}},
        {"rules not found: a repeat in another period keeps its points",
         "VIITOSTEN-SYYSOTTELU-CW",
         Mode::Cw,
         "",
         {{"3520", "0700", "OH1AA", "KE"},
          {"3525", "0800", "OH1AA", "KE"},
          {"3530", "0810", "OH1AA", "KE"}},
         " All     3      1      4",
         "Total: 4",
         {"Row 3, OH1AA 3530 0810: 0 points, dupe in this period (first in row 2)", kLenient}},
    };
    for (const RulesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckContext context = contextOf(c.contest, "UU", c.mode, fixtureCountries(), c.date);
        MultTable table;
        WorkedMarks worked40;
        WorkedMarks worked80;
        const Lines report = scoreReportLines(
            scoreContestLog(sheetOfQsos(c.qsos), context, table, worked40, worked80));
        ASSERT_GE(report.size(), 16u);
        EXPECT_EQ(report[4], c.allRow);
        EXPECT_EQ(report[6], c.total);
        EXPECT_EQ(Lines(report.begin() + 15, report.end()), c.extra);
    }
}

// Without a country file nobody is outside the NRAU countries, and the report says so.
TEST(ScoringByContestRules, SaysWhenCountriesWereNotChecked) {
    const CheckContext context = contextOf("NRAU CW", "UU", Mode::Cw, nullptr, "2022-01-09");
    MultTable table;
    WorkedMarks worked40;
    WorkedMarks worked80;
    const Lines report = scoreReportLines(scoreContestLog(
        sheetOfQsos({{"3525", "0906", "DL1ABC", "LA"}}), context, table, worked40, worked80));
    EXPECT_EQ(report[6], "Total: 2");
    EXPECT_EQ(Lines(report.begin() + 15, report.end()),
              (Lines{kNrauCw2022,
                     "Countries not checked: no country file, so no QSO lost its points for a "
                     "station outside the NRAU countries"}));
}

}  // namespace
}  // namespace kobalog
