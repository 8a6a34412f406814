/*
 * Checks the ADIF export by building logs from small sheets and comparing what comes out. Most log
 * tests take the same path: a sheet is filled row by row, buildAdifLog turns it into lines and a
 * list of fields left out, and a strict ADI reader parses the joined lines again. One test
 * compares the raw lines instead, so that tag spelling, lengths and spacing are fixed as well. The
 * later tests call the frequency, band, summary and file name functions directly. The locale test
 * changes global state and has to put it back before its first assertion.
 */
#include "formats/adif.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <utility>
#include <vector>

#include "adi_reader.h"
#include "formats/cabrillo.h"
#include "sheet/log_sheet.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

using namespace std::chrono;
using FieldList = std::vector<std::pair<std::string, std::string>>;

// A fixed moment keeps the header the same on every run: it is written as "20261215 100405" in
// CREATED_TIMESTAMP.
const system_clock::time_point kCreated =
    sys_days{year{2026} / 12 / 15} + hours{10} + minutes{4} + seconds{5};

// Columns 1 to 9 of one row.
using Cells = std::array<const char*, 9>;

// In column order: frequency in kHz, time, sent report, number and region, worked callsign, then
// received report, number and region. The record tests show the mapping, for example 3512 becoming
// FREQ 3.512 and the two numbers becoming STX and SRX.
constexpr Cells kNrauQso = {"3512", "0702", "599", "001", "PP", "OH2ABC", "599", "005", "UU"};

// The callsign is fixed, so each record expects STATION_CALLSIGN N0CALL whatever the contest or
// operators are. Tests that pass no date get 2017-09-17 as the day of the first QSO.
StationSetup station(const std::string& contest, const std::string& operators,
                     const std::string& mode = "CW", const std::string& date = "2017-09-17") {
    return {.contest = contest,
            .mode = mode,
            .callsign = "N0CALL",
            .operators = operators,
            .date = date};
}

// Column 0, the number column, is not touched; that is why the array index is one less than the
// column.
void putRow(LogSheet& sheet, int row, const Cells& cells) {
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        sheet.setCell(column, row, cells[static_cast<std::size_t>(column - 1)]);
    }
    // The count grows to take in this row and never shrinks, so rows may be put in any order.
    // Putting row 4 in a sheet of two rows gives a count of 5.
    sheet.setRowCount(std::max(sheet.rowCount(), row + 1));
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot stand in a function
// that returns one. After a parse error the caller gets an empty file, and its own check of the
// record count then stops the test before records[0] is read.
adi::File readBack(const AdifLog& log) {
    const std::string text = joinLines(log.lines);
    adi::StrictReader reader(text);
    const std::optional<adi::File> file = reader.read();
    EXPECT_TRUE(file.has_value()) << reader.error();
    return file.value_or(adi::File{});
}

// Plain pairs let one vector comparison check names, values and order together, and a surplus or
// missing field fails it too.
FieldList fieldList(const adi::Fields& fields) {
    FieldList list;
    for (const adi::Field& field : fields) {
        list.emplace_back(field.name, field.value);
    }
    return list;
}

