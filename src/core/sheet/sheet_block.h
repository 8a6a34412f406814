#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/log_sheet.h"

// Blocks of cells as the clipboard carries them: UTF-8 text, one line per row, cells separated
// by tabs, as spreadsheets such as LibreOffice Calc copy and paste them.
namespace kobalog {

// A rectangle of cells, both corners included.
struct CellBlock {
    int firstColumn = 1;
    int firstRow = 0;
    int lastColumn = 1;
    int lastRow = 0;
};

// Cells read from the clipboard: row r, cell c of the block is rows[r][c]; a line with fewer
// cells reads as empty cells to the block's width.
struct TextBlock {
    int width = 0;
    std::vector<SheetRow> rows;
};

// A block longer than this is refused: no log is that long, and a clipboard of junk must not
// grow the sheet without end.
constexpr std::size_t kMaxPastedRows = 200000;
// A pasted cell keeps at most this many characters; no cell of a log needs more.
constexpr std::size_t kMaxPastedCellLength = 255;

// Reads clipboard text into a block: lines end at CR LF, LF or CR, a final line end adds no
// row, cells are split at tabs, and a cell that a spreadsheet quoted ("...") loses its quotes.
// Each character passes the rule of typing: code page 1252 must hold it and letters become
// capitals; what it cannot hold, control characters and invalid UTF-8 are dropped. Cells past
// the ninth of a line are dropped. Throws Error when the text holds more than kMaxPastedRows
// rows.
TextBlock readTextBlock(std::string_view utf8);

// Returns the cells of the block as clipboard text: tabs between cells, each row ending in a
// line end. Rows past the row count and column 0 are left out.
std::string blockText(const LogSheet& sheet, const CellBlock& block);

// Returns clipboard text as one cell takes it when pasted into an open cell: the rule of typing
// as in readTextBlock, with tabs and line ends between words turned into spaces.
std::string cellTextFromClipboard(std::string_view utf8);

// Returns the next cell of columns 1 to 9, inside the row count, that holds `text` (letters in
// either case), in reading order after `from` (before it with `backward`), wrapping around the
// end, `from` itself last. Nothing when no cell holds it or the text is blank.
std::optional<Cursor> findText(const LogSheet& sheet, std::string_view text, Cursor from,
                               bool backward);

}  // namespace kobalog
