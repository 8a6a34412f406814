/*
 * Checks both directions of the Cabrillo format: writing header and QSO lines from station data
 * and a sheet, and reading lines back into fields. The first tests fix the written text exactly,
 * and later ones build on that by comparing whole logs with the line functions or by feeding
 * written lines to the parser. Dates get tests of their own, since a QSO line carries a date that
 * the sheet does not hold and that has to be worked out from the order of the times. The rest
 * covers tag lookup, QSO lines laid out by other programs, and damaged or foreign files.
 */
#include "formats/cabrillo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contest/contests.h"
#include "formats/categories.h"
#include "text/text.h"
#include "text/text_file.h"

namespace kobalog {
namespace {

using Lines = std::vector<std::string>;
// Columns 1 to 9 of a row, in column order.
using RowCells = std::array<std::string, 9>;

// Leaves the row count alone. A single line can be written from the sheet without it, but a test
// that builds a whole log also has to call setRowCount, or the builder sees no rows.
void setRow(LogSheet& sheet, int row, const RowCells& cells) {
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        sheet.setCell(column, row, cells[static_cast<std::size_t>(column - 1)]);
    }
}

// Columns 1 to 9 of a parsed QSO or of the fields of one line.
template <typename Cells>
RowCells rowOf(const Cells& cells) {
    // The source is indexed by sheet column, with the number column at 0, while the result starts
    // at the frequency; hence the shift by one. The explicit conversion lets the source hold
    // strings or views.
    RowCells row;
    for (int column = kColFrequency; column < kColumnCount; ++column) {
        row[static_cast<std::size_t>(column - 1)] =
            std::string(cells[static_cast<std::size_t>(column)]);
    }
    return row;
}

// What a written row should look like after reading: blanks around a cell cannot be told from the
// padding of its field, so they are lost.
RowCells trimmed(const RowCells& cells) {
    RowCells result;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        result[i] = trim(cells[i]);
    }
    return result;
}

// The text after "QSO:" of a line, as the loader hands it over.
std::string_view afterQsoTag(std::string_view line) {
    // The line has to begin with the tag, without blanks before it. The result is a view into the
    // caller's text, so that text has to outlive it.
    return line.substr(4);
}

// Members not named here keep their defaults, so the header built from it has an empty contest,
// name and category.
const StationSetup kExampleContext{.mode = "CW", .callsign = "N0CALL", .date = "2017-09-17"};

// Shows the column layout: the frequency is set to the right in five characters, callsigns to the
// left in twelve, serial numbers to the right in five and regions to the right in four, with one
// blank between fields.
TEST(CabrilloQsoLine, WritesTheExampleLineByteForByte) {
    LogSheet sheet;
    setRow(sheet, 0, {"3512", "0702", "599", "001", "PP", "NOCALL", "599", "005", "UU"});
    EXPECT_EQ(qsoLine(kExampleContext, sheet, 0),
              "QSO:  3512 CW 2017-09-17 0702 N0CALL       599   001   PP NOCALL       599   005"
              "   UU");
}

TEST(CabrilloQsoLine, WritesLongTextsWholeAndCellsUntrimmed) {
    LogSheet sheet;
    // Text wider than its field is not cut but pushes the rest of the line to the right. The
    // six-digit frequency takes up the blank that stands before 3512, and the 13-character
    // callsign moves its report one place on.
    setRow(sheet, 0, {"144300", "0702", "599", "001", "PP", "OH1ABCDEFGHIJ", "599", "12345", "UU"});
    EXPECT_EQ(qsoLine(kExampleContext, sheet, 0),
              "QSO: 144300 CW 2017-09-17 0702 N0CALL       599   001   PP OH1ABCDEFGHIJ 599 12345"
              "   UU");
    // Empty cells become blanks of their field width; blanks in cells are kept.
    setRow(sheet, 1, {"7010", "", "", "", "", " OH2BB", "", "", ""});
    // Date, own callsign and the empty cells are all written as blanks, so the worked callsign
    // stays in its column. Its leading blank comes from the cell.
    EXPECT_EQ(qsoLine({.mode = "PH"}, sheet, 1),
              "QSO:  7010 PH                                             "
              " OH2BB                     ");
}

// Three ADDRESS and four SOAPBOX lines are written even when there is nothing to put in them,
// which keeps the length at sixteen. OPERATORS is the one tag here without a blank after its
// colon.
TEST(CabrilloHeader, WritesSixteenLinesForEmptyStationData) {
    EXPECT_EQ(cabrilloHeader(StationSetup{}),
              (Lines{"START-OF-LOG: 3.0", "CONTEST: ", "CALLSIGN: ", "CATEGORY-OPERATOR: ",
                     "CATEGORY-POWER: ", "OPERATORS:", "NAME: ", "ADDRESS: ", "ADDRESS: ",
                     "ADDRESS: ", "CREATED-BY: Kobalog V0.01",
                     "EMAIL: ", "SOAPBOX: ", "SOAPBOX: ", "SOAPBOX: ", "SOAPBOX: "}));
}

