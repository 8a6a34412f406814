// Reads any bytes as the typed-rows file beside Bak.log, puts its rows back on a sheet of QSOs
// and writes them out again: what is read comes back unchanged, in its places.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/typed_rows.h"
#include "fuzz_support.h"
#include "text/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<kobalog::KeptRow> kept = kobalog::readTypedRows(kobalog::splitLines(bytes));

    kobalog::LogSheet sheet;
    sheet.setRowCount(4);
    for (int row = 0; row < 3; ++row) {
        sheet.setCell(kobalog::kColFrequency, row, "3510");
        sheet.setCell(kobalog::kColWorkedCall, row, "OH" + std::to_string(row) + "AA");
    }
    kobalog::Cursor cursor{6, 3};
    kobalog::restoreTypedRows(sheet, cursor, kept);
    FUZZ_CHECK(sheet.rowCount() == 4 + static_cast<int>(kept.size()));
    FUZZ_CHECK(cursor.row < sheet.rowCount());

    const std::vector<kobalog::KeptRow> again =
        kobalog::readTypedRows(kobalog::typedRowLines(sheet));
    FUZZ_CHECK(again.size() == kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        FUZZ_CHECK(again[i].qsoRowsBefore == std::min(kept[i].qsoRowsBefore, 3));
        FUZZ_CHECK(again[i].cells.texts() == kept[i].cells.texts());
    }
    return 0;
}
