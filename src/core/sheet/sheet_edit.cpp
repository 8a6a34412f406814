#include "sheet/sheet_edit.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "sheet/entry_rules.h"
#include "text/text.h"

namespace kobalog {

namespace {

// Bytes a row holds outside itself: none while its cells fit in place.
std::size_t heapBytesOf(const SheetRow& row) {
    std::size_t length = 0;
    std::size_t longTexts = 0;
    for (std::string_view text : row.texts()) {
        length += text.size();
        longTexts += text.size() > 15 ? text.size() + 1 : 0;
    }
    return length > SheetRow::kInlineSize ? sizeof(std::string) * kColumnCount + longTexts : 0;
}

// Bytes a step holds for the station setups it swaps: their texts are short, the value counts.
template <typename Recorded>
std::size_t stationBytes(const Recorded& step) {
    return step.stationAfter ? 2 * sizeof(StationSetup) : 0;
}

Cursor insideSheet(const LogSheet& sheet, Cursor cursor) {
    return {std::clamp(cursor.column, 1, kColumnCount - 1),
            std::clamp(cursor.row, 0, sheet.rowCount() - 1)};
}

}  // namespace

// Records into a step every cell and row count change the sheet announces while it lives.
class SheetEdits::Recorder final : public SheetJournal {
public:
    Recorder(LogSheet& sheet, Step& step) : sheet_(sheet), step_(step) { sheet_.setJournal(this); }
    ~Recorder() { sheet_.setJournal(nullptr); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void cellWillChange(int column, int row) override {
        RowSwap& swap = swapOf(row);
        const auto bit = static_cast<std::uint16_t>(1U << static_cast<unsigned>(column));
        if ((swap.columns & bit) == 0) {
            swap.columns |= bit;
            swap.other.set(static_cast<std::size_t>(column), sheet_.cell(column, row));
        }
    }

    void rowCountWillChange() override {
        if (step_.otherRowCount < 0) {
            step_.otherRowCount = sheet_.rowCount();
        }
    }

private:
    // The swaps stay in row order. Blocks are written top down, so a new row mostly goes last.
    RowSwap& swapOf(int row) {
        std::vector<RowSwap>& swaps = step_.swaps;
        if (swaps.empty() || swaps.back().row < row) {
            swaps.push_back(RowSwap{row, 0, SheetRow()});
            return swaps.back();
        }
        const auto at = std::lower_bound(swaps.begin(), swaps.end(), row,
                                         [](const RowSwap& swap, int r) { return swap.row < r; });
        if (at != swaps.end() && at->row == row) {
            return *at;
        }
        return *swaps.insert(at, RowSwap{row, 0, SheetRow()});
    }

    LogSheet& sheet_;
    Step& step_;
};

SheetEdits::SheetEdits(LogSheet& sheet, std::size_t maxSteps, std::size_t maxBytes)
    : sheet_(sheet), maxSteps_(std::max<std::size_t>(maxSteps, 1)), maxBytes_(maxBytes) {}

SheetEdits::~SheetEdits() = default;

std::exception_ptr SheetEdits::record(Step& step, Cursor& cursor, const Action& action,
                                      SheetChange& change) {
    std::exception_ptr failure;
    {
        const Recorder recorder(sheet_, step);
        try {
            action(sheet_, cursor);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    change = finishStep(step, cursor);
    return failure;
}

SheetChange SheetEdits::apply(Cursor& cursor, const Action& action) {
    return applyStep(Step(), cursor, action);
}

SheetChange SheetEdits::apply(Cursor& cursor, const Action& action, const StationSwap& station) {
    Step step;
    step.stationBefore = std::make_shared<const StationSetup>(station.before);
    step.stationAfter = std::make_shared<const StationSetup>(station.after);
    return applyStep(std::move(step), cursor, action);
}

SheetChange SheetEdits::applyStep(Step step, Cursor& cursor, const Action& action) {
    typingCell_.reset();
    step.cursorBefore = cursor;
    SheetChange change;
    const std::exception_ptr failure = record(step, cursor, action, change);
    step.bytes += stationBytes(step);
    change.station = step.stationAfter;
    push(std::move(step));
    tell(change);
    if (failure) {
        std::rethrow_exception(failure);
    }
    return change;
}

SheetChange SheetEdits::finishStep(Step& step, Cursor cursor) {
    SheetChange change;
    change.rowCountAfter = sheet_.rowCount();
    change.rowCountBefore = step.otherRowCount < 0 ? sheet_.rowCount() : step.otherRowCount;
    if (step.otherRowCount == sheet_.rowCount()) {
        step.otherRowCount = -1;
    }
    // A cell written back to its old text is no change.
    std::size_t bytes = sizeof(Step);
    for (RowSwap& swap : step.swaps) {
        for (int column = 0; column < kColumnCount; ++column) {
            const auto bit = static_cast<std::uint16_t>(1U << static_cast<unsigned>(column));
            if ((swap.columns & bit) != 0 &&
                swap.other[static_cast<std::size_t>(column)] == sheet_.cell(column, swap.row)) {
                swap.columns &= static_cast<std::uint16_t>(~bit);
            }
        }
        if (swap.columns != 0) {
            change.firstRow =
                change.lastRow < change.firstRow ? swap.row : std::min(change.firstRow, swap.row);
            change.lastRow = std::max(change.lastRow, swap.row);
            bytes += heapBytesOf(swap.other);
        }
    }
    std::erase_if(step.swaps, [](const RowSwap& swap) { return swap.columns == 0; });
    step.swaps.shrink_to_fit();
    step.bytes = bytes + step.swaps.capacity() * sizeof(RowSwap);
    step.cursorAfter = cursor;
    if (!(cursor == step.cursorBefore)) {
        change.cursor = cursor;
    }
    return change;
}

void SheetEdits::push(Step step) {
    if (step.swaps.empty() && step.otherRowCount < 0 && step.movedCount == 0 &&
        !step.stationAfter) {
        return;
    }
    forget(redo_);
    bytes_ += step.bytes;
    undo_.push_back(std::move(step));
    trim();
}

SheetChange SheetEdits::typeCell(Cursor cursor, int column, int row, std::string_view text) {
    const Cursor cell{column, row};
    if (typingCell_ == cell && !undo_.empty()) {
        Step& step = undo_.back();
        bytes_ -= step.bytes;
        SheetChange change;
        const std::exception_ptr failure = record(
            step, cursor, [&](LogSheet& sheet, Cursor&) { sheet.setCell(column, row, text); },
            change);
        bytes_ += step.bytes;
        if (step.swaps.empty() && step.otherRowCount < 0) {
            // Typed back to what the cell held: nothing is left to undo.
            bytes_ -= step.bytes;
            undo_.pop_back();
            typingCell_.reset();
        }
        tell(change);
        if (failure) {
            std::rethrow_exception(failure);
        }
        return change;
    }
    SheetChange change =
        apply(cursor, [&](LogSheet& sheet, Cursor&) { sheet.setCell(column, row, text); });
    if (change.firstRow <= change.lastRow) {
        typingCell_ = cell;
    }
    return change;
}

SheetChange SheetEdits::clearBlock(Cursor cursor, const CellBlock& block) {
    return apply(cursor, [&](LogSheet& sheet, Cursor&) {
        const int lastRow = std::min(block.lastRow, sheet.rowCount() - 1);
        const int lastColumn = std::min(block.lastColumn, kColumnCount - 1);
        for (int row = std::max(block.firstRow, 0); row <= lastRow; ++row) {
            for (int column = std::max(block.firstColumn, 1); column <= lastColumn; ++column) {
                if (!sheet.cell(column, row).empty()) {
                    sheet.setCell(column, row, {});
                }
            }
        }
    });
}

SheetChange SheetEdits::pasteBlock(Cursor cursor, const TextBlock& block) {
    return apply(cursor, [&](LogSheet& sheet, Cursor& at) {
        at = insideSheet(sheet, at);
        const int width = std::min(block.width, kColumnCount - at.column);
        const int rows = static_cast<int>(block.rows.size());
        if (rows == 0 || width <= 0) {
            return;
        }
        if (at.row + rows > sheet.rowCount()) {
            sheet.setRowCount(at.row + rows);
        }
        for (int i = 0; i < rows; ++i) {
            const SheetRow& cells = block.rows[static_cast<std::size_t>(i)];
            for (int j = 0; j < width; ++j) {
                const std::string_view text = cells[static_cast<std::size_t>(j)];
                if (text != sheet.cell(at.column + j, at.row + i)) {
                    sheet.setCell(at.column + j, at.row + i, text);
                }
            }
        }
    });
}

SheetChange SheetEdits::renumberSentSerials(Cursor cursor, int fromRow) {
    return apply(cursor, [&](LogSheet& sheet, Cursor&) {
        fromRow = std::max(fromRow, 0);
        std::string serial = "001";
        for (int row = std::min(fromRow, sheet.rowCount()) - 1; row >= 0; --row) {
            if (isQsoRow(sheet.rowCells(row))) {
                serial = nextSerial(sheet.cell(kColSentSerial, row));
                break;
            }
        }
        for (int row = fromRow; row < sheet.rowCount(); ++row) {
            if (!isQsoRow(sheet.rowCells(row))) {
                continue;
            }
            if (sheet.cell(kColSentSerial, row) != serial) {
                sheet.setCell(kColSentSerial, row, serial);
            }
            serial = nextSerial(serial);
        }
    });
}

SheetChange SheetEdits::insertRows(Cursor cursor, int at, int count) {
    typingCell_.reset();
    Step step;
    step.cursorBefore = cursor;
    step.movedAt = std::clamp(at, 0, sheet_.rowCount());
    step.movedCount = std::max(count, 0);
    if (step.movedCount == 0) {
        SheetChange nothing;
        nothing.rowCountBefore = nothing.rowCountAfter = sheet_.rowCount();
        return nothing;
    }
    step.movedRowsInSheet = false;
    step.movedRows.resize(static_cast<std::size_t>(step.movedCount));
    step.otherRowCount = sheet_.rowCount() + step.movedCount;
    step.cursorAfter = {std::clamp(cursor.column, 1, kColumnCount - 1), step.movedAt};
    SheetChange change = toggle(step, false);
    push(std::move(step));
    tell(change);
    return change;
}

SheetChange SheetEdits::deleteRows(Cursor cursor, int first, int count) {
    typingCell_.reset();
    Step step;
    step.cursorBefore = cursor;
    step.movedAt = std::clamp(first, 0, sheet_.rowCount() - 1);
    step.movedCount = std::clamp(count, 0, sheet_.rowCount() - step.movedAt);
    if (step.movedCount == 0) {
        SheetChange nothing;
        nothing.rowCountBefore = nothing.rowCountAfter = sheet_.rowCount();
        return nothing;
    }
    step.movedRowsInSheet = true;
    step.otherRowCount = std::max(sheet_.rowCount() - step.movedCount, 1);
    step.cursorAfter = {std::clamp(cursor.column, 1, kColumnCount - 1),
                        std::min(step.movedAt, step.otherRowCount - 1)};
    SheetChange change = toggle(step, false);
    push(std::move(step));
    tell(change);
    return change;
}

SheetChange SheetEdits::toggle(Step& step, bool undoing) {
    SheetChange change;
    change.rowCountBefore = sheet_.rowCount();
    if (step.movedCount > 0) {
        change.movedAt = step.movedAt;
        change.movedCount = step.movedRowsInSheet ? -step.movedCount : step.movedCount;
        tellMove(change.movedAt, change.movedCount, false);
        if (step.movedRowsInSheet) {
            step.movedRows = sheet_.removeStoredRows(step.movedAt, step.movedCount);
        } else {
            sheet_.insertStoredRows(step.movedAt, std::move(step.movedRows));
            step.movedRows = {};
        }
        tellMove(change.movedAt, change.movedCount, true);
        step.movedRowsInSheet = !step.movedRowsInSheet;
    }
    if (step.otherRowCount >= 0) {
        const int current = sheet_.rowCount();
        sheet_.setRowCount(step.otherRowCount);
        step.otherRowCount = current;
    }
    change.rowCountAfter = sheet_.rowCount();
    std::size_t bytes = sizeof(Step) + step.swaps.capacity() * sizeof(RowSwap);
    for (RowSwap& swap : step.swaps) {
        for (int column = 0; column < kColumnCount; ++column) {
            if ((swap.columns & (1U << static_cast<unsigned>(column))) == 0) {
                continue;
            }
            const auto slot = static_cast<std::size_t>(column);
            std::string current(sheet_.cell(column, swap.row));
            sheet_.setCell(column, swap.row, swap.other[slot]);
            swap.other.set(slot, current);
        }
        change.firstRow =
            change.lastRow < change.firstRow ? swap.row : std::min(change.firstRow, swap.row);
        change.lastRow = std::max(change.lastRow, swap.row);
        bytes += heapBytesOf(swap.other);
    }
    if (change.movedCount != 0) {
        // The rows from the move down hold other cells now.
        change.firstRow = change.lastRow < change.firstRow
                              ? step.movedAt
                              : std::min(change.firstRow, step.movedAt);
        change.lastRow =
            std::max({change.lastRow, change.rowCountBefore - 1, change.rowCountAfter - 1});
    }
    bytes += step.movedRows.capacity() * sizeof(SheetRow);
    for (const SheetRow& row : step.movedRows) {
        bytes += heapBytesOf(row);
    }
    step.bytes = bytes + stationBytes(step);
    change.cursor = insideSheet(sheet_, undoing ? step.cursorBefore : step.cursorAfter);
    change.station = undoing ? step.stationBefore : step.stationAfter;
    return change;
}

std::optional<SheetChange> SheetEdits::undo() {
    return replay(undo_, redo_, true);
}

std::optional<SheetChange> SheetEdits::redo() {
    return replay(redo_, undo_, false);
}

std::optional<SheetChange> SheetEdits::replay(std::deque<Step>& from, std::deque<Step>& to,
                                              bool undoing) {
    typingCell_.reset();
    if (from.empty()) {
        return std::nullopt;
    }
    Step step = std::move(from.back());
    from.pop_back();
    bytes_ -= step.bytes;
    SheetChange change = toggle(step, undoing);
    bytes_ += step.bytes;
    to.push_back(std::move(step));
    tell(change);
    return change;
}

SheetChange SheetEdits::loadQsos(Cursor cursor, std::vector<LogSheet::Row>&& qsos) {
    SheetChange change;
    change.kind = SheetChange::Kind::NewLog;
    change.rowCountBefore = sheet_.rowCount();
    clear();
    replaceQsos(sheet_, cursor, std::move(qsos));
    change.lastRow = sheet_.rowCount() - 1;
    change.rowCountAfter = sheet_.rowCount();
    change.cursor = cursor;
    tell(change);
    return change;
}

SheetChange SheetEdits::newLog(Cursor cursor) {
    SheetChange change;
    change.kind = SheetChange::Kind::NewLog;
    change.rowCountBefore = sheet_.rowCount();
    clear();
    clearLog(sheet_, cursor);
    change.lastRow = sheet_.rowCount() - 1;
    change.rowCountAfter = sheet_.rowCount();
    change.cursor = cursor;
    tell(change);
    return change;
}

void SheetEdits::clear() {
    typingCell_.reset();
    forget(undo_);
    forget(redo_);
}

void SheetEdits::forget(std::deque<Step>& steps) {
    for (const Step& step : steps) {
        bytes_ -= step.bytes;
    }
    steps.clear();
}

void SheetEdits::trim() {
    while (undo_.size() > maxSteps_ || (bytes_ > maxBytes_ && undo_.size() > 1)) {
        bytes_ -= undo_.front().bytes;
        undo_.pop_front();
    }
}

void SheetEdits::tellMove(int at, int count, bool done) const {
    if (moveListener_) {
        moveListener_(at, count, done);
    }
}

void SheetEdits::tell(const SheetChange& change) const {
    if (listener_) {
        listener_(change);
    }
}

}  // namespace kobalog
