#include "formats/log_load.h"

#include <algorithm>
#include <utility>

namespace kobalog {

void replaceQsos(LogSheet& sheet, Cursor& cursor, const std::vector<LogSheet::Row>& qsos) {
    replaceQsos(sheet, cursor, std::vector<LogSheet::Row>(qsos));
}

void replaceQsos(LogSheet& sheet, Cursor& cursor, std::vector<LogSheet::Row>&& qsos) {
    const int count = static_cast<int>(qsos.size());
    // The QSO rows become the store; stored rows past them stay, emptied. Column 0 is the
    // program's own, so every row keeps the text it had there.
    std::vector<LogSheet::Row> rows = std::move(qsos);
    rows.resize(static_cast<std::size_t>(std::max(count, sheet.storedRowCount())));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view number = sheet.cell(kColNumber, static_cast<int>(row));
        if (!number.empty() || !rows[row][kColNumber].empty()) {
            rows[row].set(kColNumber, number);
        }
    }
    sheet.replaceStoredRows(std::move(rows));
    setRowCount(sheet, cursor, count + 1);
}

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
