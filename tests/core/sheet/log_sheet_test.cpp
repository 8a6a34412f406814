#include "sheet/log_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"

namespace kobalog {
namespace {

TEST(LogSheet, KeepsCellsAtAndBeyondTheRowCount) {
    LogSheet sheet;
    sheet.setCell(kColFrequency, 4, "3510");
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.cell(kColFrequency, 4), "3510");

    sheet.setRowCount(7);
    sheet.setCell(kColWorkedCall, 6, "OH1AA");
    sheet.setRowCount(2);
    EXPECT_EQ(sheet.cell(kColWorkedCall, 6), "OH1AA");
    EXPECT_EQ(sheet.cell(kColFrequency, 4), "3510");
}

TEST(LogSheet, ReadsNeverWrittenCellsAsEmpty) {
    LogSheet sheet;
    sheet.setCell(kColFrequency, 2, "3550");
    EXPECT_EQ(sheet.cell(kColTime, 2), "");
    EXPECT_EQ(sheet.cell(kColFrequency, 1), "");
    EXPECT_EQ(sheet.cell(kColFrequency, 500), "");
    EXPECT_EQ(sheet.cell(kColFrequency, -1), "");
    EXPECT_EQ(sheet.cell(kColumnCount, 0), "");
}

TEST(LogSheet, GrowsTheStoreForAFarWrite) {
    LogSheet sheet;
    sheet.setCell(kColRcvdRegion, 10000, "UU");
    EXPECT_EQ(sheet.storedRowCount(), 10001);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.cell(kColRcvdRegion, 10000), "UU");
    EXPECT_EQ(sheet.cell(kColRcvdRegion, 9999), "");
}

TEST(LogSheet, RowCountNeverDropsBelowOne) {
    LogSheet sheet;
    for (int count : {0, -5}) {
        sheet.setRowCount(count);
        EXPECT_EQ(sheet.rowCount(), 1);
    }
}

class GridCursor : public ::testing::Test {
protected:
    void SetUp() override { sheet.setRowCount(3); }
    LogSheet sheet;
    Cursor cursor{4, 1};
};

TEST_F(GridCursor, MovesToAnyCellOfColumns1To9) {
    setCurrentCell(sheet, cursor, 9, 2);
    EXPECT_EQ(cursor, (Cursor{9, 2}));
    setCurrentCell(sheet, cursor, 1, 0);
    EXPECT_EQ(cursor, (Cursor{1, 0}));
}

TEST_F(GridCursor, RefusesTargetsOutsideTheGridAndStays) {
    const Cursor outside[] = {{0, 1}, {10, 1}, {-1, 1}, {1, -1}, {1, 3}, {9, 100}};
    for (const Cursor& target : outside) {
        SCOPED_TRACE(::testing::PrintToString(target));
        EXPECT_EQ(errorMessageOf([&] { setCurrentCell(sheet, cursor, target.column, target.row); }),
                  "Grid index out of range");
        EXPECT_EQ(cursor, (Cursor{4, 1}));
    }
}

TEST_F(GridCursor, FollowsTheLastRowWhenTheRowCountDrops) {
    sheet.setRowCount(7);
    cursor = {6, 5};
    setRowCount(sheet, cursor, 3);
    EXPECT_EQ(cursor, (Cursor{6, 2}));
    setRowCount(sheet, cursor, 0);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(cursor, (Cursor{6, 0}));
    setRowCount(sheet, cursor, 9);
    EXPECT_EQ(cursor, (Cursor{6, 0}));
}

TEST_F(GridCursor, TabWrapsOverColumns1To9AndRowsWithoutAddingOne) {
    struct Case {
        Cursor from;
        bool backward;
        Cursor to;
    };
    const Case cases[] = {
        {{1, 0}, false, {2, 0}}, {{8, 1}, false, {9, 1}}, {{9, 0}, false, {1, 1}},
        {{9, 2}, false, {1, 0}}, {{2, 1}, true, {1, 1}},  {{1, 1}, true, {9, 0}},
        {{1, 0}, true, {9, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.from) + (c.backward ? " backward" : " forward"));
        EXPECT_EQ(tabTarget(sheet, c.from, c.backward), c.to);
    }
    EXPECT_EQ(sheet.rowCount(), 3);

    LogSheet oneRow;
    EXPECT_EQ(tabTarget(oneRow, {9, 0}, false), (Cursor{1, 0}));
    EXPECT_EQ(tabTarget(oneRow, {1, 0}, true), (Cursor{9, 0}));
}

TEST(ClearLog, EmptiesTheRowsAndKeepsCellsBeyondTheRowCount) {
    LogSheet sheet;
    sheet.setRowCount(7);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            sheet.setCell(column, row, std::to_string(column) + "/" + std::to_string(row));
        }
    }
    Cursor cursor{6, 4};

    clearLog(sheet, cursor);

    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(cursor, (Cursor{6, 0}));
    for (int column = 0; column < kColumnCount; ++column) {
        SCOPED_TRACE(column);
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(sheet.cell(column, row), "");
        }
        EXPECT_EQ(sheet.cell(column, 7), std::to_string(column) + "/7");
        EXPECT_EQ(sheet.cell(column, 9), std::to_string(column) + "/9");
    }
}

TEST(ClearLog, OnOneRowKeepsTheCellsStoredBelow) {
    LogSheet sheet;
    sheet.setCell(kColFrequency, 0, "3550");
    sheet.setCell(kColWorkedCall, 4, "OH1AA");
    Cursor cursor{2, 0};

    clearLog(sheet, cursor);

    EXPECT_EQ(sheet.cell(kColFrequency, 0), "");
    sheet.setRowCount(5);
    EXPECT_EQ(sheet.cell(kColWorkedCall, 4), "OH1AA");
}

}  // namespace
}  // namespace kobalog
