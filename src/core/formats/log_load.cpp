#include "formats/log_load.h"

#include <algorithm>
#include <utility>

namespace kobalog {

void writeQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos) {
    const int count = static_cast<int>(qsos.size());
    const LogSheet::Row empty;
    for (int row = 0; row < std::max(count, sheet.storedRowCount()); ++row) {
        const LogSheet::Row& cells = row < count ? qsos[static_cast<std::size_t>(row)] : empty;
        for (int column = kColFrequency; column < kColumnCount; ++column) {
            const std::string_view text = cells[static_cast<std::size_t>(column)];
            if (sheet.cell(column, row) != text) {
                sheet.setCell(column, row, text);
            }
        }
    }
    setRowCount(sheet, cursor, count + 1);
}

}  // namespace kobalog
