/*
 * Drives the rules that turn key presses into log rows, first in the sheet itself and then in a
 * separate logging window. Enter on a cell fills blanks and moves the cursor; the tests compare
 * the sheet with a copy that received just the expected cells, so a stray change shows up too. For
 * the logging window, loggedQsoPlace picks a row and addLoggedQso fills it, taking frequency and
 * serial from the rows above. The key tests are tables of single calls: texts, lengths and codes
 * go in, and a verdict on focus, echo or refusal comes out.
 */
#include "sheet/entry_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core_test_support.h"

namespace kobalog {
namespace {

using RowTexts = std::array<std::string, kColumnCount>;

// One cell in the order column, row, text, both counted from zero: {1, 2, "3550"} is the frequency
// of the third row.
struct CellText {
    int column;
    int row;
    std::string text;
};

// The texts of rows 0 to rowCount - 1 and of a few stored rows beyond, column by column.
std::vector<RowTexts> contentOf(const LogSheet& sheet) {
    // Four rows past the row count are read too, so text written below the last shown row makes a
    // comparison fail. Sheets with different row counts give lists of different lengths and never
    // compare equal.
    std::vector<RowTexts> rows(static_cast<std::size_t>(sheet.rowCount() + 4));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            rows[row][static_cast<std::size_t>(column)] = sheet.cell(column, static_cast<int>(row));
        }
    }
    return rows;
}

// Column 0 is read as well, which is why the expected rows in these tests begin with an empty
// string.
RowTexts rowOf(const LogSheet& sheet, int row) {
    RowTexts texts;
    for (int column = 0; column < kColumnCount; ++column) {
        texts[static_cast<std::size_t>(column)] = sheet.cell(column, row);
    }
    return texts;
}

// Writes in list order, so a later entry for the same cell wins. The row count is left to the
// caller, because some cases put text below the shown rows on purpose.
void writeCells(LogSheet& sheet, const std::vector<CellText>& cells) {
    for (const CellText& cell : cells) {
        sheet.setCell(cell.column, cell.row, cell.text);
    }
}

TEST(BandRules, GiveTheBandDefaultFrequency) {
    EXPECT_EQ(bandDefaultFrequency(Band::M80), "3500");
    EXPECT_EQ(bandDefaultFrequency(Band::M40), "7000");
}

// On 80 m, 3800 is still kept and 3801 falls back to 3500. On 40 m only a lower bound shows: 6999
// becomes 7000 while 14025 stays. A kept frequency comes back as it was typed, with its leading
// blanks or plus sign.
TEST(BandRules, CarryAFrequencyOverIntoTheBand) {
    struct Case {
        Band band;
        std::string previous;
        std::string carried;
    };
    const Case cases[] = {
        {Band::M80, "3550", "3550"},     {Band::M80, "3800", "3800"},
        {Band::M80, "3801", "3500"},     {Band::M80, "14025", "3500"},
        {Band::M80, "  3520", "  3520"}, {Band::M80, "+3600", "+3600"},
        {Band::M40, "6999", "7000"},     {Band::M40, "7000", "7000"},
        {Band::M40, "14025", "14025"},   {Band::M40, "3550", "7000"},
        {Band::M40, "-7010", "7000"},
    };
    for (const Case& c : cases) {
        // The quotes make leading blanks visible in a failure message.
        SCOPED_TRACE((c.band == Band::M80 ? "80 m '" : "40 m '") + c.previous + "'");
        EXPECT_EQ(carryOverFrequency(c.band, c.previous), c.carried);
    }
}

// Leading blanks and a sign are accepted above, yet a trailing blank, a decimal point or a text
// without digits makes the call fail, and the message quotes the text unchanged. Enter and the
// logging window must go on all the same when they meet such a cell, which their own tests below
// pin down.
TEST(BandRules, RefuseAPreviousFrequencyThatIsNoNumber) {
    for (Band band : {Band::M80, Band::M40}) {
        for (std::string previous : {"", "3.5", "3550 ", "   "}) {
            SCOPED_TRACE("'" + previous + "'");
            EXPECT_EQ(errorMessageOf([&] { carryOverFrequency(band, previous); }),
                      "'" + previous + "' is not a valid integer value");
        }
    }
}

