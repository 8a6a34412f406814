#pragma once

#include <string>

#include "sheet/log_sheet.h"

namespace kobalog {

// The number that names a row to the operator: its place on the sheet counted from 1. The "#"
// column shows it and every message that points at a row uses it, so the two always agree.
std::string rowNumber(int row);

// How every message names a row, so that it is found at once on the sheet: its number with the
// row's callsign and time beside it, as "#12 OH1AA 0702". A blank part is left out; a row without
// callsign and time is named with its frequency ("#3 3510 kHz"), an empty row by its number.
std::string rowName(const LogSheet& sheet, int row);

}  // namespace kobalog