// Fixes the exact text, which a parser would partly hide. The number in a tag is the length of the
// value, blanks included: "001 PP" gives 6, and "NRAU CW" is written under its longer name
// NRAU-BALTIC-CW, which gives 14.
TEST(AdifLog, WritesTheHeaderAndOneRecordInAdiForm) {
    LogSheet sheet;
    putRow(sheet, 0, kNrauQso);
    const AdifLog log = buildAdifLog(station("NRAU CW", "N0CALL"), sheet, kCreated, "0.75");
    const std::vector<std::string> expected = {
        "Kobalog ADIF export",
        "<ADIF_VER:5>3.1.4",
        "<PROGRAMID:7>Kobalog",
        "<PROGRAMVERSION:4>0.75",
        "<CREATED_TIMESTAMP:15>20261215 100405",
        "<EOH>",
        "<CALL:6>OH2ABC <QSO_DATE:8>20170917 <TIME_ON:4>0702 <FREQ:5>3.512 <BAND:3>80m "
        "<MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599 <STX:3>001 <SRX:3>005 <STX_STRING:6>001 PP "
        "<SRX_STRING:6>005 UU <STATION_CALLSIGN:6>N0CALL <OPERATOR:6>N0CALL "
        "<CONTEST_ID:14>NRAU-BALTIC-CW <EOR>",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(log.recordCount, 1);
    EXPECT_TRUE(log.leftOut.empty());
}

// One sheet row with its station data, and what the export makes of it. Both lists are compared in
// order, so a new case has to name the dropped fields in the order in which the export reports
// them.
struct RecordCase {
    const char* name;
    Cells cells;
    const char* contest;
    const char* operators;
    const char* mode;
    const char* date;
    FieldList fields;
    std::vector<std::pair<std::string, LeftOutReason>> leftOut;
};

// GoogleTest finds this overload through the namespace of the type and prints the case name in
// messages, in place of a dump of the struct's bytes.
void PrintTo(const RecordCase& recordCase, std::ostream* out) {
    *out << recordCase.name;
}

class AdifRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(AdifRecordTest, GivesTheFieldsOfTheRow) {
    const RecordCase& c = GetParam();
    LogSheet sheet;
    putRow(sheet, 0, c.cells);
    const AdifLog log =
        buildAdifLog(station(c.contest, c.operators, c.mode, c.date), sheet, kCreated, "0.75");
    const adi::File file = readBack(log);
    // Has to be an ASSERT, since the next line indexes the first record.
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(fieldList(file.records[0]), c.fields);
    // The row is checked apart and dropped here, because it is 0 in each case and would only
    // lengthen the table.
    std::vector<std::pair<std::string, LeftOutReason>> leftOut;
    for (const LeftOutField& field : log.leftOut) {
        EXPECT_EQ(field.row, 0);
        leftOut.emplace_back(field.field, field.reason);
    }
    EXPECT_EQ(leftOut, c.leftOut);
}

constexpr auto kNotAscii = LeftOutReason::kNotAscii;
constexpr auto kInvalid = LeftOutReason::kInvalid;

// An absent value and a wrong one differ: an empty date or contest is skipped silently, while
// 2017-02-30 is listed as invalid. A bad frequency such as 35x2 lists FREQ but not BAND; 2500 is a
// good frequency in no band, so FREQ stays and BAND is listed. Serials with letters lose STX or
// SRX but survive in the string fields, as "A1 PP" does. The lambda turns the case names into test
// names, so they have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdifRecordTest,
    testing::Values(
        RecordCase{"phone_on_40m_with_two_operators",
                   {"7012", "0930", "59", "012", "PP", "SM5XYZ", "57", "044", "AB"},
                   "NRAU SSB ",
                   "N0CALL OH2XX",
                   "PH",
                   "2018-01-14",
                   {{"CALL", "SM5XYZ"},
                    {"QSO_DATE", "20180114"},
                    {"TIME_ON", "0930"},
                    {"FREQ", "7.012"},
                    {"BAND", "40m"},
                    {"MODE", "SSB"},
                    {"RST_SENT", "59"},
                    {"RST_RCVD", "57"},
                    {"STX", "012"},
                    {"SRX", "044"},
                    {"STX_STRING", "012 PP"},
                    {"SRX_STRING", "044 AB"},
                    {"STATION_CALLSIGN", "N0CALL"},
                    {"CONTEST_ID", "NRAU-BALTIC-SSB"}},
                   {{"OPERATOR", kInvalid}}},
        RecordCase{"finnish_contest_keeps_its_name_and_blanks_are_trimmed",
                   {" 3530 ", "1805", "599", "7", " KE", " OH1AA ", "599", "12", "UU"},
                   "CCF-JOULU-SPRINT CW",
                   "",
                   "CW",
                   "2017-12-26",
                   {{"CALL", "OH1AA"},
                    {"QSO_DATE", "20171226"},
                    {"TIME_ON", "1805"},
                    {"FREQ", "3.530"},
                    {"BAND", "80m"},
                    {"MODE", "CW"},
                    {"RST_SENT", "599"},
                    {"RST_RCVD", "599"},
                    {"STX", "7"},
                    {"SRX", "12"},
                    {"STX_STRING", "7 KE"},
                    {"SRX_STRING", "12 UU"},
                    {"STATION_CALLSIGN", "N0CALL"},
                    {"CONTEST_ID", "CCF-JOULU-SPRINT CW"}},
                   {}},
        RecordCase{"non_ascii_contest_is_left_out",
                   {"3512", "0702", "599", "001", "PP", "OH2ABC", "599", "005", "UU"},
                   "KUUTOSTEN-KUUDENNEN-P\xC4IV\xC4N-CUP CW",
                   "N0CALL",
                   "CW",
                   "2017-09-17",
                   {{"CALL", "OH2ABC"},
                    {"QSO_DATE", "20170917"},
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
                    {"STATION_CALLSIGN", "N0CALL"},
                    {"OPERATOR", "N0CALL"}},
                   {{"CONTEST_ID", kNotAscii}}},
        RecordCase{"fractions_of_a_kilohertz_and_letters_in_the_serials",
                   {"3512,5", "0702", "599", "A1", "PP", "OH2ABC", "599", "0A5", "UU"},
                   "NRAU CW",
                   "OH2XX,N0CALL",
                   "CW",
                   "2017-09-17",
                   {{"CALL", "OH2ABC"},
                    {"QSO_DATE", "20170917"},
                    {"TIME_ON", "0702"},
                    {"FREQ", "3.5125"},
                    {"BAND", "80m"},
                    {"MODE", "CW"},
                    {"RST_SENT", "599"},
                    {"RST_RCVD", "599"},
                    {"STX_STRING", "A1 PP"},
                    {"SRX_STRING", "0A5 UU"},
                    {"STATION_CALLSIGN", "N0CALL"},
                    {"CONTEST_ID", "NRAU-BALTIC-CW"}},
                   // Every field dropped is listed: the numbers, and the operators of a
                   // multi-op log, which OPERATOR cannot hold.
                   {{"STX", kInvalid}, {"SRX", kInvalid}, {"OPERATOR", kInvalid}}},
        RecordCase{
            "values_not_of_their_type_are_left_out",
            {"35x2", "2460", "", "", "", "OH2ABC", "", "", ""},
            "NRAU CW",
            "",
            "RTTY",
            "2017-02-30",
            {{"CALL", "OH2ABC"}, {"STATION_CALLSIGN", "N0CALL"}, {"CONTEST_ID", "NRAU-BALTIC-CW"}},
            {{"QSO_DATE", kInvalid},
             {"TIME_ON", kInvalid},
             {"FREQ", kInvalid},
             {"MODE", kInvalid}}},
        RecordCase{
            "a_frequency_outside_the_bands_has_no_band",
            {"2500", "", "", "", "", "OH2ABC", "", "", ""},
            "",
            "",
            "CW",
            "",
            {{"CALL", "OH2ABC"}, {"FREQ", "2.500"}, {"MODE", "CW"}, {"STATION_CALLSIGN", "N0CALL"}},
            {{"BAND", kInvalid}}}),
    [](const testing::TestParamInfo<RecordCase>& param) { return std::string(param.param.name); });

