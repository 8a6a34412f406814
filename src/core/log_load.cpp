#include "log_load.h"

namespace kobalog {

void replaceQsos(LogSheet& sheet, Cursor& cursor,
                 const std::vector<std::array<std::string, kColumnCount>>& qsos) {
    const int count = static_cast<int>(qsos.size());
    // Rows the QSOs fill are written whole below; only the rows past them are emptied here.
    for (int row = count; row < sheet.storedRowCount(); ++row) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            if (!sheet.cell(column, row).empty()) {
                sheet.setCell(column, row, std::string());
            }
        }
    }
    // From the last row back, so that the store grows once to its new size instead of doubling
    // its way there, with a copy of every row at each step.
    for (int row = count - 1; row >= 0; --row) {
        const auto& qso = qsos[static_cast<std::size_t>(row)];
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            sheet.setCell(column, row, qso[static_cast<std::size_t>(column)]);
        }
    }
    setRowCount(sheet, cursor, count + 1);
}

}  // namespace kobalog
