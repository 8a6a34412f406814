#include "formats/adif_import.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "contest/contests.h"
#include "formats/adif.h"
#include "formats/cabrillo.h"
#include "formats/log_load.h"
#include "sheet/sheet_edit.h"
#include "text/error.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

// Columns 1 to 9 of a row, joined by '|'.
std::string cellsOf(const SheetRow& row) {
    std::string text;
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        text += std::string(row[static_cast<std::size_t>(column)]) +
                (column + 1 < kColumnCount ? "|" : "");
    }
    return text;
}

std::string field(std::string_view name, std::string_view value) {
    // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict overlap for "<" + string.
    std::string text = "<";
    text.append(name).append(":").append(std::to_string(value.size())).append(">").append(value);
    return text;
}

// A record of the fields given, as "NAME=value" pairs.
std::string record(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += field(name, value) + " ";
    }
    return text + "<EOR>\n";
}

QsoChoice choiceOf(std::optional<int> contest, Mode mode) {
    QsoChoice choice;
    choice.contest = contest;
    choice.mode = mode;
    return choice;
}

ImportedLog importAll(std::string_view text, Mode mode, AdifRecords* out = nullptr,
                      std::string_view windowContest = "") {
    AdifRecords records = readAdifRecords(text, "test.adi");
    const std::vector<ContestCount> contests = contestsOf(records);
    QsoChoice choice = choiceOf(std::nullopt, mode);
    choice.windowContest = windowContest;
    choice.ownRegion = "PP";
    if (!contests.empty()) {
        choice.contest = contests.front().contest;
        choice.mode = kContests[static_cast<std::size_t>(contests.front().contest)].mode;
    }
    ImportedLog log = takeQsos(records, choice);
    if (out != nullptr) {
        *out = std::move(records);
    }
    return log;
}

struct Variant {
    const char* name;
    std::string text;
    Mode mode;
    const char* cells;  // the one row expected
};

class AdifVariantTest : public testing::TestWithParam<Variant> {};

TEST_P(AdifVariantTest, ReadsTheQsoIntoItsCells) {
    AdifRecords records;
    const ImportedLog log = importAll(GetParam().text, GetParam().mode, &records);
    EXPECT_EQ(records.problems, std::vector<std::string>());
    ASSERT_EQ(log.rows.size(), 1U);
    EXPECT_EQ(cellsOf(log.rows[0]), GetParam().cells);
}

const std::string kHeader = "Exported by a logbook\r\n<ADIF_VER:5>3.1.4 <EOH>\r\n";