TEST(CabrilloHeader, WritesTheStationDataAsTheControlsHoldIt) {
    StationSetup station;
    station.contest = "NRAU SSB ";
    station.callsign = "OH8XYZ";
    // One category text feeds several lines: SINGLE-OP as the operator, LOW as the power, and
    // NOVICE-TECH as an additional overlay line.
    station.category = "SINGLE-OP NOVICE-TECH";
    station.operators = "OH8XYZ OH8ABC";
    station.name = "Matti Meik\xE4l\xE4inen";
    station.address = {"Kotikatu 1", "90100 Oulu", "Finland"};
    station.email = "oh8xyz@example.org";
    // After wrapping there are five lines, but the header has room for four, so "fourth" is not
    // written. The trailing blank of the contest name, in contrast, is kept.
    station.soapbox =
        "First line\nA long paragraph that the memo wraps at its width for sure\nthird\n"
        "fourth";
    EXPECT_EQ(cabrilloHeader(station),
              (Lines{"START-OF-LOG: 3.0", "CONTEST: NRAU SSB ", "CALLSIGN: OH8XYZ",
                     "CATEGORY-OPERATOR: SINGLE-OP", "CATEGORY-POWER: LOW",
                     "CATEGORY-OVERLAY: NOVICE-TECH", "OPERATORS:OH8XYZ OH8ABC",
                     "NAME: Matti Meik\xE4l\xE4inen", "ADDRESS: Kotikatu 1", "ADDRESS: 90100 Oulu",
                     "ADDRESS: Finland", "CREATED-BY: Kobalog V0.01", "EMAIL: oh8xyz@example.org",
                     "SOAPBOX: First line", "SOAPBOX: A long paragraph that the memo wraps",
                     "SOAPBOX: at its width for sure", "SOAPBOX: third"}));
}

// Every category writes a header that a Cabrillo 3.0 parser reads (CATEGORY-POWER is HIGH, LOW
// or QRP), and a saved log selects the same category again; the older NOVICE-TECH power still
// reads back.
TEST(CabrilloHeader, EveryCategoryWritesAValidPowerAndReadsBack) {
    // The table index is also the category number that the parser returns, so a change in the
    // order of kCategories shows up here, as does a category that does not survive being written
    // and read.
    for (int entry = 0; entry < kCategoryCount; ++entry) {
        StationSetup station;
        station.category = kCategories[static_cast<std::size_t>(entry)];
        SCOPED_TRACE(station.category);
        const Lines header = cabrilloHeader(station);
        std::string power;
        int overlays = 0;
        for (const std::string& line : header) {
            if (line.starts_with("CATEGORY-POWER: ")) {
                // Skips the 16 characters of the tag and its blank. Without such a line the text
                // stays empty and the check of the three powers fails.
                power = line.substr(16);
            }
            overlays += line.starts_with("CATEGORY-OVERLAY: ") ? 1 : 0;
        }
        EXPECT_TRUE(power == "HIGH" || power == "LOW" || power == "QRP") << power;
        // Only NOVICE-TECH needs an overlay; the other categories write what they always did.
        EXPECT_EQ(overlays, entry == 3 ? 1 : 0);
        // The overlay line is an addition to the sixteen fixed lines and does not replace one.
        EXPECT_EQ(header.size(), entry == 3 ? 17u : 16u);
        EXPECT_EQ(parseCabrilloLog(header).category, entry);
    }
    const Lines older = {"START-OF-LOG: 3.0", "CATEGORY-OPERATOR: SINGLE-OP",
                         "CATEGORY-POWER: NOVICE-TECH"};
    // There is no overlay line in this log, so the power text alone has to lead to category 3.
    EXPECT_EQ(parseCabrilloLog(older).category, 3);
}

// Breaks fall between words: at width 10, "aaa bbb" has 7 characters and " ccc" would make 11. A
// word longer than the width stays whole on its own line. The blanks at a break are dropped, while
// trailing blanks that still fit are kept. A newline at the end opens one more, empty, line.
TEST(CabrilloSoapbox, WrapsParagraphsAtTheWidth) {
    struct Case {
        const char* text;
        std::size_t width;
        Lines lines;
    };
    const Case cases[] = {
        {"", 40, {""}},
        {"one\ntwo", 40, {"one", "two"}},
        {"one\n", 40, {"one", ""}},
        {"\n\n", 40, {"", "", ""}},
        {"aaa bbb ccc ddd", 10, {"aaa bbb", "ccc ddd"}},
        {"abcdefghijkl", 5, {"abcdefghijkl"}},
        {"ab abcdefgh", 5, {"ab", "abcdefgh"}},
        {"abcdefghijkl mn", 5, {"abcdefghijkl", "mn"}},
        {"aaaaaaaaaa   bbb", 10, {"aaaaaaaaaa", "bbb"}},
        {"abc  ", 10, {"abc  "}},
        {"abc            ", 10, {"abc"}},
    };
    for (const Case& c : cases) {
        // Names the text in a failure message, since the loop runs all cases in one test.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(soapboxLines(c.text, c.width), c.lines);
    }
}

