#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet/sheet_row.h"

namespace kobalog {

// Columns of the log sheet.
enum Column : int {
    kColNumber = 0,  // "#": row number, written by the program only
    kColFrequency,   // "F kHz"
    kColTime,        // "Time", HHMM
    kColSentReport,  // "RST"
    kColSentSerial,  // "TNr"
    kColSentRegion,  // "MSG"
    kColWorkedCall,  // "Call Worked"
    kColRcvdReport,  // "RST"
    kColRcvdSerial,  // "RNr"
    kColRcvdRegion,  // "RMSG"
};

// Hears of every change to a sheet before it is made, so that an edit can be recorded as it
// happens: the rules that write the sheet need not say which cells they touch.
class SheetJournal {
public:
    // The cell (column, row) is about to be written.
    virtual void cellWillChange(int column, int row) = 0;
    // The row count is about to change.
    virtual void rowCountWillChange() = 0;

protected:
    ~SheetJournal() = default;
};

// The log: ten columns of text cells and a row count of at least 1. Cells are stored apart from
// the row count, so cells at and beyond it are kept and show again when the row count grows.
class LogSheet {
public:
    using Row = SheetRow;

    int rowCount() const { return rowCount_; }
    // Sets the row count; a value below 1 becomes 1. Stored cells are never discarded.
    void setRowCount(int count);

    // Returns the text of a cell; a cell never written reads as the empty text. The view lasts
    // until the sheet changes.
    std::string_view cell(int column, int row) const;
    // Returns the cells of a row; a row never written reads as empty cells.
    const Row& rowCells(int row) const;
    // Writes a cell of any row from 0 up, also at or beyond the row count.
    // `text` may be a view of a cell of the sheet.
    void setCell(int column, int row, std::string_view text);

    // Number of rows for which cells are stored (at least those ever written).
    int storedRowCount() const { return static_cast<int>(rows_.size()); }
    // Puts `rows` in place of all stored cells, taking them over without a copy; the row count
    // stays as it is.
    void replaceStoredRows(std::vector<Row> rows) { rows_ = std::move(rows); }

    // Puts `rows` in at row `at`, moving the stored rows from there down; the row count stays.
    void insertStoredRows(int at, std::vector<Row> rows);
    // Takes `count` rows out from row `at` on, moving the stored rows below up; returns them,
    // rows never stored as empty rows. The row count stays.
    std::vector<Row> removeStoredRows(int at, int count);

    // Tells `journal` of every later cell write and row count change (null: of none). Row
    // insertion and removal are not told: whoever moves rows records that move itself.
    void setJournal(SheetJournal* journal) { journal_ = journal; }

private:
    std::vector<Row> rows_;
    int rowCount_ = 1;
    SheetJournal* journal_ = nullptr;
};

// The current cell of the sheet. Column 0 is fixed and never current.
struct Cursor {
    int column = 1;
    int row = 0;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Moves the cursor to (column, row). Throws Error("Grid index out of range") and leaves the cursor
// as it was when the target lies outside columns 1 to 9 or rows 0 to rowCount - 1.
void setCurrentCell(const LogSheet& sheet, Cursor& cursor, int column, int row);

// Sets the row count as the grid does: below 1 becomes 1, and a cursor below the new last row
// moves up to it in the same column.
void setRowCount(LogSheet& sheet, Cursor& cursor, int count);

// Where Tab (forward) or Shift+Tab (backward) moves the cursor: along the row over columns 1 to 9,
// wrapping to the next or previous row and from the last row back to row 0. Never adds a row.
Cursor tabTarget(const LogSheet& sheet, Cursor cursor, bool backward);

// "New": empties every cell of rows 0 to rowCount - 1 and sets the row count to 1. Cells stored
// beyond the row count are kept. The cursor keeps its column and moves to row 0.
void clearLog(LogSheet& sheet, Cursor& cursor);

// Puts loaded QSOs on the sheet in place of the log it held: columns 1 to 9 of every stored row
// are emptied, the QSOs fill rows 0 onward, and the row count becomes their number plus one.
// The cursor stays inside the new row count. The QSOs' cells are taken
// over, so that a long log is never held twice.
void replaceQsos(LogSheet& sheet, Cursor& cursor, std::vector<LogSheet::Row>&& qsos);
// As above, copying the QSOs.
void replaceQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos);

// True when the row is a QSO: its frequency and worked callsign are both not blank. The Cabrillo
// log writes exactly these rows, and the score, the check and the exports count them.
bool isQsoRow(const LogSheet::Row& cells);
bool isQsoRow(const LogSheet& sheet, int row);

}  // namespace kobalog
