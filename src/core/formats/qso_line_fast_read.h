#pragma once

#include <string_view>
#include <vector>

#include "formats/qso_line_layout.h"
#include "sheet/log_sheet.h"

// The fast read of a QSO line in the program's own layout with every field at its place, the
// usual line of a log: the line's blanks as bits, each field found with a few word operations,
// and the cells copied straight into their row.
namespace kobalog {

enum class LayoutRead { kRead, kNotOwnLayout, kUndecided };

// Reads a QSO line's value whose fields all stand at their places and appends its cells to
// `qsos`. Undecided when the value is longer than the program's lines, a field may have
// overflowed (the blank in front of some field is missing) or the value goes on after the last
// field: the field-by-field read decides those.
LayoutRead readPlacedQso(std::string_view value, std::vector<LogSheet::Row>& qsos);

// Where the fields' texts lie in a value readPlacedQso has read.
QsoFieldPlaces placedQsoFields(std::string_view value);

}  // namespace kobalog