INSTANTIATE_TEST_SUITE_P(
    RealWorld, AdifVariantTest,
    testing::Values(Variant{"KobalogExport",
                            kHeader + record({{"CALL", "OH2ABC"},
                                              {"QSO_DATE", "20260111"},
                                              {"TIME_ON", "0702"},
                                              {"FREQ", "3.512"},
                                              {"BAND", "80m"},
                                              {"MODE", "CW"},
                                              {"RST_SENT", "599"},
                                              {"RST_RCVD", "599"},
                                              {"STX", "001"},
                                              {"SRX", "005"},
                                              {"STX_STRING", "001 PP"},
                                              {"SRX_STRING", "005 UU"},
                                              {"CONTEST_ID", "NRAU-BALTIC-CW"}}),
                            Mode::Cw, "3512|0702|599|001|PP|OH2ABC|599|005|UU"},
                    Variant{"LowerCaseTagsNoHeaderSecondsAndTypes",
                            "<call:6>oh2abc<qso_date:8:d>20260111<time_on:6>070259<freq:6>7.0305"
                            "<mode:2>cw<rst_sent:3>599<rst_rcvd:3>579<srx:1>7<eor>",
                            Mode::Cw, "7031|0702|599|||OH2ABC|579|007|"},
                    // N1MM Logger+ writes tens of Hz and the sent number without the region.
                    Variant{"N1mmFractionOfAKilohertzAndNoSentRegion",
                            record({{"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "7.10950"},
                                    {"MODE", "SSB"},
                                    {"STX", "1"},
                                    {"SRX", "5"},
                                    {"APP_N1MM_EXCHANGE1", "UU"}}),
                            Mode::Phone, "7110|0702||001|PP|OH2ABC||005|UU"},
                    // Fast Log Entry has no exchange fields: "sent, received" in the comment.
                    Variant{"FleExchangeInComment",
                            record({{"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "3.520"},
                                    {"MODE", "CW"},
                                    {"COMMENT", "001, 005 UU"}}),
                            Mode::Cw, "3520|0702||001|PP|OH2ABC||005|UU"},
                    Variant{"BandWithoutFreq",
                            record({{"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"BAND", "40M"},
                                    {"MODE", "CW"}}),
                            Mode::Cw, "7000|0702||||OH2ABC|||"},
                    Variant{"ExchangeInSrxStringOfNot1mm",
                            record({{"CALL", "SM5ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "3.520"},
                                    {"MODE", "CW"},
                                    {"STX_STRING", "12"},
                                    {"SRX_STRING", "599 34 VN"}}),
                            Mode::Cw, "3520|0702||012|PP|SM5ABC||034|VN"},
                    Variant{"RegionInN1mmExchangeAndSerialGlued",
                            record({{"CALL", "LA1ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "3.520"},
                                    {"MODE", "CW"},
                                    {"STX_STRING", "003AL"},
                                    {"SRX", "8"},
                                    {"APP_N1MM_EXCHANGE1", "op"}}),
                            Mode::Cw, "3520|0702||003|AL|LA1ABC||008|OP"},
                    Variant{"RegionInStateAndMyState",
                            record({{"CALL", "ES1ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "3.520"},
                                    {"MODE", "CW"},
                                    {"STATE", "HM"},
                                    {"MY_STATE", "UU"}}),
                            Mode::Cw, "3520|0702|||UU|ES1ABC|||HM"},
                    Variant{"UsbInSubmode",
                            record({{"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0902"},
                                    {"FREQ", "3.610"},
                                    {"MODE", "SSB"},
                                    {"SUBMODE", "USB"}}),
                            Mode::Phone, "3610|0902||||OH2ABC|||"},
                    Variant{"LsbAsMode",
                            record({{"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0902"},
                                    {"FREQ", "7.060"},
                                    {"MODE", "LSB"}}),
                            Mode::Phone, "7060|0902||||OH2ABC|||"},
                    Variant{"ValuesCountedInBytesWithMarkersInside",
                            record({{"COMMENT", "<EOR> \xC3\xA4 <CALL:2>XX"},
                                    {"CALL", "OH2ABC"},
                                    {"QSO_DATE", "20260111"},
                                    {"TIME_ON", "0702"},
                                    {"FREQ", "3.512"},
                                    {"MODE", "CW"}}),
                            Mode::Cw, "3512|0702||||OH2ABC|||"}),
    [](const testing::TestParamInfo<Variant>& param) { return std::string(param.param.name); });

TEST(AdifImport, TakesOneContestOfAYearsLogbookInTimeOrder) {
    std::string text = kHeader;
    // Everyday QSOs around the contest, the contest's QSOs out of order, one on 20 m and one
    // without a call.
    for (const char* day : {"20260105", "20260111", "20260320"}) {
        text += record({{"CALL", "DL1ABC"},
                        {"QSO_DATE", day},
                        {"TIME_ON", "1200"},
                        {"FREQ", "14.074"},
                        {"MODE", "FT8"}});
    }
    text += record({{"CALL", "OH2B"},
                    {"QSO_DATE", "20260111"},
                    {"TIME_ON", "0710"},
                    {"FREQ", "7.020"},
                    {"MODE", "CW"},
                    {"CONTEST_ID", "NRAU-BALTIC-CW"},
                    {"STATION_CALLSIGN", "OH1XYZ"},
                    {"OPERATOR", "OH1XYZ"}});
    text += record({{"CALL", "OH2A"},
                    {"QSO_DATE", "20260111"},
                    {"TIME_ON", "0640"},
                    {"FREQ", "3.520"},
                    {"MODE", "CW"},
                    {"CONTEST_ID", "nrau-baltic-cw"}});
    text += record({{"CALL", "OH2C"},
                    {"QSO_DATE", "20260111"},
                    {"TIME_ON", "0720"},
                    {"FREQ", "14.020"},
                    {"MODE", "CW"},
                    {"CONTEST_ID", "NRAU-BALTIC-CW"}});
    text += record({{"QSO_DATE", "20260111"},
                    {"TIME_ON", "0730"},
                    {"FREQ", "3.530"},
                    {"MODE", "CW"},
                    {"CONTEST_ID", "NRAU-BALTIC-CW"}});

    AdifRecords records = readAdifRecords(text, "year.adi");
    ASSERT_EQ(contestsOf(records).size(), 1U);
    EXPECT_EQ(contestsOf(records)[0].contest, 9);  // "NRAU CW"
    EXPECT_EQ(contestsOf(records)[0].qsos, 2);  // as many as the import takes
    const QsoChoice choice = choiceOf(9, Mode::Cw);
    ASSERT_EQ(daysOf(records, choice).size(), 1U);
    const ImportedLog log = takeQsos(records, choice);
    ASSERT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.rows[0][kColWorkedCall], "OH2A");
    EXPECT_EQ(log.rows[1][kColWorkedCall], "OH2B");
    EXPECT_EQ(log.date, "2026-01-11");
    EXPECT_EQ(log.stationCall, "OH1XYZ");
    EXPECT_EQ(log.operatorCall, "OH1XYZ");
    EXPECT_EQ(log.leftOut[static_cast<std::size_t>(LeftOutBy::OtherContest)], 3);
    EXPECT_EQ(log.leftOut[static_cast<std::size_t>(LeftOutBy::OtherBand)], 1);
    EXPECT_EQ(log.leftOut[static_cast<std::size_t>(LeftOutBy::NoCall)], 1);
    EXPECT_EQ(
        importSummary(log, records),
        (std::vector<std::string>{
            "2 QSOs of 7 records came onto the log sheet.", "Left out: 1 record without CALL.",
            "Left out: 3 records of another contest.", "Left out: 1 record on another band.",
            "2 QSOs came without a received exchange: none in SRX, SRX_STRING, "
            "APP_N1MM_EXCHANGE1, STATE or COMMENT."}));
}

// A record of a contest that is not the one imported is left out, whatever else the file holds
// and in whatever order: alone in a file, or beside records of the contest chosen.
TEST(AdifImport, LeavesOutRecordsOfAnotherContestInEveryFile) {
    const auto qso = [](const char* call, const char* contest) {
        return record({{"CALL", call},
                       {"QSO_DATE", "20260111"},
                       {"TIME_ON", "0700"},
                       {"FREQ", "3.620"},
                       {"MODE", "SSB"},
                       {"CONTEST_ID", contest}});
    };
    const std::string cqww = qso("DL1ABC", "CQ-WW-SSB");
    const std::string nrau = qso("OH2ABC", "NRAU-BALTIC-SSB");
    for (const std::string& text : {cqww, cqww + nrau, nrau + cqww}) {
        const ImportedLog log = importAll(text, Mode::Phone, nullptr, "NRAU SSB");
        for (const SheetRow& row : log.rows) {
            EXPECT_EQ(row[kColWorkedCall], "OH2ABC");
        }
        EXPECT_EQ(log.leftOut[static_cast<std::size_t>(LeftOutBy::OtherContest)], 1) << text;
    }
}

TEST(AdifImport, FrequenciesBecomeWholeKilohertzOnTheirSideOfEveryEdge) {
    const ContestRules& nrauCw = contestRules("NRAU CW", Mode::Cw);
    const ContestRules& nrauSsb = contestRules("NRAU SSB", Mode::Phone);
    const struct {
        const char* kHz;
        const ContestRules& rules;
        const char* whole;
        bool roundedDown;
    } cases[] = {
        {"3512", nrauCw, "3512", false},
        {"3512.49", nrauCw, "3512", false},
        {"3512.5", nrauCw, "3513", false},
        {"7109.5", nrauSsb, "7110", false},    // between two segments, outside both
        {"7100.5", nrauSsb, "7100", true},     // 7101 would leave the segment
        {"3509.5", nrauCw, "3509", true},      // 3510 would enter it
        {"7060.75", nrauCw, "7060", true},
        {"7300.5", contestRules("", Mode::Cw), "7300", true},  // the band's edge
        {"3499.5", contestRules("", Mode::Cw), "3499", true},
        {"", nrauCw, "", false},
    };
    for (const auto& c : cases) {
        const WholeKilohertz kHz = wholeKilohertz(c.kHz, c.rules);
        EXPECT_EQ(kHz.kHz, c.whole) << c.kHz;
        EXPECT_EQ(kHz.roundedDown, c.roundedDown) << c.kHz;
    }
}

TEST(AdifImport, NamesEachContestOfTheListThatRecordsCarry) {
    std::string text;
    for (const char* id :
         {"NRAU-BALTIC-SSB", "NRAU-CW", "KALAKUKKOKILPAILU CW", "CQ-WW-CW", "NRAU-BALTIC-CW"}) {
        text += record({{"CALL", "OH2A"},
                        {"QSO_DATE", "20260111"},
                        {"TIME_ON", "0700"},
                        {"FREQ", "3.620"},
                        {"MODE", std::string_view(id).ends_with("SSB") ? "SSB" : "CW"},
                        {"CONTEST_ID", id}});
    }
    // A contest is offered with the QSOs its import takes: none of an SSB contest in CW.
    text += record({{"CALL", "OH2B"},
                    {"QSO_DATE", "20260111"},
                    {"TIME_ON", "0701"},
                    {"FREQ", "3.620"},
                    {"MODE", "CW"},
                    {"CONTEST_ID", "NRAU-BALTIC-SSB"}});
    const AdifRecords records = readAdifRecords(text, "t.adi");
    const std::vector<ContestCount> contests = contestsOf(records);
    ASSERT_EQ(contests.size(), 3U);
    EXPECT_EQ(contests[0].contest, 7);
    EXPECT_EQ(contests[1].contest, 9);
    EXPECT_EQ(contests[1].qsos, 2);
    EXPECT_EQ(contests[2].contest, 10);
    EXPECT_EQ(contests[2].qsos, 1);
    EXPECT_EQ(contestOfId("SAINION-MUISTOKILPAILU"), 6);  // the entry ends in a blank
    EXPECT_EQ(contestOfId(" "), kNoContestId);
    EXPECT_EQ(contestOfId("CQ-WW-CW"), kUnknownContest);
}

TEST(AdifImport, WithoutContestIdTakesTheBandsModeAndDayChosen) {
    std::string text;
    const auto qso = [&](const char* date, const char* time, const char* freq, const char* mode) {
        text += record({{"CALL", "OH2A"},
                        {"QSO_DATE", date},
                        {"TIME_ON", time},
                        {"FREQ", freq},
                        {"MODE", mode}});
    };
    qso("20261004", "0700", "3.520", "CW");
    qso("20261004", "0701", "7.010", "CW");
    qso("20261004", "0702", "3.620", "SSB");
    qso("20261004", "0703", "10.110", "CW");
    qso("20261011", "0700", "3.530", "CW");

    AdifRecords records = readAdifRecords(text, "t.adi");
    EXPECT_TRUE(contestsOf(records).empty());
    QsoChoice choice = choiceOf(std::nullopt, Mode::Cw);
    const std::vector<DayCount> days = daysOf(records, choice);
    ASSERT_EQ(days.size(), 2U);
    EXPECT_EQ(days[0].day, (Date{2026, 10, 4}));
    EXPECT_EQ(days[0].qsos, 2);
    EXPECT_EQ(days[1].qsos, 1);
    choice.day = days[0].day;
    const ImportedLog log = takeQsos(records, choice);
    EXPECT_EQ(log.rows.size(), 2U);
    EXPECT_EQ(log.leftOut, (std::array<int, kLeftOutByCount>{0, 0, 1, 1, 1}));
}

TEST(AdifImport, RefusesAFileThatIsNoAdif) {
    for (const char* text : {"START-OF-LOG: 3.0\r\nQSO: 3512 CW 2026-01-11 0702 OH1XYZ\r\n", "",
                             "<html><body>a page</body></html>", "<CALL:6>OH2ABC",
                             "About ADIF: a header ends in <EOH>.", "<ADIF_VER:5>3.1.4"}) {
        try {
            readAdifRecords(text, "notes.txt");
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "'notes.txt' is not an ADIF file");
        }
    }
    // The export of an empty log is an ADIF file: a header of fields and no record.
    EXPECT_EQ(readAdifRecords("<ADIF_VER:5>3.1.4 <EOH>\n", "empty.adi").recordCount, 0);
}

// A record whose frequency, time or number cannot be read comes in with that cell empty, for the
// check to mark; one whose date cannot be read is dated as the record before it. Only a record cut
// off by the end of the file is left out.
TEST(AdifImport, ListsUnreadableValuesAndTakesWhatHasItsPlace) {
    const std::string good = record({{"CALL", "OH2A"},
                                     {"QSO_DATE", "20260111"},
                                     {"TIME_ON", "0700"},
                                     {"FREQ", "3.520"},
                                     {"MODE", "CW"},
                                     {"SRX_STRING", "5 UU"}});
    const std::string text =
        good +
        record({{"CALL", "OH2B"},
                {"QSO_DATE", "20260132"},
                {"TIME_ON", "2561"},
                {"FREQ", "3,520"},
                {"MODE", "CW"}}) +
        record({{"CALL", "OH2C"}, {"TIME_ON", "0700"}, {"MODE", "CW"}, {"SRX", "5a"}}) +
        record({{"CALL", "OH2E"},
                {"QSO_DATE", "20260111"},
                {"TIME_ON", "0761"},
                {"FREQ", "3.530"},
                {"MODE", "CW"},
                {"SRX", "0A5"},
                {"STATE", "KE"}}) +
        good + "<CALL:4>OH2D<FREQ:99999999999999999999>3.5";
    AdifRecords records;
    const ImportedLog log = importAll(text, Mode::Cw, &records);
    ASSERT_EQ(log.rows.size(), 5U);
    // Each in its place in the file, dated and timed as the record before it.
    EXPECT_EQ(cellsOf(log.rows[1]), "|||||OH2B|||");
    EXPECT_EQ(cellsOf(log.rows[2]), "|0700||||OH2C|||");
    EXPECT_EQ(cellsOf(log.rows[3]), "3530|||||OH2E|||KE");
    EXPECT_EQ(log.date, "2026-01-11");
    EXPECT_EQ(importSummary(log, records),
              (std::vector<std::string>{
                  "5 QSOs of 5 records came onto the log sheet.",
                  "2 QSOs came without a received exchange: none in SRX, SRX_STRING, "
                  "APP_N1MM_EXCHANGE1, STATE or COMMENT.",
                  "Left out, as a value could not be read:",
                  "record 6: the length of <FREQ> runs past the end of the file",
                  "Taken with the cell left empty, as a value could not be read:",
                  "record 2 (OH2B): QSO_DATE '20260132' is not a date",
                  "record 2 (OH2B): FREQ '3,520' is not a frequency in MHz",
                  "record 2 (OH2B): TIME_ON '2561' is not a time",
                  "record 3 (OH2C): no QSO_DATE", "record 3 (OH2C): no FREQ or BAND",
                  "record 3 (OH2C): SRX '5a' is not a number",
                  "record 4 (OH2E): TIME_ON '0761' is not a time",
                  "record 4 (OH2E): SRX '0A5' is not a number"}));

    // A file whose first records have no date takes the first date it has; one without any
    // date leaves the log's date as it is.
    const std::string undated = record({{"CALL", "OH2F"}, {"FREQ", "3.520"}, {"MODE", "CW"}});
    EXPECT_EQ(importAll(undated + good, Mode::Cw).date, "2026-01-11");
    const ImportedLog none = importAll(undated, Mode::Cw);
    EXPECT_EQ(none.rows.size(), 1U);
    EXPECT_EQ(none.date, "");
}

TEST(AdifImport, MegahertzBecomeTheKilohertzOfTheFrequencyCell) {
    EXPECT_EQ(kilohertzOfMegahertz("3.512"), "3512");
    EXPECT_EQ(kilohertzOfMegahertz("3.5"), "3500");
    EXPECT_EQ(kilohertzOfMegahertz("07.01050"), "7010.5");
    EXPECT_EQ(kilohertzOfMegahertz(".5"), "500");
    EXPECT_EQ(kilohertzOfMegahertz("0.0"), "0");
    EXPECT_EQ(kilohertzOfMegahertz("3.512.1"), std::nullopt);
    EXPECT_EQ(kilohertzOfMegahertz("-3.5"), std::nullopt);
    EXPECT_EQ(kilohertzOfMegahertz("."), std::nullopt);
}

// Export ADIF then Import ADIF gives back the sheet, for every field that ADIF carries.
TEST(AdifImport, GivesBackTheSheetTheExportWrote) {
    LogSheet sheet;
    const std::vector<std::array<const char*, 9>> rows = {
        {"3512", "2358", "599", "001", "PP", "OH2ABC", "599", "005", "UU"},
        {"7010.5", "2359", "579", "002", "PP", "SM5ABC/P", "589", "123", "VN"},
        {"3520", "0001", "599", "003", "PP", "LA1ABC", "599", "1000", "OP"},
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            sheet.setCell(column, static_cast<int>(row),
                          rows[row][static_cast<std::size_t>(column - 1)]);
        }
    }
    sheet.setRowCount(4);
    const StationSetup station{.contest = "NRAU CW",
                               .mode = "CW",
                               .callsign = "OH1XYZ",
                               .operators = "OH1XYZ",
                               .date = "2026-01-10"};
    const AdifLog adif = buildAdifLog(station, sheet, std::chrono::system_clock::now(), "1");

    AdifRecords records = readAdifRecords(joinLines(adif.lines), "back.adi");
    ASSERT_EQ(contestsOf(records).size(), 1U);
    EXPECT_EQ(contestsOf(records)[0].contest, 9);
    // The log runs past midnight: both days are the contest's.
    const ImportedLog log = takeQsos(records, choiceOf(9, Mode::Cw));
    ASSERT_EQ(log.rows.size(), rows.size());
    sheet.setCell(kColFrequency, 1, "7011");  // in whole kHz, as the QSO line holds it
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(cellsOf(log.rows[row]), cellsOf(sheet.rowCells(static_cast<int>(row))));
    }
    EXPECT_EQ(log.date, station.date);
    EXPECT_EQ(log.stationCall, "OH1XYZ");
    EXPECT_EQ(log.operatorCall, "OH1XYZ");
}

TEST(AdifImport, PutsTheQsosOnTheSheetAsOneStepThatUndoTakesBack) {
    LogSheet sheet;
    for (int row = 0; row < 4; ++row) {
        sheet.setCell(kColFrequency, row, "3510");
        sheet.setCell(kColWorkedCall, row, "OLD" + std::to_string(row));
    }
    sheet.setRowCount(5);
    SheetEdits edits(sheet);
    Cursor cursor{6, 4};
    SheetRow imported;
    imported.set(kColFrequency, "7010");
    imported.set(kColWorkedCall, "OH2A");
    edits.apply(cursor, [&](LogSheet& s, Cursor& c) { writeQsos(s, c, {imported, imported}); });

    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(cursor, (Cursor{6, 2}));
    EXPECT_EQ(cellsOf(sheet.rowCells(1)), "7010|||||OH2A|||");
    EXPECT_EQ(cellsOf(sheet.rowCells(3)), "||||||||");  // beyond the row count, emptied too
    EXPECT_EQ(edits.undoCount(), 1U);
    edits.undo();
    EXPECT_EQ(sheet.rowCount(), 5);
    EXPECT_EQ(cellsOf(sheet.rowCells(3)), "3510|||||OLD3|||");
}

}  // namespace
}  // namespace kobalog