// A row is written when it has both a frequency and a worked callsign, and cells holding just
// blanks count as empty. Row 2 has nothing but these two and is written; rows 1 and 3 each lack
// one of them.
TEST(CabrilloBuilder, WritesOneLinePerCompleteRow) {
    LogSheet sheet;
    // Rows 4 and 5 are within the count but never filled, so they also check that empty rows are
    // passed over.
    sheet.setRowCount(6);
    setRow(sheet, 0, {"3512", "0702", "599", "001", "PP", "OH2BB", "599", "005", "UU"});
    setRow(sheet, 1, {"3512", "0703", "599", "002", "PP", "  ", "", "", ""});
    setRow(sheet, 2, {"7010", "", "", "", "", "OH3CC", "", "", ""});
    setRow(sheet, 3, {" ", "0705", "599", "003", "PP", "OH4DD", "599", "007", "KE"});
    // Rows at and beyond the row count are not part of the log.
    setRow(sheet, 6, {"7010", "", "", "", "", "OH5EE", "", "", ""});

    const BuiltLog log = buildCabrilloLog(kExampleContext, sheet);
    // The expected log is put together from the functions whose exact text is tested above, so a
    // failure here points to the choice or order of the lines.
    Lines expected = cabrilloHeader(kExampleContext);
    expected.push_back(qsoLine(kExampleContext, sheet, 0));
    expected.push_back(qsoLine(kExampleContext, sheet, 2));
    expected.push_back("END-OF-LOG:");
    EXPECT_EQ(log.lines, expected);
    // Holds sheet rows, not positions among the written lines: the second QSO line belongs to row
    // 2.
    EXPECT_EQ(log.qsoRows, (std::vector<int>{0, 2}));

    const BuiltLog empty = buildCabrilloLog(kExampleContext, LogSheet{});
    // Sixteen header lines and the closing line.
    EXPECT_EQ(empty.lines.size(), 17u);
    EXPECT_EQ(empty.lines.back(), "END-OF-LOG:");
    EXPECT_TRUE(empty.qsoRows.empty());
}

// Each QSO line takes the date of its time: one day on for every step back past midnight from the
// QSO before, as the log check reads the times.
TEST(CabrilloDates, RollOverAtMidnightOnly) {
    struct Case {
        const char* name;
        const char* contestDate;
        std::vector<const char*> times;
        std::vector<const char*> dates;
    };
    // The step from 2359 to 0001 is two minutes across midnight and starts a new day; 2230 to 0015
    // would be 105 minutes and does not. 1200 to 1100 goes back within the day and is left alone.
    // After "23:55" there is no time to compare with, so 0005 keeps the date, although 2350 stands
    // two places before it. Blanks around a time do no harm, and month ends and the leap year 2016
    // follow the calendar.
    const Case cases[] = {
        {"a log within the day",
         "2017-09-17",
         {"0702", "1200", "2359"},
         {"2017-09-17", "2017-09-17", "2017-09-17"}},
        {"past midnight",
         "2017-09-17",
         {"2350", "2359", "0001", "0030"},
         {"2017-09-17", "2017-09-17", "2017-09-18", "2017-09-18"}},
        {"across a month and a year",
         "2016-12-31",
         {"2330", " 0010 "},
         {"2016-12-31", "2017-01-01"}},
        {"across 29 February",
         "2016-02-28",
         {"2300", "0000", "2345", "0015"},
         {"2016-02-28", "2016-02-29", "2016-02-29", "2016-03-01"}},
        {"an earlier time inside the day is a typo, not a new day",
         "2017-09-17",
         {"1200", "1100", "0030"},
         {"2017-09-17", "2017-09-17", "2017-09-17"}},
        {"a gap of more than an hour is not read as midnight",
         "2017-09-17",
         {"2230", "0015"},
         {"2017-09-17", "2017-09-17"}},
        {"a time that is no HHMM breaks the chain",
         "2017-09-17",
         {"2350", "23:55", "0005"},
         {"2017-09-17", "2017-09-17", "2017-09-17"}},
        {"a date that is no date stays as it is",
         "17.9.2017",
         {"2350", "0005"},
         {"17.9.2017", "17.9.2017"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The object remembers the time and date it has reached, so each log needs its own, and
        // the times have to be passed in log order.
        QsoDating dating(c.contestDate);
        std::vector<std::string> dates;
        for (const char* time : c.times) {
            dates.emplace_back(dating.next(time));
        }
        // Converted to strings so that the texts are compared and not the pointers.
        EXPECT_EQ(dates, std::vector<std::string>(c.dates.begin(), c.dates.end()));
    }
}

// Covers writing, reading and writing again: the rolled-over date has to come out the same the
// second time, neither lost nor moved one day further.
TEST(CabrilloDates, ALogPastMidnightReadsBackTheSameLines) {
    LogSheet sheet;
    sheet.setRowCount(4);
    setRow(sheet, 0, {"3512", "2358", "599", "001", "PP", "OH2BB", "599", "005", "UU"});
    setRow(sheet, 1, {"3512", "0001", "599", "002", "PP", "  ", "", "", ""});  // not written
    setRow(sheet, 2, {"3520", "0003", "599", "003", "PP", "OH3CC", "599", "007", "KE"});
    const BuiltLog built = buildCabrilloLog(kExampleContext, sheet);
    // Sixteen header lines, two QSOs and the closing line, so the QSOs are at 16 and 17. Row 1 has
    // no callsign and row 3 is empty. An ASSERT, because those positions are indexed next.
    ASSERT_EQ(built.lines.size(), 19u);
    EXPECT_EQ(built.lines[16].substr(0, 24), "QSO:  3512 CW 2017-09-17");
    EXPECT_EQ(built.lines[17].substr(0, 24), "QSO:  3520 CW 2017-09-18");

    // Read back, the log takes the first QSO's date and the same lines come out again.
    ParsedLog log = parseCabrilloLog(built.lines);
    EXPECT_EQ(log.date, "2017-09-17");
    // The skipped rows leave no gaps when read back, so the new sheet has two rows where the first
    // had four. The times still go from 2358 to 0003, which is all the dating needs.
    LogSheet reread;
    for (std::size_t row = 0; row < log.qsos.size(); ++row) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            reread.setCell(column, static_cast<int>(row),
                           log.qsos[row][static_cast<std::size_t>(column)]);
        }
    }
    // Setting cells by itself does not make the rows part of the log; the builder goes by the
    // count.
    reread.setRowCount(static_cast<int>(log.qsos.size()));
    StationSetup context = kExampleContext;
    // The builder counts days from the date of the first QSO. With the second QSO's date,
    // 2017-09-18, both lines would come out a day late.
    context.date = log.date;
    EXPECT_EQ(buildCabrilloLog(context, reread).lines, built.lines);
}