// Ties the two exports together: a row that gives no Cabrillo QSO line gives no ADIF record
// either. Rows 1 and 3 drop out, leaving 0, 2 and 4.
TEST(AdifLog, HoldsTheRowsOfTheCabrilloLogInTheirOrder) {
    LogSheet sheet;
    putRow(sheet, 0, kNrauQso);
    putRow(sheet, 1, {"3520", "0710", "599", "002", "PP", " ", "599", "", ""});  // no callsign
    putRow(sheet, 2, {"3530", "0711", "599", "003", "PP", "OH1AA", "599", "017", "KE"});
    putRow(sheet, 3,
           {"", "0712", "599", "004", "PP", "OH3BB", "599", "018", "PS"});  // no frequency
    putRow(sheet, 4, {"7010", "0715", "599", "005", "PP", "OH2ABC", "599", "021", "UU"});
    sheet.setCell(kColNumber, 1, "keep");

    const AdifLog log = buildAdifLog(station("NRAU CW", ""), sheet, kCreated, "0.75");
    const BuiltLog cabrillo = buildCabrilloLog(station("NRAU CW", ""), sheet);
    const adi::File file = readBack(log);
    ASSERT_EQ(file.records.size(), cabrillo.qsoRows.size());
    // The literal count guards against both exports going wrong in the same way, which the
    // comparison above would not notice.
    EXPECT_EQ(log.recordCount, 3);
    // Each row has its own time, so the times show which rows were kept and in which order.
    const std::vector<std::string> times = {"0702", "0711", "0715"};
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(adi::valueOf(file.records[i], "TIME_ON"), times[i]);
    }
    EXPECT_EQ(sheet.cell(kColNumber, 1), "keep");  // the export leaves the sheet alone
}

