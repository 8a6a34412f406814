#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/log_sheet.h"

// The typed rows that Bak.log cannot hold: a row without a frequency or a callsign is no QSO line,
// so it lives in a small file of its own beside Bak.log and comes back at the next start.
namespace kobalog {

// The side file, beside Bak.log.
inline constexpr std::string_view kTypedRowsFile = "Bak.rows";

// A typed row that is no QSO, and how many QSO rows stood above it on the sheet.
struct KeptRow {
    int qsoRowsBefore = 0;
    LogSheet::Row cells;  // columns 1 to 9
};

// Returns the side file's lines for the rows below the row count that hold text in columns 1 to 9
// but are no QSO; an empty list when there are none.
std::vector<std::string> typedRowLines(const LogSheet& sheet);

// Reads the side file's lines, in sheet order. A file without its first line, a line that cannot
// be read or a row that is a QSO gives nothing for it.
std::vector<KeptRow> readTypedRows(const std::vector<std::string>& lines);

// The tag of a typed row kept inside a log of the history, one line per row, so that "New" and
// the opens keep what the close keeps.
inline constexpr std::string_view kTypedRowTag = "X-KOBALOG-TYPED-ROW:";

// Returns the log's lines with a kTypedRowTag line for each typed row of the sheet, placed before
// "END-OF-LOG:" (at the end when the log has no such line).
std::vector<std::string> withTypedRows(std::vector<std::string> log, const LogSheet& sheet);

// Reads the kTypedRowTag lines of a log, in sheet order, as readTypedRows reads the side file.
std::vector<KeptRow> readTypedRowsOfLog(std::span<const std::string_view> lines);

// Puts the kept rows back among the sheet's QSO rows, each after as many QSO rows as stood above
// it, or after the last QSO row when the sheet has fewer. The row count grows by the rows put
// back. The rows named in `followed` are moved with the rows they name.
void restoreTypedRows(LogSheet& sheet, Cursor& cursor, const std::vector<KeptRow>& rows,
                      std::span<int> followed = {});

}  // namespace kobalog
