#include "log_load.h"

namespace kobalog {

void replaceQsos(LogSheet& sheet, Cursor& cursor,
                 const std::vector<std::array<std::string, kColumnCount>>& qsos) {
    const int stored = sheet.storedRowCount();
    for (int row = 0; row < stored; ++row) {
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            if (!sheet.cell(column, row).empty()) {
                sheet.setCell(column, row, std::string());
            }
        }
    }
    const int count = static_cast<int>(qsos.size());
    for (int row = 0; row < count; ++row) {
        const auto& qso = qsos[static_cast<std::size_t>(row)];
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            sheet.setCell(column, row, qso[static_cast<std::size_t>(column)]);
        }
    }
    setRowCount(sheet, cursor, count + 1);
}

}  // namespace kobalog
