#include "sheet/sheet_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"

namespace kobalog {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The block's cells, each row to the block's width.
Rows cellsOf(const TextBlock& block) {
    Rows rows;
    for (const SheetRow& row : block.rows) {
        rows.emplace_back();
        for (int column = 0; column < block.width; ++column) {
            rows.back().emplace_back(row[static_cast<std::size_t>(column)]);
        }
    }
    return rows;
}

TEST(TextBlock, ReadsClipboardTextAsSpreadsheetsWriteIt) {
    struct Case {
        const char* name;
        std::string clipboard;
        Rows cells;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"one cell", "3510", {{"3510"}}},
        {"trailing newline adds no row", "3510\t0700\n", {{"3510", "0700"}}},
        {"CR LF and LF alike", "a\tb\r\nc\td\ne\tf\r", {{"A", "B"}, {"C", "D"}, {"E", "F"}}},
        {"an empty line is a row", "a\n\nb\n", {{"A"}, {""}, {"B"}}},
        {"ragged rows read as empty cells",
         "1\t2\t3\n4\n\t5",
         {{"1", "2", "3"}, {"4", "", ""}, {"", "5", ""}}},
        {"tabs inside a line split cells, empty ones too", "a\t\t\tb", {{"A", "", "", "B"}}},
        {"cells past the ninth are dropped",
         "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11",
         {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}}},
        {"letters become capitals, code page 1252 too",
         "oh2abc\t\xC3\xA4\xC3\xB6{",
         {{"OH2ABC", "\xC4\xD6{"}}},
        {"what code page 1252 cannot hold is dropped",
         "OH\xE2\x98\x83"
         "2\t\xE2\x82\xAC"
         "5",
         {{"OH2", std::string("\x80") + "5"}}},
        {"control characters and invalid UTF-8 are dropped",
         std::string("O\0H\x01\xFF\xC3(2", 8),
         {{"OH(2"}}},
        {"a byte-order mark is dropped", "\xEF\xBB\xBFOH2ABC\n", {{"OH2ABC"}}},
        {"a quoted cell loses its quotes", "\"OH\"\"2\"\tX", {{"OH\"2", "X"}}},
        {"a tab inside a quoted cell splits nothing",
         "\"OH\t2\"\"\t\"\tX\t\"a\tb",
         {{"OH2\"", "X", "\"A", "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cellsOf(readTextBlock(c.clipboard)), c.cells);
    }
}

TEST(TextBlock, CutsLongCellsAndRefusesTooManyRows) {
    const TextBlock longCell = readTextBlock(std::string(100000, 'a'));
    EXPECT_EQ(longCell.rows.at(0)[0], std::string(kMaxPastedCellLength, 'A'));

    const std::string tooMany(kMaxPastedRows + 1, '\n');
    EXPECT_EQ(errorMessageOf([&] { readTextBlock(tooMany); }),
              "The clipboard holds 200001 rows; at most 200000 can be pasted at once");
    EXPECT_EQ(readTextBlock(std::string(kMaxPastedRows, '\n')).rows.size(), kMaxPastedRows);
}

TEST(TextBlock, CopiesABlockThatPastesBackTheSame) {
    LogSheet sheet;
    sheet.setRowCount(3);
    sheet.setCell(kColNumber, 0, "1");
    sheet.setCell(kColFrequency, 0, "3510");
    sheet.setCell(kColWorkedCall, 0, "\xC4\x80");  // code page 1252 Ä and the euro sign
    sheet.setCell(kColWorkedCall, 1, "A\tB");
    sheet.setCell(kColRcvdReport, 1, "\"5\"9");
    sheet.setCell(kColFrequency, 5, "BEYOND");
    const std::string copied = blockText(sheet, {0, 0, 6, 9});
    EXPECT_EQ(copied,
              "3510\t\t\t\t\t\xC3\x84\xE2\x82\xAC\n"
              "\t\t\t\t\tA B\n"
              "\t\t\t\t\t\n");
    EXPECT_EQ(cellsOf(readTextBlock(copied)), (Rows{{"3510", "", "", "", "", "\xC4\x80"},
                                                    {"", "", "", "", "", "A B"},
                                                    {"", "", "", "", "", ""}}));
}

TEST(TextBlock, PastesIntoAnOpenCellAsOneLine) {
    EXPECT_EQ(cellTextFromClipboard("oh2abc\r\n"), "OH2ABC");
    EXPECT_EQ(cellTextFromClipboard("a\tb\nc"), "A B C");
    EXPECT_EQ(cellTextFromClipboard("\xE2\x98\x83"), "");
}

TEST(FindText, FindsInReadingOrderWrappingAndInEitherCase) {
    LogSheet sheet;
    sheet.setRowCount(4);
    sheet.setCell(kColWorkedCall, 0, "OH2ABC");
    sheet.setCell(kColWorkedCall, 2, "OH2ABD");
    sheet.setCell(kColNumber, 3, "OH2AB");       // the row numbers are not searched
    sheet.setCell(kColWorkedCall, 6, "OH2ABE");  // beyond the row count

    EXPECT_EQ(findText(sheet, "oh2ab", {1, 0}, false), (Cursor{6, 0}));
    EXPECT_EQ(findText(sheet, "oh2ab", {6, 0}, false), (Cursor{6, 2}));
    EXPECT_EQ(findText(sheet, "oh2ab", {6, 2}, false), (Cursor{6, 0}));
    EXPECT_EQ(findText(sheet, "oh2ab", {6, 0}, true), (Cursor{6, 2}));
    EXPECT_EQ(findText(sheet, "ABC", {6, 0}, false), (Cursor{6, 0}));  // itself, last
    EXPECT_EQ(findText(sheet, "OH9", {1, 0}, false), std::nullopt);
    EXPECT_EQ(findText(sheet, "  ", {1, 0}, false), std::nullopt);
}

}  // namespace
}  // namespace kobalog