// The clock goes from 2350 back to 0005, so the last QSO is dated one day after the station's
// date, 20170918.
TEST(AdifLog, LeavesOutAQsoWithoutAnAsciiCallAndDatesQsosPastMidnight) {
    LogSheet sheet;
    putRow(sheet, 0, {"3512", "2350", "599", "001", "PP", "OH2ABC", "599", "005", "UU"});
    // The escape gives a single byte above the ASCII range. It ends at C4 because Z is no
    // hexadecimal digit; a letter from A to F in that place would be read as part of the escape.
    putRow(sheet, 1, {"3512", "2359", "599", "002", "PP", "OH2\xC4Z", "599", "006", "UU"});
    putRow(sheet, 2, {"3512", "0005", "599", "003", "PP", "OH1AA", "599", "007", "KE"});
    const AdifLog log = buildAdifLog(station("NRAU CW", ""), sheet, kCreated, "0.75");
    const adi::File file = readBack(log);
    ASSERT_EQ(file.records.size(), 2u);
    EXPECT_EQ(log.recordCount, 2);
    EXPECT_EQ(adi::valueOf(file.records[0], "CALL"), "OH2ABC");
    EXPECT_EQ(adi::valueOf(file.records[0], "QSO_DATE"), "20170917");
    EXPECT_EQ(adi::valueOf(file.records[1], "CALL"), "OH1AA");
    EXPECT_EQ(adi::valueOf(file.records[1], "QSO_DATE"), "20170918");
    // A callsign that cannot be written costs the whole record, reported once under the name "QSO"
    // and not field by field. The row is the sheet row counted from 0, so 1 here appears as #2 in
    // the summary.
    EXPECT_EQ(log.leftOut, (std::vector<LeftOutField>{{1, "QSO", LeftOutReason::kNotAscii}}));
    EXPECT_EQ(leftOutSummary(sheet, log.leftOut, log.recordCount),
              std::vector<std::string>{"QSO (callsign not ASCII): row #2 OH2\xC4Z 2359"});
}

// Default station data and no rows still give a readable file, whose last line is the end of the
// header.
TEST(AdifLog, AnEmptySheetGivesTheHeaderAlone) {
    const AdifLog log = buildAdifLog({}, LogSheet(), kCreated, "0.75");
    const adi::File file = readBack(log);
    EXPECT_TRUE(file.records.empty());
    EXPECT_EQ(adi::valueOf(file.header, "PROGRAMID"), "Kobalog");
    EXPECT_EQ(log.lines.back(), "<EOH>");
}

// A locale whose decimal point is a comma, as in Finland or Germany.
struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit '3': groups of three digits. A stream using
    // this locale would write 1234 as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

TEST(AdifLog, WritesFrequenciesWithAPointInACommaLocale) {
    // The new locale takes ownership of the facet and deletes it with its last user. It has no
    // name, so its effect on the C locale is not defined by the standard, and the C locale is set
    // separately below.
    const std::locale previousGlobal =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    // Copied into a string because a later setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // The C locale functions too, where the machine has such a locale.
    const bool cCommaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                              std::setlocale(LC_ALL, "fi_FI.UTF-8") != nullptr;

    LogSheet sheet;
    // The fraction would show a decimal comma and the four-digit serial a thousands separator, if
    // the export formatted either by the locale.
    putRow(sheet, 0, {"3512.5", "0702", "599", "1234", "PP", "OH2ABC", "599", "005", "UU"});
    const AdifLog log = buildAdifLog(station("NRAU CW", ""), sheet, kCreated, "0.75");

    // Restored before any assertion, as a failing ASSERT leaves the test at once and later tests
    // would run with the comma locale. The C locale comes second because setting a named C++
    // global locale changes it too.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previousC.c_str());
    const adi::File file = readBack(log);
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(adi::valueOf(file.records[0], "FREQ"), "3.5125");
    EXPECT_EQ(adi::valueOf(file.records[0], "STX"), "1234");
    // Six header lines come first, so index 6 is the first record.
    EXPECT_NE(log.lines[6].find("<FREQ:6>3.5125 "), std::string::npos) << log.lines[6];
    if (!cCommaLocale) {
        GTEST_LOG_(INFO) << "no de_DE or fi_FI C locale here; checked with the C++ locale only";
    }
}