// Blanks and tabs may stand before a tag, but no other text, and upper case is required. The value
// loses its outer blanks and keeps any further colons. A tag with nothing after it gives an empty
// text, which is different from no tag at all.
TEST(CabrilloTags, ALineCarriesATagOnlyAtItsStart) {
    struct Case {
        const char* line;
        const char* tag;
        std::optional<std::string> value;
    };
    // Longer than any other value in these tests, to show that reading sets no limit at this
    // length.
    const std::string longValue(150, 'x');
    const Case cases[] = {
        {"CALLSIGN: OH8XYZ  ", "CALLSIGN:", "OH8XYZ"},
        {" \tCALLSIGN:OH8XYZ", "CALLSIGN:", "OH8XYZ"},
        {"CALLSIGN:", "CALLSIGN:", ""},
        {"callsign: OH8XYZ", "CALLSIGN:", std::nullopt},
        {"X-QSO:  3512 CW", "QSO:", std::nullopt},
        {"SOAPBOX: thanks for the QSO: 73", "QSO:", std::nullopt},
        {"SOAPBOX: thanks for the QSO: 73", "SOAPBOX:", "thanks for the QSO: 73"},
        {"NAME: A: B", "NAME:", "A: B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(tagValue(c.line, c.tag), c.value);
    }
    // A value is read whole, however long.
    EXPECT_EQ(tagValue("SOAPBOX: " + longValue, "SOAPBOX:"), longValue);
}

TEST(CabrilloTags, ARepeatedTagGivesEmptyTextsForMissingLines) {
    const std::vector<std::string_view> lines = {"ADDRESS: x", "SOAPBOX: s", "NAME: n",
                                                 "ADDRESS: y"};
    // Starts beyond the four lines on purpose: findTag searches from the top whatever the cursor
    // holds, while findNextTag goes on from it.
    int cursor = 7;
    EXPECT_EQ(findTag(lines, "ADDRESS:", cursor), "x");
    // After a hit the cursor is one past the line found, here 0 + 1, so the next search does not
    // return the same line again.
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(findNextTag(lines, "ADDRESS:", cursor), "y");
    EXPECT_EQ(cursor, 4);
    // After a miss the cursor is the number of lines. Further searches then also miss, so a caller
    // can ask for a fixed number of lines without checking each one.
    EXPECT_EQ(findNextTag(lines, "ADDRESS:", cursor), "");
    EXPECT_EQ(cursor, 4);

    EXPECT_EQ(findTag(lines, "SOAPBOX:", cursor), "s");
    Lines soapbox;
    for (int i = 0; i < 3; ++i) {
        soapbox.push_back(findNextTag(lines, "SOAPBOX:", cursor));
    }
    EXPECT_EQ(soapbox, (Lines{"", "", ""}));
    EXPECT_EQ(cursor, 4);

    EXPECT_EQ(findTag(lines, "EMAIL:", cursor), "");
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(findTag({}, "EMAIL:", cursor), "");
    // With no lines at all, the number of lines is 0, and the cursor is reset to it.
    EXPECT_EQ(cursor, 0);
}

// What qsoLine writes, readQsoFields has to understand. Long cells push later fields out of their
// columns, and empty cells leave nothing but blanks, so neither cutting at fixed columns nor
// counting words would bring back all of these rows.
TEST(CabrilloQsoFields, EveryWrittenRowReadsBackItsTrimmedCells) {
    struct Case {
        const char* name;
        StationSetup context;
        RowCells cells;
    };
    const Case cases[] = {
        {"the example row",
         kExampleContext,
         {"3512", "0702", "599", "001", "PP", "NOCALL", "599", "005", "UU"}},
        {"five-digit frequency",
         kExampleContext,
         {"14012", "0702", "599", "001", "PP", "OH2BB", "599", "005", "UU"}},
        {"six-digit frequency",
         kExampleContext,
         {"144300", "0702", "59", "001", "PP", "OH2BB", "59", "005", "UU"}},
        {"three-digit frequency",
         kExampleContext,
         {"144", "0702", "599", "001", "PP", "OH2BB", "599", "005", "UU"}},
        {"callsign of eleven characters",
         kExampleContext,
         {"3512", "0702", "599", "001", "PP", "OH2ABCDEFGH", "599", "005", "UU"}},
        {"callsign of twelve characters",
         kExampleContext,
         {"3512", "0702", "599", "001", "PP", "OH2ABCDEFGHI", "599", "005", "UU"}},
        {"callsign of thirteen characters",
         kExampleContext,
         {"3512", "0702", "599", "001", "PP", "OH2ABCDEFGHIJ", "599", "005", "UU"}},
        {"five- and six-digit serials",
         kExampleContext,
         {"3512", "0702", "599", "12345", "PP", "OH2BB", "599", "123456", "UU"}},
        {"regions of three, four and five characters",
         kExampleContext,
         {"3512", "0702", "599", "001", "ABC", "OH2BB", "5999", "005", "ABCDE"}},
        {"region of four characters",
         kExampleContext,
         {"3512", "0702", "599", "001", "ABCD", "OH2BB", "599", "005", "VAST"}},
        {"only frequency and callsign",
         kExampleContext,
         {"3512", "", "", "", "", "OH2BB", "", "", ""}},
        {"empty sent fields",
         kExampleContext,
         {"3512", "0702", "", "", "", "OH2BB", "599", "005", "UU"}},
        {"empty received fields and time",
         kExampleContext,
         {"7010", "", "599", "001", "PP", "OH2BB", "", "", ""}},
        {"empty number between report and region",
         kExampleContext,
         {"7010", "0702", "59", "", "PP", "OH2BB", "59", "", "UU"}},
        {"empty date, mode and own callsign",
         StationSetup{},
         {"3512", "0702", "599", "001", "PP", "OH2BB", "599", "005", "UU"}},
        {"long own callsign",
         StationSetup{.mode = "PH", .callsign = "OH8ABCDEFGHIJK", .date = "2018-01-14"},
         {"3512", "0702", "59", "001", "PP", "OH2ABCDEFGHIJ", "59", "12345", "ABCDE"}},
        {"every field overflowing",
         StationSetup{.mode = "PH", .callsign = "OH8ABCDEFGHIJK", .date = "2018-01-14"},
         {"1234567", "123456", "1234", "123456", "ABCDE", "OH2ABCDEFGHIJ", "5999", "123456",
          "ABCDE"}},
        {"cells with blanks around them",
         kExampleContext,
         {" 3512 ", "0702 ", " 599", "001 ", " PP", " OH2BB ", "599 ", " 005", "UU "}},
        {"letters in numeric fields",
         kExampleContext,
         {"3512", "07A2", "5NN", "A01", "P1", "OH2BB", "5NN", "B", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSheet sheet;
        setRow(sheet, 0, c.cells);
        const std::string line = qsoLine(c.context, sheet, 0);
        // A second trace shows the written line beside the case name, so a failure can be followed
        // without running the writer by hand.
        SCOPED_TRACE(line);
        const std::optional<QsoFields> fields = readQsoFields(afterQsoTag(line));
        ASSERT_TRUE(fields.has_value());
        EXPECT_EQ(rowOf(fields->cells), trimmed(c.cells));
        EXPECT_EQ(fields->mode, c.context.mode);
        EXPECT_EQ(fields->date, c.context.date);
        // The number column belongs to the sheet and is not written in the line, so reading leaves
        // it empty.
        EXPECT_EQ(fields->cells[kColNumber], "");

        // An editor that strips the blanks at the end of lines changes nothing.
        const std::string stripped = line.substr(0, line.find_last_not_of(' ') + 1);
        // When the received cells are empty, the stripped line ends right after the worked
        // callsign, before the last columns begin. The reader has to take the missing rest as
        // empty fields.
        const std::optional<QsoFields> strippedFields = readQsoFields(afterQsoTag(stripped));
        ASSERT_TRUE(strippedFields.has_value());
        EXPECT_EQ(rowOf(strippedFields->cells), trimmed(c.cells));
    }
}

TEST(CabrilloQsoFields, ReadsLinesOfOtherProgramsFieldByField) {
    struct Case {
        const char* name;
        const char* value;
        RowCells cells;
        const char* mode;
        const char* date;
    };
    // Within an exchange the words are sorted by what they look like: "599 001" gives report and
    // number, "599 MA" report and region, and "KE" alone a region. Several words can form one
    // region, as in "NEW YORK". The single 0 at the end of the template line is a transmitter
    // number and goes into no cell. The mode is kept as text even when it is neither CW nor PH,
    // and a line cut short gives the fields it has.
    const Case cases[] = {
        {"Cabrillo template with transmitter number",
         "  3799 PH 2000-10-26 0711 AA1ZZZ          59  05     K9QZO         59  04     0",
         {"3799", "0711", "59", "05", "", "K9QZO", "59", "04", ""},
         "PH",
         "2000-10-26"},
        {"single blanks",
         " 7005 CW 2009-05-30 0002 AA1ZZZ 599 1 S50A 599 4",
         {"7005", "0002", "599", "1", "", "S50A", "599", "4", ""},
         "CW",
         "2009-05-30"},
        {"no blank after the tag",
         "7005 CW 2009-05-30 0002 AA1ZZZ 599 1 S50A 599 4",
         {"7005", "0002", "599", "1", "", "S50A", "599", "4", ""},
         "CW",
         "2009-05-30"},
        {"tabs",
         "\t7005\tCW\t2009-05-30\t0002\tAA1ZZZ\t599\t1\tS50A\t599\t4",
         {"7005", "0002", "599", "1", "", "S50A", "599", "4", ""},
         "CW",
         "2009-05-30"},
        {"number sent, region received",
         " 21010 CW 2004-03-20 1200 VE3DZ         599 001    RL3A          599 MA",
         {"21010", "1200", "599", "001", "", "RL3A", "599", "", "MA"},
         "CW",
         "2004-03-20"},
        {"report, number and region on both sides",
         " 3512 CW 2017-09-17 0702 N0CALL 599 001 PP OH2BB 599 005 UU",
         {"3512", "0702", "599", "001", "PP", "OH2BB", "599", "005", "UU"},
         "CW",
         "2017-09-17"},
        {"exchange without report",
         " 7000 CW 2020-01-01 1200 OH1AA KE OH2BB UU",
         {"7000", "1200", "", "", "KE", "OH2BB", "", "", "UU"},
         "CW",
         "2020-01-01"},
        {"exchange of several words",
         " 7000 PH 2020-01-01 1200 OH1AA 59 001 NEW YORK OH2BB 59 002 SAN JOSE",
         {"7000", "1200", "59", "001", "NEW YORK", "OH2BB", "59", "002", "SAN JOSE"},
         "PH",
         "2020-01-01"},
        {"received region missing",
         " 7000 CW 2020-01-01 1200 OH1AA 599 001 PP OH2BB 599 005",
         {"7000", "1200", "599", "001", "PP", "OH2BB", "599", "005", ""},
         "CW",
         "2020-01-01"},
        {"no exchange",
         " 7000 CW 2020-01-01 1200 OH1AA OH2BB",
         {"7000", "1200", "", "", "", "OH2BB", "", "", ""},
         "CW",
         "2020-01-01"},
        {"cut short before the worked callsign",
         " 7000 CW 2020-01-01 1200",
         {"7000", "1200", "", "", "", "", "", "", ""},
         "CW",
         "2020-01-01"},
        {"mode that is not CW or PH",
         " 14000 CW/Digital 2026-04-04 1400 KX5XXX        599 BEAU   KX0XXX        599 ORLE   ",
         {"14000", "1400", "599", "", "BEAU", "KX0XXX", "599", "", "ORLE"},
         "CW/Digital",
         "2026-04-04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QsoFields> fields = readQsoFields(c.value);
        ASSERT_TRUE(fields.has_value());
        EXPECT_EQ(rowOf(fields->cells), c.cells);
        EXPECT_EQ(fields->mode, c.mode);
        EXPECT_EQ(fields->date, c.date);
    }
}

// In the first line the sent exchange has one word and the received one four, so the worked
// callsign cannot be found by halving the words. The other cells are not checked, because the
// surplus words have no settled place.
TEST(CabrilloQsoFields, FindsTheWorkedCallsignInUnevenExchanges) {
    // Whatever the shape of the exchanges, frequency, time and worked callsign are found.
    const char* values[] = {
        " 7000 CW 2020-01-01 1200 OH1AA 599 OH2BB 599 005 UU 1",
        " 7000 CW 2020-01-01 1200 OH1AA 599 001 PP OH2BB 599 005 UU 1 2",
        " 7000 CW 2020-01-01 1200 OH1AA 599 001 PP 17 OH2BB 599",
        " 7000 CW 2020-01-01 1200 OH1AA OH2BB 1",
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const std::optional<QsoFields> fields = readQsoFields(value);
        ASSERT_TRUE(fields.has_value());
        EXPECT_EQ(fields->cells[kColFrequency], "7000");
        EXPECT_EQ(fields->cells[kColTime], "1200");
        EXPECT_EQ(fields->cells[kColWorkedCall], "OH2BB");
    }
    // A value with nothing but blanks and tabs is no QSO at all, as opposed to one with empty
    // cells.
    EXPECT_FALSE(readQsoFields("").has_value());
    EXPECT_FALSE(readQsoFields(" \t  ").has_value());
}

TEST(CabrilloParse, ReadsAFileWithItsQuirks) {
    // The macro has to be a string literal, as it is joined to the file name by the compiler.
    const Lines lines = readTextFile(KOBALOG_TEST_DATA_DIR "/quirks.log");
    const ParsedLog log = parseCabrilloLog(lines);
    EXPECT_EQ(log.contest, "NRAU SSB");
    EXPECT_EQ(log.contestEntry, 10);
    EXPECT_EQ(log.mode, Mode::Phone);
    EXPECT_EQ(log.callsign, "OH8XYZ");
    EXPECT_EQ(log.operators, "OH8XYZ");
    EXPECT_EQ(log.category, 1);  // SINGLE-OP LOW
    EXPECT_EQ(log.name, "Matti Meik\xE4l\xE4inen");
    // Address lines that the log does not give are empty texts in an array of fixed size. The
    // soapbox below follows the same rule.
    EXPECT_EQ(log.address, (std::array<std::string, 3>{"Kotikatu 1", "", ""}));
    EXPECT_EQ(log.email, "oh8xyz@example.org");
    EXPECT_EQ(log.soapbox,
              (std::array<std::string, 4>{"Thanks for every QSO: see you next year", "", "", ""}));
    EXPECT_TRUE(log.hasQso);
    EXPECT_EQ(log.date, "2018-01-14");
    EXPECT_EQ(log.sentRegion, "PP");
    // The X-QSO line is no claimed QSO, and the empty QSO line does not end the QSOs.
    ASSERT_EQ(log.qsos.size(), 2u);
    EXPECT_EQ(rowOf(log.qsos[0]),
              (RowCells{"3512", "0702", "59", "001", "PP", "OH2BB", "59", "005", "UU"}));
    // The 13-character callsign and the five-digit number are wider than usual, and the fields
    // after them still land in their own cells.
    EXPECT_EQ(rowOf(log.qsos[1]), (RowCells{"7050", "0710", "59", "002", "PP", "SM5ABCDEFGHIJ",
                                            "59", "12345", "VAST"}));
}

// A QSO line with a field missing before its time (here the date) is kept as read and listed;
// an empty time, as a typed row without one is written, is no damage.
TEST(CabrilloParse, ListsTheQsoLinesWhoseTimeIsDamaged) {
    // The line without a time is produced by qsoLine itself, so the test uses the same run of
    // blanks that a saved log would have.
    LogSheet typed;
    setRow(typed, 0, {"3520", "", "599", "003", "PP", "OH1AA", "599", "007", "LA"});
    const Lines lines = {
        "START-OF-LOG: 3.0",
        "QSO:  3512 CW 2017-09-17 0702 N0CALL       599   001   PP NOCALL       599   005   UU",
        "QSO:  3515 CW 0705 N0CALL 599 002 PP OH9BAD 599 011 KE",
        qsoLine(kExampleContext, typed, 0),
        "QSO:  3525 CW 2017-09-17 07:10 N0CALL 599 004 PP OH1AB 599 008 HA",
        "END-OF-LOG:",
    };
    const ParsedLog log = parseCabrilloLog(lines);
    ASSERT_EQ(log.qsos.size(), 4u);
    EXPECT_EQ(log.date, "2017-09-17");
    EXPECT_EQ(log.damaged, (std::vector<DamagedQsoLine>{{2, 1, "N0CALL"}, {4, 3, "07:10"}}));
    EXPECT_EQ(log.qsos[1][kColWorkedCall], "OH9BAD");  // the rest of the line is read as it stands
    EXPECT_EQ(log.qsos[2][kColTime], "");
}

// Takes a full set of station data through builder and parser. Two losses are expected: the fifth
// soapbox line, for which the header has no room, and the row with just a frequency.
TEST(CabrilloParse, ReadsBackWhatTheBuilderWrote) {
    StationSetup station;
    station.contest = "KESAKISA 24.7.2016-SSB";
    station.callsign = "OH8XYZ";
    station.category = "MULTI-OP HIGH";
    station.operators = "OH8XYZ OH8ABC";
    station.name = "Club station";
    station.address = {"a", "b", "c"};
    station.email = "club@example.org";
    station.soapbox = "one\ntwo\nthree\nfour\nfive";
    LogSheet sheet;
    sheet.setRowCount(4);
    const RowCells rows[] = {
        {"3512", "0702", "59", "001", "PP", "OH2ABCDEFGHIJ", "59", "12345", "ABCD"},
        {"3512", "", "", "", "", "", "", "", ""},
        {"14012", "0710", "", "002", "PP", "OH3CC", "59", "", "KE"},
        {"7010", "0711", "59", "003", "PP", "OH4DD", "59", "007", ""},
    };
    for (int row = 0; row < 4; ++row) {
        setRow(sheet, row, rows[row]);
    }
    station.mode = "PH";
    station.date = "2016-07-24";
    const BuiltLog built = buildCabrilloLog(station, sheet);
    // Joining the lines and splitting them again stands in for saving and loading, so the line
    // ends are part of the round trip.
    const ParsedLog log = parseCabrilloLog(splitLines(joinLines(built.lines)));
    EXPECT_EQ(log.contest, station.contest);
    EXPECT_EQ(log.contestEntry, 5);
    EXPECT_EQ(log.mode, Mode::Phone);
    EXPECT_EQ(log.callsign, station.callsign);
    EXPECT_EQ(log.operators, station.operators);
    EXPECT_EQ(log.category, 4);
    EXPECT_EQ(log.name, station.name);
    EXPECT_EQ(log.address, station.address);
    EXPECT_EQ(log.email, station.email);
    EXPECT_EQ(log.soapbox, (std::array<std::string, 4>{"one", "two", "three", "four"}));
    EXPECT_EQ(log.date, "2016-07-24");
    EXPECT_EQ(log.sentRegion, "PP");
    ASSERT_EQ(log.qsos.size(), 3u);
    // Row 1 was not written, so the parsed QSOs 1 and 2 are compared with rows 2 and 3. The empty
    // report and numbers between filled cells have to come back empty, without their neighbours
    // moving into them.
    EXPECT_EQ(rowOf(log.qsos[0]), rows[0]);
    EXPECT_EQ(rowOf(log.qsos[1]), rows[2]);
    EXPECT_EQ(rowOf(log.qsos[2]), rows[3]);
}

// A contest of the program's own list decides first, even against its QSOs: "NRAU CW" with a phone
// QSO gives Cw. The name is compared without outer blanks but with its case, so "nrau cw" is not
// recognised and the QSO decides. An empty QSO line is passed over in that search, and a mode like
// RY leaves the result unset.
TEST(CabrilloParse, TakesTheModeFromTheContestElseFromTheFirstQso) {
    struct Case {
        const char* name;
        Lines lines;
        std::optional<Mode> mode;
    };
    const std::string phoneQso = "QSO:  3512 PH 2018-01-14 0702 OH8XYZ 59 001 PP OH2BB 59 005 UU";
    const Case cases[] = {
        {"contest of the list", {"CONTEST: NRAU CW", phoneQso}, Mode::Cw},
        {"contest with blanks around it", {"CONTEST:   VIITOSTEN-SYYSOTTELU-SSB  "}, Mode::Phone},
        {"other contest, phone QSO", {"CONTEST: CQ-WW-SSB", "QSO:", phoneQso}, Mode::Phone},
        {"other contest, no QSO", {"CONTEST: CQ-WW-SSB"}, std::nullopt},
        {"other contest, other mode",
         {"CONTEST: X", "QSO: 14000 RY 2018-01-14 0702 OH8XYZ 599 OH2BB 599"},
         std::nullopt},
        {"contest name in lower case", {"CONTEST: nrau cw", phoneQso}, Mode::Phone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseCabrilloLog(c.lines).mode, c.mode);
    }
}

// One line that starts with START-OF-LOG: or QSO: is enough, also when indented, so a log that has
// lost its header can still be opened. Tags in the middle of a sentence, and X-QSO lines, do not
// count.
TEST(CabrilloParse, TellsAFileThatIsNoCabrilloLog) {
    struct Case {
        const char* name;
        Lines lines;
        bool isLog;
    };
    const Case cases[] = {
        {"a log of this program", {"START-OF-LOG: 3.0", "END-OF-LOG:"}, true},
        {"QSO lines without a header", {"  QSO:  3512 CW 2017-09-17 0702"}, true},
        {"a header indented", {"   START-OF-LOG: 2.0", "CALLSIGN: OH8XYZ"}, true},
        {"an empty file", {}, false},
        {"a text note", {"Remember to send the log", "by 30 September"}, false},
        {"an ADIF file", {"<ADIF_VER:5>3.1.4", "<EOH>", "<CALL:6>OH2ABC <EOR>"}, false},
        {"tags inside a line do not count", {"see START-OF-LOG: and QSO: in the rules"}, false},
        {"X-QSO lines alone do not count", {"X-QSO:  3512 CW 2017-09-17 0702"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isCabrilloLog(c.lines), c.isLog);
    }
}

// A QSO tag with nothing behind it is no QSO, so date and sent region, which are taken from QSO
// lines, stay empty. The header data is read all the same.
TEST(CabrilloParse, ALogWithoutQsoLinesHasNoDate) {
    const ParsedLog log = parseCabrilloLog(
        {"START-OF-LOG: 3.0", "CALLSIGN: OH8XYZ", "QSO:  ", "END-OF-LOG:"});
    EXPECT_FALSE(log.hasQso);
    EXPECT_EQ(log.date, "");
    EXPECT_EQ(log.sentRegion, "");
    EXPECT_TRUE(log.qsos.empty());
    EXPECT_EQ(log.callsign, "OH8XYZ");
    EXPECT_EQ(log.category, 4);  // no SINGLE-OP: MULTI-OP HIGH
    // There is no CONTEST line to look up, and unset differs from entry 0, which would be a
    // contest of the list.
    EXPECT_EQ(log.contestEntry, std::nullopt);
}

}  // namespace
}  // namespace kobalog
