// Pastes any bytes as clipboard text into a small log sheet, then undoes and redoes the paste.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "sheet/log_sheet.h"
#include "sheet/sheet_block.h"
#include "sheet/sheet_edit.h"

namespace {

using kobalog::kColumnCount;
using kobalog::LogSheet;

// The comparison runs over stored rows rather than rowCount(), so text left in a stored row
// outside that count would still show as a difference. Taking the larger of the two stored counts
// means one sheet may be read at rows it does not store.
bool sameCells(const LogSheet& a, const LogSheet& b) {
    if (a.rowCount() != b.rowCount()) {
        return false;
    }
    const int rows = std::max(a.storedRowCount(), b.storedRowCount());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (a.cell(column, row) != b.cell(column, row)) {
                return false;
            }
        }
    }
    return true;
}

// The calls OH0AA, OH1AA and OH2AA differ by row, so an undo that put rows back in the wrong order
// would fail the comparison; the frequencies alone would not show it.
LogSheet smallLog() {
    LogSheet sheet;
    sheet.setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        sheet.setCell(kobalog::kColFrequency, row, "3510");
        sheet.setCell(kobalog::kColWorkedCall, row, "OH" + std::to_string(row) + "AA");
    }
    return sheet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kobalog::fuzz::FuzzInput input(data, size);
    // Braces evaluate left to right, so the column is drawn before the row. The column starts at
    // 1, so no paste begins in column 0, and rows 0 to 2 are the ones smallLog() fills.
    const kobalog::Cursor at{input.intInRange(1, kColumnCount - 1), input.intInRange(0, 2)};
    // With fewer than two bytes, taken equals size and the clipboard is empty; a plain size - 2
    // would wrap round to a huge length.
    const std::size_t taken = std::min<std::size_t>(size, 2);
    const std::string_view clipboard(reinterpret_cast<const char*>(data) + taken, size - taken);

    kobalog::TextBlock block;
    try {
        block = kobalog::readTextBlock(clipboard);
    } catch (const kobalog::Error&) {
        return 0;  // too many rows: refused with its message
    }
    FUZZ_CHECK(block.width >= 0 && block.width < kColumnCount);
    for (const kobalog::SheetRow& row : block.rows) {
        for (int column = 0; column < kColumnCount; ++column) {
            const std::string_view cell = row[static_cast<std::size_t>(column)];
            FUZZ_CHECK(column < block.width || cell.empty());
            FUZZ_CHECK(cell.size() <= kobalog::kMaxPastedCellLength);
            for (char c : cell) {
                // What typing could not have put there never reaches a cell.
                const auto code = static_cast<unsigned char>(c);
                FUZZ_CHECK(code >= 0x20 && code != 0x7F);
                // From 0x80 to 0x9F just the five listed values are refused, so 0x85 passes and
                // 0x8D fails. Windows-1252 assigns no character to those five.
                FUZZ_CHECK(
                    code < 0x80 || code >= 0xA0 ||
                    (code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D));
            }
        }
    }

    const LogSheet original = smallLog();
    LogSheet sheet = original;
    kobalog::SheetEdits edits(sheet);
    const kobalog::SheetChange change = edits.pasteBlock(at, block);
    const int rows = static_cast<int>(block.rows.size());
    // Columns past the right edge are dropped: a block five wide pasted at column kColumnCount - 2
    // has width 2 here.
    const int width = std::min(block.width, kColumnCount - at.column);
    // The sheet grows but never shrinks: four rows at row 2 give 6, two rows at row 0 leave 3, and
    // an empty block changes nothing.
    FUZZ_CHECK(sheet.rowCount() == (rows > 0 && width > 0 ? std::max(3, at.row + rows) : 3));
    FUZZ_CHECK(change.rowCountAfter == sheet.rowCount());
    for (int i = 0; i < rows && width > 0; ++i) {
        for (int j = 0; j < width; ++j) {
            FUZZ_CHECK(sheet.cell(at.column + j, at.row + i) ==
                       block.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        }
    }
    // The pasted cells copied out read back as the same block.
    if (rows > 0 && width > 0) {
        // The last two numbers are the final column and row themselves, hence the - 1; an empty
        // block would turn them into a reversed rectangle.
        const std::string copied = kobalog::blockText(
            sheet, {at.column, at.row, at.column + width - 1, at.row + rows - 1});
        const kobalog::TextBlock again = kobalog::readTextBlock(copied);
        FUZZ_CHECK(static_cast<int>(again.rows.size()) == rows);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < width; ++j) {
                FUZZ_CHECK(again.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] ==
                           sheet.cell(at.column + j, at.row + i));
            }
        }
    }

    const LogSheet pasted = sheet;
    if (edits.undo()) {
        FUZZ_CHECK(sameCells(sheet, original));
        FUZZ_CHECK(edits.redo().has_value());
    }
    // This holds on both paths: after undo and redo, and when undo() returned false because there
    // was nothing to take back.
    FUZZ_CHECK(sameCells(sheet, pasted));
    return 0;
}
