#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/log_sheet.h"

namespace kobalog {

// Puts loaded QSOs on the sheet in place of the log it held: columns 1 to 9 of every stored row
// are emptied, the QSOs fill rows 0 onward, and the row count becomes their number plus one.
// Column 0 keeps its text. The cursor stays inside the new row count.
void replaceQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos);
// As above, taking the QSOs' cells over instead of copying them, so that a long log is never held
// twice.
void replaceQsos(LogSheet& sheet, Cursor& cursor, std::vector<LogSheet::Row>&& qsos);

// Puts imported QSOs on the sheet as replaceQsos does, writing cell by cell so that the sheet's
// journal records the change as one step that undo takes back.
void writeQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos);

}  // namespace kobalog
