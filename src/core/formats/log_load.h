#pragma once

#include <array>
#include <string>
#include <vector>

#include "sheet/log_sheet.h"

namespace kobalog {

// replaceQsos, which puts loaded QSOs on the sheet, is in sheet/log_sheet.h.

// Puts imported QSOs on the sheet as replaceQsos does, writing cell by cell so that the sheet's
// journal records the change as one step that undo takes back.
void writeQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos);

}  // namespace kobalog