// Adds one and pads with zeros to three digits but never cuts, so 999 gives 1000. Blanks before
// the digits are not carried along: "  12" gives 013. 2147483647 is the largest signed 32-bit
// value, so the sum needs a wider type.
TEST(NextSerial, CountsOnWithAtLeastThreeDigits) {
    struct Case {
        std::string previous;
        std::string next;
    };
    const Case cases[] = {
        {"001", "002"},  {"009", "010"},   {"099", "100"}, {"999", "1000"},
        {"  12", "013"}, {"1234", "1235"}, {"0", "001"},   {"2147483647", "2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.previous + "'");
        EXPECT_EQ(nextSerial(c.previous), c.next);
    }
    // Here too a trailing blank is an error although leading blanks are not.
    for (std::string previous : {"", "12 ", "abc"}) {
        SCOPED_TRACE("'" + previous + "'");
        EXPECT_EQ(errorMessageOf([&] { nextSerial(previous); }),
                  "'" + previous + "' is not a valid integer value");
    }
}

// One Enter on a sheet whose row 0 is a finished QSO and whose column 0 holds the start numbers.
struct EnterCase {
    std::string name;
    // Filling hangs on this box: with it off, Enter writes no cell in the cases below, whatever
    // fastLogging says.
    bool autoUpdate = false;
    // Together with autoUpdate, Enter in column 2 or 3 fills the rest of the sent exchange and
    // jumps to column 6. Alone it only makes the next row open in column 2 instead of 1.
    bool fastLogging = false;
    // With autoUpdate the current time replaces even a typed one. Without this box a blank time is
    // copied from the row above.
    bool realtime = false;
    Band band = Band::M80;
    // Only the code in front, PP, ends up in a cell.
    std::string regionText = "PP Pohjois-Pohjanmaa";
    // Two rows are the finished row 0 and the row being typed. Cases that press Enter in row 0 set
    // this to 1, and a count of 3 makes row 1 an inner row, so that Enter in column 9 goes to an
    // existing row.
    int rowCount = 2;
    // Applied after kFinishedRow, so a case can also blank or replace cells of row 0, as {4, 0,
    // "abc"} does.
    std::vector<CellText> cells = {};    // typed before the Enter
    Cursor cursor = {};                  // where Enter is pressed
    // Left empty, it asserts that the Enter changed no cell.
    std::vector<CellText> written = {};  // every cell the Enter changes
    Cursor cursorAfter = {};
    // Added to rowCount for the expected sheet. It is 1 only where Enter is pressed in column 9 of
    // the last row.
    int rowsAdded = 0;
    // Empty in each case of the table: Enter does not fail even where nextSerial or
    // carryOverFrequency would refuse the text above.
    std::string error = {};  // the message when the Enter fails
};

// Serial 002 makes 003 the next one, and 1158 is the time a blank cell below copies. The sent
// region KE differs from the station's PP, so a region copied from the row above instead of taken
// from the settings would be noticed.
const RowTexts kFinishedRow = {"", "3550", "1158", "599", "002", "KE", "OH1AA", "599", "015", "UU"};

// Each name begins with the column the cursor is in. A cell holding only blanks is treated as
// blank and gets filled, while typed text is kept, with two exceptions: realtime replaces a typed
// time, and a received number is trimmed and padded, " 7 " to 007. In column 9 the frequency above
// is carried only into a blank cell: on 80 m 7010 turns into 3500, but an inner row that already
// has 7010 keeps it.
TEST(EnterKey, FillsAndMovesAsTheBoxesAsk) {
    // clang-format off
    const EnterCase cases[] = {
        // Column 1, frequency.
        {.name = "1 without boxes moves", .cursor = {1, 1}, .cursorAfter = {2, 1}},
        {.name = "1 FastLogging alone moves", .fastLogging = true,
         .cursor = {1, 1}, .cursorAfter = {2, 1}},
        {.name = "1 fills a blank frequency on 80 m", .autoUpdate = true,
         .cells = {{1, 1, "  "}}, .cursor = {1, 1},
         .written = {{1, 1, "3500"}}, .cursorAfter = {2, 1}},
        {.name = "1 fills a blank frequency on 40 m", .autoUpdate = true, .band = Band::M40,
         .cursor = {1, 1},
         .written = {{1, 1, "7000"}}, .cursorAfter = {2, 1}},
        {.name = "1 keeps a typed frequency", .autoUpdate = true, .fastLogging = true,
         .cells = {{1, 1, "3520"}}, .cursor = {1, 1}, .cursorAfter = {2, 1}},

        // Column 2, time.
        {.name = "2 without boxes moves", .cursor = {2, 1}, .cursorAfter = {3, 1}},
        {.name = "2 FastLogging alone moves", .fastLogging = true,
         .cursor = {2, 1}, .cursorAfter = {3, 1}},
        {.name = "2 realtime overwrites a typed time", .autoUpdate = true, .realtime = true,
         .cells = {{2, 1, "0900"}}, .cursor = {2, 1},
         .written = {{2, 1, "1234"}}, .cursorAfter = {3, 1}},
        {.name = "2 realtime on row 0", .autoUpdate = true, .realtime = true, .rowCount = 1,
         .cursor = {2, 0},
         .written = {{2, 0, "1234"}}, .cursorAfter = {3, 0}},
        {.name = "2 copies the time above into a blank cell", .autoUpdate = true,
         .cells = {{2, 1, " "}}, .cursor = {2, 1},
         .written = {{2, 1, "1158"}}, .cursorAfter = {3, 1}},
        {.name = "2 copies the time above untrimmed", .autoUpdate = true,
         .cells = {{2, 0, " 1158 "}}, .cursor = {2, 1},
         .written = {{2, 1, " 1158 "}}, .cursorAfter = {3, 1}},
        {.name = "2 copies a blank time above as it is", .autoUpdate = true,
         .cells = {{2, 0, "  "}}, .cursor = {2, 1},
         .written = {{2, 1, "  "}}, .cursorAfter = {3, 1}},
        {.name = "2 keeps a typed time", .autoUpdate = true,
         .cells = {{2, 1, "0930"}}, .cursor = {2, 1}, .cursorAfter = {3, 1}},
        {.name = "2 leaves a blank time on row 0", .autoUpdate = true, .rowCount = 1,
         .cells = {{2, 0, "  "}}, .cursor = {2, 0}, .cursorAfter = {3, 0}},
        {.name = "2 FastLogging fills the sent exchange", .autoUpdate = true, .fastLogging = true,
         .cursor = {2, 1},
         .written = {{2, 1, "1158"}, {3, 1, "599"}, {4, 1, "003"}, {5, 1, "PP"}},
         .cursorAfter = {6, 1}},
        {.name = "2 FastLogging on row 0 starts at 001", .autoUpdate = true, .fastLogging = true,
         .rowCount = 1, .cells = {{2, 0, ""}, {3, 0, ""}, {4, 0, "005"}, {5, 0, ""}},
         .cursor = {2, 0},
         .written = {{3, 0, "599"}, {4, 0, "001"}, {5, 0, "PP"}}, .cursorAfter = {6, 0}},
        {.name = "2 FastLogging keeps a typed sent report", .autoUpdate = true,
         .fastLogging = true, .cells = {{3, 1, "579"}}, .cursor = {2, 1},
         .written = {{2, 1, "1158"}, {4, 1, "003"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},
        {.name = "2 FastLogging keeps a typed serial", .autoUpdate = true, .fastLogging = true,
         .cells = {{4, 1, "015"}}, .cursor = {2, 1},
         .written = {{2, 1, "1158"}, {3, 1, "599"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},
        // No error box while typing: the blank serial is left for the log check to mark.
        {.name = "2 FastLogging leaves the serial blank below a blank one", .autoUpdate = true,
         .fastLogging = true, .cells = {{4, 0, ""}}, .cursor = {2, 1},
         .written = {{2, 1, "1158"}, {3, 1, "599"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},

        // Column 3, sent report.
        {.name = "3 without boxes moves", .cells = {{3, 1, "559"}},
         .cursor = {3, 1}, .cursorAfter = {4, 1}},
        {.name = "3 FastLogging alone moves", .fastLogging = true,
         .cursor = {3, 1}, .cursorAfter = {4, 1}},
        {.name = "3 keeps a typed report", .autoUpdate = true,
         .cells = {{3, 1, "579"}}, .cursor = {3, 1}, .cursorAfter = {4, 1}},
        {.name = "3 writes the default into a blank report", .autoUpdate = true,
         .cells = {{3, 1, " "}}, .cursor = {3, 1},
         .written = {{3, 1, "599"}}, .cursorAfter = {4, 1}},
        {.name = "3 FastLogging keeps a typed report", .autoUpdate = true, .fastLogging = true,
         .cells = {{3, 1, "579"}}, .cursor = {3, 1},
         .written = {{4, 1, "003"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},
        {.name = "3 FastLogging fills serial and region", .autoUpdate = true, .fastLogging = true,
         .cursor = {3, 1},
         .written = {{3, 1, "599"}, {4, 1, "003"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},
        {.name = "3 FastLogging leaves the serial blank below one that is no number",
         .autoUpdate = true, .fastLogging = true, .cells = {{4, 0, "abc"}}, .cursor = {3, 1},
         .written = {{3, 1, "599"}, {5, 1, "PP"}}, .cursorAfter = {6, 1}},

        // Column 4, sent serial.
        {.name = "4 without boxes moves", .cursor = {4, 1}, .cursorAfter = {5, 1}},
        {.name = "4 writes the next serial into a blank cell", .autoUpdate = true,
         .cells = {{4, 1, " "}}, .cursor = {4, 1},
         .written = {{4, 1, "003"}}, .cursorAfter = {5, 1}},
        {.name = "4 counts on past 999", .autoUpdate = true, .fastLogging = true,
         .cells = {{4, 0, "999"}}, .cursor = {4, 1},
         .written = {{4, 1, "1000"}}, .cursorAfter = {5, 1}},
        {.name = "4 keeps a typed serial", .autoUpdate = true,
         .cells = {{4, 1, "007"}}, .cursor = {4, 1}, .cursorAfter = {5, 1}},
        {.name = "4 starts a blank row 0 at 001, as FastLogging does", .autoUpdate = true,
         .rowCount = 1, .cells = {{4, 0, ""}}, .cursor = {4, 0},
         .written = {{4, 0, "001"}}, .cursorAfter = {5, 0}},
        {.name = "4 keeps a serial typed on row 0", .autoUpdate = true, .rowCount = 1,
         .cells = {{4, 0, "005"}}, .cursor = {4, 0}, .cursorAfter = {5, 0}},
        {.name = "4 leaves the serial blank below a blank one", .autoUpdate = true,
         .cells = {{4, 0, ""}}, .cursor = {4, 1}, .cursorAfter = {5, 1}},

        // Column 5, sent region.
        {.name = "5 without boxes moves", .cells = {{5, 1, "XX"}},
         .cursor = {5, 1}, .cursorAfter = {6, 1}},
        {.name = "5 writes the own region code into a blank cell", .autoUpdate = true,
         .cells = {{5, 1, " "}}, .cursor = {5, 1},
         .written = {{5, 1, "PP"}}, .cursorAfter = {6, 1}},
        // A region copied from the paper log is the operator's; the check marks it if it differs.
        {.name = "5 keeps a typed region", .autoUpdate = true,
         .cells = {{5, 1, "XX"}}, .cursor = {5, 1}, .cursorAfter = {6, 1}},
        {.name = "5 keeps a typed region while no region is chosen", .autoUpdate = true,
         .regionText = "", .cells = {{5, 1, "XX"}}, .cursor = {5, 1}, .cursorAfter = {6, 1}},
        {.name = "3 FastLogging keeps a typed region", .autoUpdate = true, .fastLogging = true,
         .cells = {{4, 0, "002"}, {5, 1, "XX"}}, .cursor = {3, 1},
         .written = {{3, 1, "599"}, {4, 1, "003"}}, .cursorAfter = {6, 1}},

        // Column 6, callsign.
        {.name = "6 without boxes moves", .cursor = {6, 1}, .cursorAfter = {7, 1}},
        {.name = "6 fills nothing", .autoUpdate = true, .fastLogging = true,
         .cells = {{6, 1, "OH2BB"}}, .cursor = {6, 1}, .cursorAfter = {7, 1}},

        // Column 7, received report.
        {.name = "7 without boxes moves", .cells = {{7, 1, "559"}},
         .cursor = {7, 1}, .cursorAfter = {8, 1}},
        {.name = "7 keeps a typed received report", .autoUpdate = true,
         .cells = {{7, 1, "579"}}, .cursor = {7, 1}, .cursorAfter = {8, 1}},
        {.name = "7 writes the default into a blank received report", .autoUpdate = true,
         .cells = {{7, 1, ""}}, .cursor = {7, 1},
         .written = {{7, 1, "599"}}, .cursorAfter = {8, 1}},

        // Column 8, received number.
        {.name = "8 without boxes keeps the number", .cells = {{8, 1, "7"}},
         .cursor = {8, 1}, .cursorAfter = {9, 1}},
        {.name = "8 without boxes moves on from a blank", .cursor = {8, 1}, .cursorAfter = {9, 1}},
        {.name = "8 pads the trimmed number", .autoUpdate = true,
         .cells = {{8, 1, " 7 "}}, .cursor = {8, 1},
         .written = {{8, 1, "007"}}, .cursorAfter = {9, 1}},
        {.name = "8 keeps a long number whole", .autoUpdate = true,
         .cells = {{8, 1, "1234"}}, .cursor = {8, 1}, .cursorAfter = {9, 1}},
        {.name = "8 stays on a blank number", .autoUpdate = true,
         .cells = {{8, 1, "  "}}, .cursor = {8, 1}, .cursorAfter = {8, 1}},

        // Column 9, new row.
        {.name = "9 without boxes opens a new last row",
         .cursor = {9, 1}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        {.name = "9 FastLogging alone opens in the time column", .fastLogging = true,
         .cursor = {9, 1}, .cursorAfter = {2, 2}, .rowsAdded = 1},
        {.name = "9 without boxes enters an inner row untouched", .rowCount = 3,
         .cells = {{1, 1, "3550"}, {1, 2, "3999"}}, .cursor = {9, 1}, .cursorAfter = {1, 2}},
        {.name = "9 carries the frequency over", .autoUpdate = true,
         .cells = {{1, 1, "3550"}}, .cursor = {9, 1},
         .written = {{1, 2, "3550"}}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        {.name = "9 FastLogging opens in the time column", .autoUpdate = true, .fastLogging = true,
         .cells = {{1, 1, "3550"}}, .cursor = {9, 1},
         .written = {{1, 2, "3550"}}, .cursorAfter = {2, 2}, .rowsAdded = 1},
        {.name = "9 on 80 m keeps 3800", .autoUpdate = true,
         .cells = {{1, 1, "3800"}}, .cursor = {9, 1},
         .written = {{1, 2, "3800"}}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        {.name = "9 on 80 m turns 7010 into 3500", .autoUpdate = true,
         .cells = {{1, 1, "7010"}}, .cursor = {9, 1},
         .written = {{1, 2, "3500"}}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        {.name = "9 on 40 m turns 3550 into 7000", .autoUpdate = true, .band = Band::M40,
         .cells = {{1, 1, "3550"}}, .cursor = {9, 1},
         .written = {{1, 2, "7000"}}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        {.name = "9 on 40 m keeps 7010", .autoUpdate = true, .band = Band::M40,
         .cells = {{1, 1, "7010"}}, .cursor = {9, 1},
         .written = {{1, 2, "7010"}}, .cursorAfter = {1, 2}, .rowsAdded = 1},
        // A correction never moves the next QSO to another band.
        {.name = "9 keeps the frequency of an inner row", .autoUpdate = true,
         .rowCount = 3, .cells = {{1, 1, "3550"}, {1, 2, "7010"}, {6, 2, "OH3CC"}},
         .cursor = {9, 1}, .cursorAfter = {1, 2}},
        {.name = "9 carries into an inner row with a blank frequency", .autoUpdate = true,
         .rowCount = 3, .cells = {{1, 1, "3550"}, {1, 2, " "}, {6, 2, "OH3CC"}},
         .cursor = {9, 1},
         .written = {{1, 2, "3550"}}, .cursorAfter = {1, 2}},
        {.name = "9 carries no blank frequency into the new row", .autoUpdate = true,
         .fastLogging = true, .cursor = {9, 1}, .cursorAfter = {2, 2}, .rowsAdded = 1},
        {.name = "9 carries no decimal frequency", .autoUpdate = true, .rowCount = 3,
         .cells = {{1, 1, "3.5"}}, .cursor = {9, 1}, .cursorAfter = {1, 2}},
    };
    // clang-format on
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogSheet sheet;
        // Starts at 1, so the first text of kFinishedRow is never written and column 0 stays as
        // the new sheet has it.
        for (int column = 1; column < kColumnCount; ++column) {
            sheet.setCell(column, 0, kFinishedRow[static_cast<std::size_t>(column)]);
        }
        sheet.setRowCount(c.rowCount);
        writeCells(sheet, c.cells);
        // The copy is taken before the Enter, so each cell not listed in written must keep its
        // text.
        LogSheet expected = sheet;
        writeCells(expected, c.written);
        expected.setRowCount(c.rowCount + c.rowsAdded);

        EntrySettings settings;
        settings.autoUpdate = c.autoUpdate;
        settings.fastLogging = c.fastLogging;
        settings.band = c.band;
        settings.realtime = c.realtime;
        // Differs from the 1158 above and from the typed 0900, so the source of a written time can
        // be told.
        settings.utcTimeText = "1234";
        settings.station.defaultReport = "599";
        settings.station.regionText = c.regionText;
        Cursor cursor = c.cursor;
        // applyEnter changes sheet and cursor in place. Going through errorMessageOf turns a
        // failure into a text to compare, and the checks below still run.
        EXPECT_EQ(errorMessageOf([&] { applyEnter(sheet, cursor, settings); }), c.error);

        EXPECT_EQ(cursor, c.cursorAfter);
        EXPECT_EQ(sheet.rowCount(), expected.rowCount());
        EXPECT_EQ(contentOf(sheet), contentOf(expected));
    }
}

// Plays one row from start to end, each step building on the cursor and cells the step before
// left. With both boxes on and realtime, the operator types only the callsign, the received number
// and the received region.
TEST(EnterKey, CompletesATypicalRowWithBothBoxes) {
    LogSheet sheet;
    // Makes row 2 the last row, so the first Enter has to add row 3.
    sheet.setRowCount(3);
    writeCells(sheet, {{1, 2, "3550"}, {2, 2, "1158"}, {4, 2, "002"}});
    EntrySettings settings;
    settings.autoUpdate = true;
    settings.fastLogging = true;
    settings.realtime = true;
    settings.utcTimeText = "1204";
    settings.station.defaultReport = "599";
    settings.station.regionText = "PP Pohjois-Pohjanmaa";
    Cursor cursor{9, 2};
    // Captures by reference, so each call goes on from where the one before ended.
    auto enter = [&](Cursor expected) {
        applyEnter(sheet, cursor, settings);
        EXPECT_EQ(cursor, expected);
    };

    // Carries 3550 into the new row and lands in the time column, since the frequency needs no
    // typing.
    enter({2, 3});
    // Time 1204, report 599, serial 003 and region PP are all written in this one step, and the
    // cursor jumps past them to the callsign.
    enter({6, 3});
    sheet.setCell(kColWorkedCall, 3, "OH2BB");
    enter({7, 3});
    // The blank received report becomes 599 as the cursor leaves it.
    enter({8, 3});
    // With autoUpdate on, a blank received number holds the cursor in column 8, so repeated Enter
    // cannot run past it.
    enter({8, 3});  // nothing received yet
    sheet.setCell(kColRcvdSerial, 3, "15");
    // 15 is padded to 015 on the way out, as the finished row below shows.
    enter({9, 3});
    sheet.setCell(kColRcvdRegion, 3, "KE");
    // Row 3 is the last row by now, so this Enter opens row 4 and carries the frequency once more.
    enter({2, 4});

    EXPECT_EQ(rowOf(sheet, 3),
              (RowTexts{"", "3550", "1204", "599", "003", "PP", "OH2BB", "599", "015", "KE"}));
    EXPECT_EQ(sheet.rowCount(), 5);
    EXPECT_EQ(sheet.cell(kColFrequency, 4), "3550");
}

// Enter along empty rows never stops: each row opens the next without a frequency.
TEST(EnterKey, OpensRowAfterRowBelowOneWithoutFrequency) {
    // A new sheet has one row, so the two passes below bring the count to 3.
    LogSheet sheet;
    EntrySettings settings;
    settings.autoUpdate = true;
    Cursor cursor{9, 0};
    for (int row = 1; row <= 2; ++row) {
        applyEnter(sheet, cursor, settings);
        EXPECT_EQ(cursor, (Cursor{1, row}));
        EXPECT_EQ(sheet.cell(kColFrequency, row), "");
        // Enter left the cursor in column 1. Back in the last column, the next pass opens a row
        // again, this time below one whose frequency is blank.
        cursor.column = kColRcvdRegion;
    }
    EXPECT_EQ(sheet.rowCount(), 3);
}

// Digits form the number and capitals the region wherever they stand, so P1K5 gives 15 and PK.
// Other characters are skipped: "15p PP" still has its two capitals, but 15pp has none and is
// refused. The region needs exactly two capitals, and an accented one such as 0xC4 does not count,
// which leaves the case built with it one short.
TEST(ExchangeSplit, TakesDigitsAndCapitalsInTheOrderTyped) {
    struct Case {
        std::string text;
        // No value stands for a refused exchange.
        std::optional<std::string> number;
        std::string region;
    };
    const Case cases[] = {
        {"15PP", "15", "PP"},         {"PP15", "15", "PP"},
        {"1 5 P P", "15", "PP"},      {"15-PP", "15", "PP"},
        {"599 15 PP", "59915", "PP"}, {"P1K5", "15", "PK"},
        {"15p PP", "15", "PP"},       {"15P", std::nullopt, ""},
        {"15PPX", std::nullopt, ""},  {"PPX", std::nullopt, ""},
        {"PP", std::nullopt, ""},     {std::string("15\xC4") + "P", std::nullopt, ""},
        {"15pp", std::nullopt, ""},   {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        // A report typed in front is not told apart from the number, so "599 15 PP" gives 59915.
        const std::optional<Exchange> exchange = splitExchange(c.text);
        // ASSERT rather than EXPECT: on a mismatch the lines below could read *c.number when it
        // has no value.
        ASSERT_EQ(exchange.has_value(), c.number.has_value());
        if (exchange) {
            EXPECT_EQ(exchange->number, *c.number);
            EXPECT_EQ(exchange->region, c.region);
        }
    }
}

// The QSO goes below the last row whose frequency cell is not empty, and blanks count as not
// empty. If that row holds a real frequency and nothing else but its number in column 0, it is
// filled itself. If the row below already has other text, it has to move down. Rows past the row
// count play no part.
TEST(LoggedQso, GoesBelowTheLastRowWithAFrequencyOrIntoARowOfAFrequencyAlone) {
    struct Case {
        std::string name;
        int rowCount;
        std::vector<CellText> cells;
        // In the order row, keepsFrequency, movesRowsDown: {1, true, false} fills row 1 and leaves
        // its frequency as it is.
        LoggedQsoPlace place;
    };
    const Case cases[] = {
        {"empty log", 1, {}, {0, false, false}},
        {"a QSO in row 1", 5, {{1, 1, "3550"}, {6, 1, "OH2BB"}}, {2, false, false}},
        {"a frequency of blanks counts", 5, {{1, 1, "3550"}, {1, 3, "  "}}, {4, false, false}},
        {"an empty frequency does not",
         5,
         {{1, 1, "3550"}, {6, 1, "OH2BB"}, {1, 3, ""}},
         {2, false, false}},
        {"a QSO in the last row", 5, {{1, 4, "7010"}, {6, 4, "OH2BB"}}, {5, false, false}},
        {"rows beyond the row count are not looked at",
         3,
         {{1, 0, "3550"}, {6, 0, "OH2BB"}, {1, 5, "3550"}},
         {1, false, false}},
        // Enter in the last column opens such a row.
        {"a frequency and nothing else is filled",
         5,
         {{1, 0, "3550"}, {6, 0, "OH2BB"}, {0, 1, "2"}, {1, 1, "3550"}},
         {1, true, false}},
        {"a frequency with a time is not", 5, {{1, 1, "3550"}, {2, 1, "1200"}}, {2, false, false}},
        {"a row with other text moves down",
         5,
         {{1, 0, "3550"}, {6, 0, "OH2BB"}, {6, 1, "OH3CC"}},
         {1, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogSheet sheet;
        sheet.setRowCount(c.rowCount);
        writeCells(sheet, c.cells);
        const LoggedQsoPlace place = loggedQsoPlace(sheet);
        // The row may lie just past the sheet: with five rows and a QSO in row 4 the answer is 5,
        // a row that does not exist until the QSO is added.
        EXPECT_EQ(place.row, c.place.row);
        EXPECT_EQ(place.keepsFrequency, c.place.keepsFrequency);
        EXPECT_EQ(place.movesRowsDown, c.place.movesRowsDown);
        // loggedQsoRow gives the row alone and must agree with the full answer.
        EXPECT_EQ(loggedQsoRow(sheet), c.place.row);
    }
}

// exchangeFault gives the reason and exchangeProblem words it for the operator, so both are
// checked on the same text. A missing number comes first: an empty exchange lacks both parts and
// gives NoNumber. The message drops outer blanks, quoting " PP " as 'PP'.
TEST(ExchangeSplit, SaysWhatARefusedExchangeLacks) {
    const struct {
        std::string text;
        ExchangeFault fault;
        std::string problem;
    } cases[] = {
        {"15PP", ExchangeFault::None, ""},
        {"15", ExchangeFault::NoRegion,
         "The exchange '15' has no region code: type the number and the two-letter region "
         "code, as 15PP"},
        {" PP ", ExchangeFault::NoNumber,
         "The exchange 'PP' has no received number: type the number and the region code, "
         "as 15PP"},
        {"15PPX", ExchangeFault::RegionNotTwoLetters,
         "The region code PPX of the exchange '15PPX' is not two letters: type the "
         "number and the two-letter region code, as 15PP"},
        {"", ExchangeFault::NoNumber,
         "The exchange '' has no received number: type the number and the region code, as "
         "15PP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exchangeProblem(c.text), c.problem) << c.text;
        EXPECT_EQ(exchangeFault(c.text), c.fault) << c.text;
    }
}

// Looks for the last row that has a callsign and a frequency on 80 m or 40 m. In the last case x
// in row 2 and 14010 in row 1 are passed over, and 7300 in row 0 decides for 40 m. A log without
// such a row gives no value, not a default band.
TEST(BandOfLastQso, IsTheBandOfTheLastQsoOnTheContestBands) {
    const struct {
        const char* name;
        std::vector<CellText> cells;
        std::optional<Band> band;
    } cases[] = {
        {"no QSO", {{1, 0, "7010"}}, std::nullopt},
        {"40 m last",
         {{1, 0, "3510"}, {6, 0, "OH1AA"}, {1, 1, "7010"}, {6, 1, "OH2BB"}},
         Band::M40},
        {"a carried frequency below is no QSO",
         {{1, 0, "3510"}, {6, 0, "OH1AA"}, {1, 1, "7000"}},
         Band::M80},
        {"off-band and unreadable frequencies are passed over",
         {{1, 0, "7300"},
          {6, 0, "OH1AA"},
          {1, 1, "14010"},
          {6, 1, "OH2BB"},
          {1, 2, "x"},
          {6, 2, "OH3CC"}},
         Band::M40},
    };
    for (const auto& c : cases) {
        LogSheet sheet;
        // Three rows fit the longest case. Rows a shorter case leaves empty have no callsign and
        // so do not affect the answer.
        sheet.setRowCount(3);
        for (const CellText& cell : c.cells) {
            sheet.setCell(cell.column, cell.row, cell.text);
        }
        EXPECT_EQ(bandOfLastQso(sheet), c.band) << c.name;
    }
}

// Common start for the tests that log a QSO: a station, one QSO and an empty sheet. GoogleTest
// builds a new object for each test, so a test may change them freely, but within a loop over
// cases the changes last from one case to the next.
class LoggingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        settings.station.defaultReport = "599";
        settings.station.regionText = "PP Pohjois-Pohjanmaa";
    }

    // The band keeps its default unless a test sets it; the first QSO of an empty log then gets
    // 3500.
    EntrySettings settings;
    LoggedQso qso{.call = "OH2BBB", .number = "15", .region = "PP", .time = "1204"};
    LogSheet sheet;

    // A log with a frequency and a serial in rows 0 to last.
    void typeRowsUpTo(int last, const std::string& frequency, const std::string& serial) {
        // One row more than last, because rows count from zero. The row after last does not exist
        // yet, so a QSO logged now has to extend the sheet.
        sheet.setRowCount(last + 1);
        for (int row = 0; row <= last; ++row) {
            sheet.setCell(kColFrequency, row, frequency);
            // A serial that is not empty makes each of these rows more than a lone frequency, so
            // the QSO goes below the last one and not into it.
            sheet.setCell(kColSentSerial, row, serial);
        }
    }
};

TEST_F(LoggingWindow, FirstQsoOfAnEmptyLogFillsRowZero) {
    // The blank must not reach the sheet: the row below expects OH2BBB without it.
    qso.call = "OH2BBB ";  // Space passed on to the exchange
    addLoggedQso(sheet, qso, settings);
    // With no row above, the frequency is the band default and the serial starts at 001. The
    // received number stays 15, whereas Enter in column 8 of the sheet would pad it to 015.
    EXPECT_EQ(rowOf(sheet, 0),
              (RowTexts{"", "3500", "1204", "599", "001", "PP", "OH2BBB", "599", "15", "PP"}));
    // The one row of the new sheet is used, and no empty row is added after it.
    EXPECT_EQ(sheet.rowCount(), 1);
}

TEST_F(LoggingWindow, CarriesSerialAndFrequencyOverFromTheRowAbove) {
    struct Case {
        Band band;
        std::string frequencyAbove;
        std::string serialAbove;
        std::string frequency;
        std::string serial;
    };
    // 3905 lies above the 80 m limit and 3550 below 40 m, so these two fall back to the start of
    // the band. The serial counts on either way.
    const Case cases[] = {
        {Band::M80, "3550", "041", "3550", "042"},
        {Band::M80, "3905", "041", "3500", "042"},
        {Band::M40, "3550", "041", "7000", "042"},
        {Band::M40, "7010", "999", "7010", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequencyAbove + " " + c.serialAbove);
        // The fixture lives through the whole loop, so rows of the case before would otherwise
        // stay in the sheet.
        sheet = LogSheet{};
        // Fills rows 0 to 6, which puts the QSO in row 7 and brings the row count to 8.
        typeRowsUpTo(6, c.frequencyAbove, c.serialAbove);
        settings.band = c.band;
        // A single digit shows that the number is stored as typed, without padding.
        qso.number = "7";
        addLoggedQso(sheet, qso, settings);
        EXPECT_EQ(sheet.rowCount(), 8);
        EXPECT_EQ(rowOf(sheet, 7), (RowTexts{"", c.frequency, "1204", "599", c.serial, "PP",
                                             "OH2BBB", "599", "7", "PP"}));
    }
}

TEST_F(LoggingWindow, MovesARowThatHasCellsButNoFrequencyDown) {
    typeRowsUpTo(7, "3550", "008");
    // Adds rows 8 and 9 below the typed ones. Both get a callsign but no frequency, so row 8 is
    // the place for the QSO and both rows have to give way.
    sheet.setRowCount(10);
    writeCells(
        sheet,
        {{6, 8, "OH3CC"}, {7, 8, "559"}, {8, 8, "123"}, {1, 9, ""}, {6, 9, "OH4DD"}});
    const LoggedQsoPlace place = addLoggedQso(sheet, qso, settings);
    // The returned place tells the caller that rows have moved, since a row number remembered from
    // before the call may now be one too low.
    EXPECT_TRUE(place.movesRowsDown);
    EXPECT_EQ(rowOf(sheet, 8),
              (RowTexts{"", "3550", "1204", "599", "009", "PP", "OH2BBB", "599", "15", "PP"}));
    // Nothing of the rows below is lost.
    EXPECT_EQ(rowOf(sheet, 9), (RowTexts{"", "", "", "", "", "", "OH3CC", "559", "123", ""}));
    // The second row moved along as well, from 9 to 10.
    EXPECT_EQ(sheet.cell(kColWorkedCall, 10), "OH4DD");
    // The ten rows and the one put in between.
    EXPECT_EQ(sheet.rowCount(), 11);
}

TEST_F(LoggingWindow, FillsTheRowEnterOpenedWithItsFrequency) {
    // Typed in the sheet: a QSO with serial 004, then a row of 40 m QSOs without serials, and
    // the row Enter opened with the carried frequency.
    typeRowsUpTo(0, "3550", "004");
    sheet.setRowCount(3);
    // Row 1 is a QSO without a serial. Row 2 has only its frequency and is therefore filled in
    // place.
    writeCells(sheet, {{6, 0, "OH1AA"}, {1, 1, "7010"}, {6, 1, "OH2BB"}, {1, 2, "7010"}});
    // The frequency stays 7010 although the settings still have their default band, where a
    // carried 7010 would turn into 3500. A frequency already in the row is taken as it stands.
    EXPECT_EQ(addLoggedQso(sheet, qso, settings).row, 2);
    // The serial passes over the blank one in row 1 and counts on from 004 in row 0 to 005.
    EXPECT_EQ(rowOf(sheet, 2),
              (RowTexts{"", "7010", "1204", "599", "005", "PP", "OH2BBB", "599", "15", "PP"}));
    // The opened row is used up and no new one is added.
    EXPECT_EQ(sheet.rowCount(), 3);
}

// Nothing above stops a QSO: what cannot be numbered or carried over is left to the log check.
TEST_F(LoggingWindow, LogsOverCellsAboveThatAreNoNumbers) {
    struct Case {
        std::string frequencyAbove;
        std::string serialAbove;
        std::string frequency;  // of the QSO logged
        std::string serial;
    };
    // No serial and an unreadable one differ: with none in the log the count starts at 001, while
    // 12a leaves the new serial blank, as no next number follows from it. A frequency that is
    // blank or no whole number gives the band default.
    const Case cases[] = {
        {"3550", "", "3550", "001"},  // no serial in the whole log: the count starts
        {"3550", "12a", "3550", ""},
        {"3.5", "001", "3500", "002"},
        {"  ", "001", "3500", "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequencyAbove + "|" + c.serialAbove);
        sheet = LogSheet{};
        typeRowsUpTo(0, c.frequencyAbove, c.serialAbove);
        // The callsign makes row 0 a QSO. In the case with a blank serial the row would otherwise
        // hold a frequency alone, and the new QSO would go into row 0 instead of row 1.
        sheet.setCell(kColWorkedCall, 0, "OH1AA");
        // Taken before the call, to prove that the odd texts above are neither corrected nor
        // cleared.
        const RowTexts above = rowOf(sheet, 0);
        EXPECT_EQ(addLoggedQso(sheet, qso, settings).row, 1);
        EXPECT_EQ(rowOf(sheet, 0), above);
        EXPECT_EQ(rowOf(sheet, 1), (RowTexts{"", c.frequency, "1204", "599", c.serial, "PP",
                                             "OH2BBB", "599", "15", "PP"}));
    }
}

// Space goes back to the call field while the exchange has fewer than two characters. A letter
// echoes the text so far if that has at most three characters and no blank in it. Enter looks at
// the call first: with fewer than three characters it goes back there, even if the exchange is
// complete.
TEST(ExchangeKey, JudgesEachKeyOnTheTextsBeforeIt) {
    struct Case {
        std::string name;
        // Unsigned, so that 0xC4 stays 196 and does not turn negative where plain char is signed.
        unsigned char character;
        std::string exchange;
        std::string call;
        bool focusCall;
        // No value means that nothing is shown. That is not the same as an empty text, which a
        // letter typed into an empty field gives.
        std::optional<std::string> echo;
        // Judged by length alone, three characters in each field: 15P submits here although
        // splitExchange refuses it for its single region letter.
        bool submit;
    };
    const Case cases[] = {
        {"space in an empty field goes back", ' ', "", "OH2BB", true, std::nullopt, false},
        {"space after one digit goes back", ' ', "1", "OH2BB", true, std::nullopt, false},
        {"space after two characters stays", ' ', "15", "OH2BB", false, std::nullopt, false},
        {"a letter shows the text so far", 'P', "15", "OH2BB", false, "15", false},
        {"a second letter shows three characters", 'P', "15P", "OH2BB", false, "15P", false},
        {"a small letter shows too", 'p', "", "OH2BB", false, "", false},
        {"an accented letter shows too", 0xC4, "15", "OH2BB", false, "15", false},
        {"a digit shows nothing", '5', "1", "OH2BB", false, std::nullopt, false},
        {"a letter after a space shows nothing", 'P', "1 5", "OH2BB", false, std::nullopt, false},
        {"a letter after four characters shows nothing", 'P', "15PP", "OH2BB", false, std::nullopt,
         false},
        {"Enter with a short call goes back", '\r', "15PP", "OH", true, std::nullopt, false},
        {"Enter with both empty goes back", '\r', "", "", true, std::nullopt, false},
        {"Enter with a short exchange does nothing", '\r', "15", "OH2BB", false, std::nullopt,
         false},
        {"Enter with three characters each submits", '\r', "15P", "OH2", false, std::nullopt, true},
        {"Enter with a full exchange submits", '\r', "15PP", "OH2BB", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeKeyOutcome outcome = exchangeKey(c.character, c.exchange, c.call);
        EXPECT_EQ(outcome.focusCallField, c.focusCall);
        EXPECT_EQ(outcome.echo, c.echo);
        EXPECT_EQ(outcome.submit, c.submit);
    }
}

TEST(CallKey, SpaceOrEnterPassesToTheExchange) {
    EXPECT_TRUE(callKeyMovesToExchange(' '));
    EXPECT_TRUE(callKeyMovesToExchange('\r'));
    // Enter counts only as a carriage return. A line feed, a tab, a backspace and the no-break
    // space 0xA0 do not pass on, nor does a letter.
    for (unsigned char other : {0x41, 0x0A, 0x09, 0x08, 0xA0}) {
        EXPECT_FALSE(callKeyMovesToExchange(other));
    }
}

// Ctrl with a letter gives the letter's place in the alphabet counted from 1. Otherwise the
// character decides: its byte in the code page where it has one, as 0x80 for the euro sign, or
// else its Unicode value. A small letter keeps its own code and is not turned into a capital.
TEST(TypedKey, GivesTheCodeThePanelShows) {
    struct Case {
        const char* name;
        // letterKey counts from 0 for A, so 21 is V and gives 22 with Ctrl. Without Ctrl it has no
        // say. A key with no field set stands for one that types nothing.
        TypedKey key;
        // An int, because both -1 for no character and values such as 0x4E2D have to fit.
        int code;
    };
    const Case cases[] = {
        {"a digit", {.firstCharacter = u'7'}, '7'},
        {"a small letter", {.letterKey = 0, .firstCharacter = u'a'}, 'a'},
        {"Ctrl with a letter gives its control code", {.letterKey = 21, .control = true}, 22},
        {"Ctrl with Z", {.letterKey = 25, .control = true, .firstCharacter = u'\x1A'}, 26},
        {"Ctrl with a digit types it", {.control = true, .firstCharacter = u'5'}, '5'},
        {"Backspace", {.backspace = true, .firstCharacter = u'\b'}, 8},
        {"Enter", {.enter = true, .firstCharacter = u'\r'}, 13},
        {"a code page letter", {.firstCharacter = u'\u00C4'}, 0xC4},
        {"the euro sign has its code page code", {.firstCharacter = u'\u20AC'}, 0x80},
        {"a character the code page lacks gives its Unicode value",
         {.firstCharacter = u'\u4E2D'},
         0x4E2D},
        {"a key without a character", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typedCode(c.key), c.code);
    }
}

// Showing a code and refusing a key are separate answers: a refused letter is still shown. The
// field takes three digits, so a digit passes at length 2 and is swallowed at 3, while Backspace
// passes even in a full field.
TEST(ReportKey, TakesBackspaceAndUpToThreeDigitsAndShowsEveryCode) {
    struct Case {
        const char* name;
        // A code as typedCode gives it: 22 is Ctrl with V, and -1 is a key without a character.
        int code;
        // Told apart from the code, because Delete has to pass without being shown although 127 is
        // a code like the others.
        bool deleteKey;
        // The number of characters in the field before the key takes effect.
        std::size_t length;
        std::optional<int> shown;
        bool swallow;
    };
    const Case cases[] = {
        {"a fourth digit is refused", '7', false, 3, '7', true},
        {"a third digit is taken", '7', false, 2, '7', false},
        {"Backspace is taken", 8, false, 3, 8, false},
        {"a letter is refused", 'A', false, 2, 'A', true},
        {"the paste shortcut is refused", 22, false, 2, 22, true},
        {"space is refused", ' ', false, 0, ' ', true},
        {"Delete passes unseen", 127, true, 3, std::nullopt, false},
        {"a key without a character passes unseen", -1, false, 3, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportKeyOutcome outcome = reportKey(c.code, c.deleteKey, c.length);
        EXPECT_EQ(outcome.shownCode, c.shown);
        EXPECT_EQ(outcome.swallow, c.swallow);
    }
}

// The year takes four digits, month and day two each. Backspace and a key without a character pass
// even when the field is full. Enter is swallowed in each field but moves on only from year and
// month, since the day comes last.
TEST(DateKey, TakesDigitsUpToTheFieldWidthAndEnterMovesOn) {
    struct Case {
        const char* name;
        int code;
        DateField field;
        // Counted before the key, so a digit is refused once this equals the width of the field: 4
        // for the year, 2 for the others.
        std::size_t length;
        bool swallow;
        // Says only that the focus moves on. The order is year, month, day, and the field itself
        // is not named in the outcome.
        bool focusNext;
    };
    const Case cases[] = {
        {"a fourth year digit is taken", '7', DateField::Year, 3, false, false},
        {"a fifth year digit is refused", '7', DateField::Year, 4, true, false},
        {"a second month digit is taken", '1', DateField::Month, 1, false, false},
        {"a third day digit is refused", '1', DateField::Day, 2, true, false},
        {"a letter is refused", 'A', DateField::Day, 0, true, false},
        {"Backspace is taken", 8, DateField::Month, 2, false, false},
        {"Enter in the year moves to the month", 13, DateField::Year, 4, true, true},
        {"Enter in the month moves to the day", 13, DateField::Month, 2, true, true},
        {"Enter in the day stays", 13, DateField::Day, 2, true, false},
        {"a key without a character passes", -1, DateField::Year, 4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateKeyOutcome outcome = dateKey(c.code, c.field, c.length);
        EXPECT_EQ(outcome.swallow, c.swallow);
        EXPECT_EQ(outcome.focusNextField, c.focusNext);
    }
}

}  // namespace
}  // namespace kobalog