// The point moves three places to the left: 5 is padded to 0.005, and 7000 keeps its zeros as
// 7.000. Beyond the kilohertz digits trailing zeros go, so 14012.50 gives 14.0125. Text that is no
// plain decimal number, such as a sign, an exponent, an inner blank or a leading point, gives an
// empty string.
TEST(AdifFrequency, IsMegahertzWithAtLeastTheKilohertzDigits) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"3512", "3.512"}, {"7000", "7.000"}, {"03512", "3.512"}, {"14012.50", "14.0125"},
        {"500", "0.500"},  {"5", "0.005"},    {"0", "0.000"},     {"3512.", "3.512"},
        {"", ""},          {"3512.5.1", ""},  {"-3512", ""},      {"3 512", ""},
        {".5", ""},        {"1e3", ""},
    };
    for (const auto& [cell, expected] : cases) {
        EXPECT_EQ(frequencyInMegahertz(cell), expected) << cell;
    }
}

// Both edges belong to the band: 4000 is still 80m, 4000.1 is not. A number outside the bands and
// text that is no number both give an empty name.
TEST(AdifFrequency, NamesTheBandWithItsLimitsIncluded) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"3500", "80m"},  {"4000", "80m"},  {"4000.1", ""},     {"3499.9", ""},
        {"7000", "40m"},  {"7300", "40m"},  {"7012", "40m"},    {"14012", "20m"},
        {"1830", "160m"}, {"144300", "2m"}, {"9999999999", ""}, {"x", ""},
    };
    for (const auto& [cell, expected] : cases) {
        EXPECT_EQ(bandOfFrequency(cell), expected) << cell;
    }
}

// The lines come in the order in which each field first appears. CONTEST_ID is missing in 12 of 12
// records and so becomes "every QSO"; TIME_ON is missing in 11, of which eight are named and 3
// counted.
TEST(AdifLeftOut, SummarisesByFieldAndKeepsManyRowsShort) {
    std::vector<LeftOutField> leftOut;
    LogSheet sheet;  // rows named by their place, counted from 1, as the "#" column shows them
    for (int row = 0; row < 12; ++row) {
        leftOut.push_back({row, "CONTEST_ID", LeftOutReason::kNotAscii});
        // In these rows CALL is added before TIME_ON, yet its line comes later, because TIME_ON
        // was already seen in row 1.
        if (row == 3 || row == 7) {
            leftOut.push_back({row, "CALL", LeftOutReason::kNotAscii});
        }
        if (row >= 1) {
            leftOut.push_back({row, "TIME_ON", LeftOutReason::kInvalid});
        }
    }
    leftOut.push_back({5, "BAND", LeftOutReason::kInvalid});
    const std::vector<std::string> expected = {
        "CONTEST_ID (not ASCII): every QSO",
        "TIME_ON (not a valid value): rows #2, #3, #4, #5, #6, #7, #8, #9 and 3 more",
        "CALL (not ASCII): rows #4, #8",
        "BAND (outside the amateur bands): row #6",
    };
    EXPECT_EQ(leftOutSummary(sheet, leftOut, 12), expected);
    EXPECT_TRUE(leftOutSummary(sheet, {}, 12).empty());
}

// Both kinds of slash become a hyphen, so a callsign like OH2ABC/P cannot turn into a folder. An
// ending of .log is replaced; a name without it just gets .adi added.
TEST(AdifFileName, ProposesTheLogNameWithAdiAndNoFolder) {
    EXPECT_EQ(adifFileName("N0CALL_CW.log"), "N0CALL_CW.adi");
    EXPECT_EQ(adifFileName("_SSB.log"), "_SSB.adi");
    EXPECT_EQ(adifFileName("OH2ABC/P_CW.log"), "OH2ABC-P_CW.adi");
    EXPECT_EQ(adifFileName("..\\x"), "..-x.adi");
}

}  // namespace
}  // namespace kobalog
