#include "formats/typed_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "formats/log_load.h"

namespace kobalog {
namespace {

using Texts = std::vector<std::vector<std::string>>;

// A sheet of these rows, columns 1 to 9.
LogSheet sheetOf(const Texts& rows) {
    LogSheet sheet;
    sheet.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            sheet.setCell(static_cast<int>(column) + 1, static_cast<int>(row), rows[row][column]);
        }
    }
    return sheet;
}

Texts textsOf(const LogSheet& sheet) {
    Texts rows;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < kColumnCount; ++column) {
            cells.emplace_back(sheet.cell(column, row));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The sheet as a load of its QSO lines leaves it: the QSO rows, then one empty row.
LogSheet loadedQsos(const LogSheet& typed) {
    std::vector<LogSheet::Row> qsos;
    for (int row = 0; row < typed.rowCount(); ++row) {
        if (isQsoRow(typed, row)) {
            qsos.push_back(typed.rowCells(row));
        }
    }
    LogSheet sheet;
    Cursor cursor;
    replaceQsos(sheet, cursor, std::move(qsos));
    return sheet;
}

TEST(TypedRows, RowsThatAreNoQsoComeBackInTheirPlacesAfterALoad) {
    const LogSheet typed = sheetOf({
        {"", "0700", "599", "001", "PP", "OH1AA", "599", "004", "UU"},  // no frequency
        {"3512", "0702", "599", "002", "PP", "OH2BB", "599", "005", "KE"},
        {"3514", "0703", "579"},                          // no callsign
        {"", "", "", "", "", "", "", "a\tb\\c\r\n", ""},  // a pasted cell
        {"3520", "0705", "599", "003", "PP", "OH3CC", "599", "006", "HA"},
        {"", "0710", "", "", "", "OH4DD"},
        {},
    });
    const std::vector<std::string> lines = typedRowLines(typed);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[3], "1\t\t\t\t\t\t\t\ta\\x09b\\x5Cc\\x0D\\x0A\t");

    LogSheet sheet = loadedQsos(typed);
    Cursor cursor{6, 2};
    restoreTypedRows(sheet, cursor, readTypedRows(lines));
    EXPECT_EQ(textsOf(sheet), textsOf(typed));
    EXPECT_EQ(cursor, (Cursor{6, 2}));

    EXPECT_TRUE(typedRowLines(loadedQsos(typed)).empty());  // nothing left to keep
}

// After a kill the side file may be newer than Bak.log: rows whose QSOs above are missing follow
// the last QSO, before the empty row.
TEST(TypedRows, RowsBeyondTheLoadedQsosFollowTheLastOne) {
    LogSheet sheet = sheetOf({{"3512", "0702", "", "", "", "OH2BB"}, {}});
    const std::vector<KeptRow> kept = readTypedRows(
        {"KOBALOG-TYPED-ROWS: 1", "0\t\t0700\t\t\t\t\t\t\t", "5\t3520\t\t\t\t\t\t\t\t"});
    Cursor cursor;
    std::vector<int> followed = {0, 1};  // the QSO row and the empty one, as a load names them
    restoreTypedRows(sheet, cursor, kept, followed);
    ASSERT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(followed, (std::vector<int>{1, 3}));
    EXPECT_EQ(sheet.cell(kColTime, 0), "0700");
    EXPECT_EQ(sheet.cell(kColWorkedCall, 1), "OH2BB");
    EXPECT_EQ(sheet.cell(kColFrequency, 2), "3520");
    EXPECT_EQ(sheet.cell(kColFrequency, 3), "");
}

// "New" and the opens keep the typed rows inside the log they put in the history.
TEST(TypedRows, RowsKeptInsideALogComeBackFromIt) {
    const LogSheet typed = sheetOf({
        {"", "0700", "599", "001", "PP", "OH1AA", "599", "004", "UU"},
        {"3512", "0702", "599", "002", "PP", "OH2BB", "599", "005", "KE"},
        {"3514", "0703", "579", "", "", "", "", "a\tb", ""},
        {},
    });
    const std::vector<std::string> log = {"START-OF-LOG: 3.0", "QSO: 3512 ...", "END-OF-LOG:"};
    const std::vector<std::string> kept = withTypedRows(log, typed);
    ASSERT_EQ(kept.size(), 5U);
    EXPECT_EQ(kept[2], "X-KOBALOG-TYPED-ROW: 0\t\t0700\t599\t001\tPP\tOH1AA\t599\t004\tUU");
    EXPECT_EQ(kept.back(), "END-OF-LOG:");

    const std::vector<std::string_view> views(kept.begin(), kept.end());
    LogSheet sheet = loadedQsos(typed);
    Cursor cursor;
    restoreTypedRows(sheet, cursor, readTypedRowsOfLog(views));
    EXPECT_EQ(textsOf(sheet), textsOf(typed));

    // Without an end line the rows go last; a sheet of QSOs only leaves the log as it is.
    EXPECT_EQ(withTypedRows({"QSO: 3512 ..."}, typed).size(), 3U);
    EXPECT_EQ(withTypedRows(log, loadedQsos(typed)), log);
    const std::vector<std::string_view> lookalikes = {"X-KOBALOG-TYPED-ROW:0\t\t0700\t\t\t\t\t\t\t",
                                                      "0\t\t0700\t\t\t\t\t\t\t"};
    EXPECT_TRUE(readTypedRowsOfLog(lookalikes).empty());
}

TEST(TypedRows, ReadsNothingFromLinesItCannotRead) {
    const std::string good = "2\t\t0700\t\t\t\t\t\t\t";
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"no first line", {good}},
        {"another first line", {"START-OF-LOG: 3.0", good}},
        {"no place", {"KOBALOG-TYPED-ROWS: 1", "\t\t0700\t\t\t\t\t\t\t"}},
        {"a negative place", {"KOBALOG-TYPED-ROWS: 1", "-1\t\t0700\t\t\t\t\t\t\t"}},
        {"eight cells", {"KOBALOG-TYPED-ROWS: 1", "2\t\t0700\t\t\t\t\t\t"}},
        {"ten cells", {"KOBALOG-TYPED-ROWS: 1", good + "\t"}},
        {"a broken escape", {"KOBALOG-TYPED-ROWS: 1", "2\t\t07\\x0\t\t\t\t\t\t\t"}},
        {"an escape cut off", {"KOBALOG-TYPED-ROWS: 1", "2\t\t\t\t\t\t\t\t\t0\\"}},
        {"blank cells only", {"KOBALOG-TYPED-ROWS: 1", "2\t \t\t\t\t\t\t\t\t"}},
        {"a QSO, which Bak.log holds", {"KOBALOG-TYPED-ROWS: 1", "2\t3510\t\t\t\t\tOH1AA\t\t\t"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(readTypedRows(c.lines).empty()) << c.name;
    }
    EXPECT_EQ(readTypedRows({"KOBALOG-TYPED-ROWS: 1", good}).size(), 1U);
}

}  // namespace
}  // namespace kobalog
