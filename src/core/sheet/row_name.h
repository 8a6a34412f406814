#pragma once

#include <string>

#include "sheet/log_sheet.h"

namespace kobalog {

// How every message names a row to the operator, so that it is found at once on the sheet: by
// the number its "#" cell shows at that moment, with the row's callsign and time beside it, as
// "#12 OH1AA 0702". A part that is blank is left out; a row without number, callsign and time is
// named by its frequency ("3510 kHz"), and a row with none of these as "an empty row".
std::string rowName(const LogSheet& sheet, int row);

// The same name, or an empty text for a row that rowName calls "an empty row", for a window that
// words that in its own language.
std::string rowNameOrNothing(const LogSheet& sheet, int row);

}  // namespace kobalog
