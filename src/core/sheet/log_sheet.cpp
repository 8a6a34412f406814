/*
 * Stores the log's text cells in a vector of rows that grows on demand, apart from the visible row
 * count, so reads past the stored rows give empty text while writes extend the store. Single cell
 * writes and row count changes reach the journal before they happen; whole rows move without it.
 * The free functions build on these members and keep the cursor within the visible rows.
 */
#include "sheet/log_sheet.h"

#include <algorithm>
#include <utility>

#include "text/error.h"
#include "text/text.h"

namespace kobalog {

namespace {}  // namespace

void LogSheet::setRowCount(int count) {
    count = std::max(count, 1);
    // Compared after the clamp, so asking for 0 rows on a one-row sheet reports nothing.
    if (journal_ != nullptr && count != rowCount_) {
        journal_->rowCountWillChange();
    }
    rowCount_ = count;
}

std::string_view LogSheet::cell(int column, int row) const {
    if (column < 0 || column >= kColumnCount || row < 0 || row >= storedRowCount()) {
        return {};
    }
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const LogSheet::Row& LogSheet::rowCells(int row) const {
    // Static, so the returned reference stays valid after the call.
    static const Row kNeverWritten;
    if (row < 0 || row >= storedRowCount()) {
        return kNeverWritten;
    }
    return rows_[static_cast<std::size_t>(row)];
}

void LogSheet::setCell(int column, int row, std::string_view text) {
    if (column < 0 || column >= kColumnCount || row < 0) {
        throw Error(ErrorMessage::GridIndexOutOfRange, {});
    }
    if (journal_ != nullptr) {
        // Called before the store grows or the text changes, so the journal can still read the old
        // cell.
        journal_->cellWillChange(column, row);
    }
    if (row >= storedRowCount()) {
        // Growing the store moves the rows, and with them a cell the text may be a view of.
        const std::string copy(text);
        // With 3 rows stored, a write to row 5 makes six, and rows 3 and 4 stay empty.
        rows_.resize(static_cast<std::size_t>(row) + 1);
        rows_.back().set(static_cast<std::size_t>(column), copy);
        return;
    }
    rows_[static_cast<std::size_t>(row)].set(static_cast<std::size_t>(column), text);
}

void LogSheet::insertStoredRows(int at, std::vector<Row> rows) {
    if (at >= storedRowCount()) {
        // Nothing to move down; rows of empty cells need no room in the store.
        const auto written = std::find_if(rows.rbegin(), rows.rend(),
                                          [](const Row& row) { return !(row == Row()); });
        if (written == rows.rend()) {
            return;
        }
        // base() points just past the last row with text, so only trailing empty rows go; empty
        // rows between written ones keep their place.
        rows.erase(written.base(), rows.end());
        // Here `at` is not below the stored count, so this only fills the gap with empty rows and
        // makes `at` a valid insert position.
        rows_.resize(static_cast<std::size_t>(at));
    }
    rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
}

std::vector<LogSheet::Row> LogSheet::removeStoredRows(int at, int count) {
    std::vector<Row> removed(static_cast<std::size_t>(count));
    // With 5 rows stored, at 3 and count 4, only 2 rows are moved out and the other 2 returned
    // stay empty. A start past the store gives 0. `count` must not be negative.
    const int stored = std::clamp(storedRowCount() - at, 0, count);
    if (stored > 0) {
        const auto first = rows_.begin() + at;
        std::move(first, first + stored, removed.begin());
        rows_.erase(first, first + stored);
    }
    return removed;
}

void setCurrentCell(const LogSheet& sheet, Cursor& cursor, int column, int row) {
    if (column < 1 || column >= kColumnCount || row < 0 || row >= sheet.rowCount()) {
        throw Error(ErrorMessage::GridIndexOutOfRange, {});
    }
    cursor = Cursor{column, row};
}

void setRowCount(LogSheet& sheet, Cursor& cursor, int count) {
    sheet.setRowCount(count);
    // Reads the count back from the sheet because it may have been raised to 1, which keeps the
    // cursor row from becoming -1.
    cursor.row = std::min(cursor.row, sheet.rowCount() - 1);
}

Cursor tabTarget(const LogSheet& sheet, Cursor cursor, bool backward) {
    const int lastColumn = kColumnCount - 1;
    if (backward) {
        // Column 0 is skipped: from column 1 of row 0 this goes to column 9 of the last row.
        if (--cursor.column < 1) {
            cursor.column = lastColumn;
            if (--cursor.row < 0) {
                cursor.row = sheet.rowCount() - 1;
            }
        }
    } else {
        if (++cursor.column > lastColumn) {
            cursor.column = 1;
            if (++cursor.row >= sheet.rowCount()) {
                cursor.row = 0;
            }
        }
    }
    return cursor;
}

void clearLog(LogSheet& sheet, Cursor& cursor) {
    // Rows never stored already read as empty; clearing them would only grow the store.
    const int rowsToClear = std::min(sheet.rowCount(), sheet.storedRowCount());
    for (int row = 0; row < rowsToClear; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            // Goes through setCell so that the journal hears of each cell before it is emptied.
            sheet.setCell(column, row, {});
        }
    }
    sheet.setRowCount(1);
    cursor.row = 0;
}

bool isQsoRow(const LogSheet::Row& cells) {
    return !isBlank(cells[kColFrequency]) && !isBlank(cells[kColWorkedCall]);
}

bool isQsoRow(const LogSheet& sheet, int row) {
    return isQsoRow(sheet.rowCells(row));
}

void replaceQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos) {
    // The explicit copy is a temporary, which selects the moving overload; passing `qsos` itself
    // would call this function again without end.
    replaceQsos(sheet, cursor, std::vector<LogSheet::Row>(qsos));
}

void replaceQsos(LogSheet& sheet, Cursor& cursor, std::vector<LogSheet::Row>&& qsos) {
    const int count = static_cast<int>(qsos.size());
    // The QSO rows become the store; stored rows past them stay, emptied.
    std::vector<LogSheet::Row> rows = std::move(qsos);
    // Never shorter than the old store: 2 QSOs over 5 stored rows leave rows 2 to 4 empty.
    rows.resize(static_cast<std::size_t>(std::max(count, sheet.storedRowCount())));
    sheet.replaceStoredRows(std::move(rows));
    // One row more than the QSOs, so 3 QSOs show a fourth, empty row, and no QSOs still show one.
    setRowCount(sheet, cursor, count + 1);
}

}  // namespace kobalog
