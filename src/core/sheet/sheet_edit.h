#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "contest/station_setup.h"
#include "sheet/log_sheet.h"
#include "sheet/sheet_block.h"

namespace kobalog {

// What a change did to the log sheet, so that whoever shows the sheet can show it.
struct SheetChange {
    // An edit of the operator's, or another log put on the sheet, every row anew.
    enum class Kind { Edit, NewLog };
    Kind kind = Kind::Edit;
    // Rows moved: `movedCount` rows were put in at row `movedAt` (a count above 0) or taken out
    // there (below 0); the stored rows below moved with them.
    int movedAt = 0;
    int movedCount = 0;
    // The rows whose cells may hold new text, counted after the move; none when
    // firstRow > lastRow.
    int firstRow = 0;
    int lastRow = -1;
    int rowCountBefore = 1;
    int rowCountAfter = 1;
    // Where the current cell goes, when the change moves it.
    std::optional<Cursor> cursor;
    // The station setup to show with the sheet, when the step changed it too (an import): as it
    // was before the step on undo, as the step left it when done or redone.
    std::shared_ptr<const StationSetup> station;
};

// The station setup before and after a step that changes it with the sheet.
struct StationSwap {
    StationSetup before;
    StationSetup after;
};

// Every change to the log sheet goes through here: it is applied, recorded as one step that can
// be undone and redone, and told to the listener with the rows it touched. A step keeps only
// the cells it changed, so a step costs the same on any size of log; the history is bounded in
// steps and in bytes, and always keeps the latest step.
class SheetEdits {
public:
    static constexpr std::size_t kMaxSteps = 1000;
    static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;

    using Listener = std::function<void(const SheetChange&)>;
    using Action = std::function<void(LogSheet& sheet, Cursor& cursor)>;

    explicit SheetEdits(LogSheet& sheet, std::size_t maxSteps = kMaxSteps,
                        std::size_t maxBytes = kMaxBytes);
    ~SheetEdits();
    SheetEdits(const SheetEdits&) = delete;
    SheetEdits& operator=(const SheetEdits&) = delete;

    const LogSheet& sheet() const { return sheet_; }

    // Tells `listener` of every change made here, undo and redo included.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // Called just before rows are put in (a count above 0) or taken out (below 0) at row `at`,
    // and again with `done` right after, before anything else of the step changes: a table
    // model brackets the move as its views expect.
    using MoveListener = std::function<void(int at, int count, bool done)>;
    void setMoveListener(MoveListener listener) { moveListener_ = std::move(listener); }

    // Runs `action`, which may write any cell and set the row count and the cursor, and records
    // what it changed as one step. When the action throws, what it did by then stays, is
    // recorded and told, and the exception passes on; `cursor` is where the action left it.
    SheetChange apply(Cursor& cursor, const Action& action);
    // As apply, for a step that changes the station setup too: undo and redo tell the setup of
    // their side, so that the sheet and the station data go back and forth together.
    SheetChange apply(Cursor& cursor, const Action& action, const StationSwap& station);

    // Writes a cell as the operator types it. Writes into the same cell join one step until
    // another change, an undo or seal() ends it.
    SheetChange typeCell(Cursor cursor, int column, int row, std::string_view text);
    // Ends the step that typing into a cell is adding to.
    void seal() { typingCell_.reset(); }

    // Empties the cells of the block that lie in columns 1 to 9 and inside the row count.
    SheetChange clearBlock(Cursor cursor, const CellBlock& block);
    // Writes the block with its top left cell at the cursor, as far right as column 9, growing
    // the row count when the block runs past the last row.
    SheetChange pasteBlock(Cursor cursor, const TextBlock& block);
    // Puts `count` empty rows in above row `at`; the rows below move down.
    SheetChange insertRows(Cursor cursor, int at, int count);
    // Takes rows first .. first + count - 1 out; the rows below move up. The row count stays at
    // least 1.
    SheetChange deleteRows(Cursor cursor, int first, int count);
    // Writes the sent serials of the QSO rows from `fromRow` down so that each follows the one
    // before, starting after the last QSO row above (or at 001). Throws the integer reading's
    // error, changing nothing, when that row's serial is not a number.
    SheetChange renumberSentSerials(Cursor cursor, int fromRow);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Reverts the latest step; nothing when there is none.
    std::optional<SheetChange> undo();
    // Applies again the step undone last; nothing when there is none.
    std::optional<SheetChange> redo();

    // Forgets every step: a load, "New" or "Open..." puts another log on the sheet.
    void clear();

    // The steps that are not the operator's edits, so no step to undo: both put another log on
    // the sheet and forget every step.
    // A load: the QSOs in place of the log (replaceQsos), their cells taken over.
    SheetChange loadQsos(Cursor cursor, std::vector<LogSheet::Row>&& qsos);
    // "New": the log emptied (clearLog).
    SheetChange newLog(Cursor cursor);

    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    // Bytes the recorded steps hold.
    std::size_t memoryBytes() const { return bytes_; }

private:
    // The cells of one row that a step changed, with their texts on the other side of the step:
    // before it while it is applied, after it while it is undone.
    struct RowSwap {
        int row = 0;
        std::uint16_t columns = 0;  // bit c: column c changed
        SheetRow other;
    };
    // One step. Undo and redo both swap what the step holds with what the sheet holds.
    struct Step {
        std::vector<RowSwap> swaps;  // each row once, in row order
        int otherRowCount = -1;      // -1: the step leaves the row count
        // Rows moved: `movedCount` rows at `movedAt`, held in `movedRows` while out of the sheet.
        int movedAt = 0;
        int movedCount = 0;
        bool movedRowsInSheet = false;
        std::vector<SheetRow> movedRows;
        Cursor cursorBefore;
        Cursor cursorAfter;
        // Set by a step that changed the station setup too.
        std::shared_ptr<const StationSetup> stationBefore;
        std::shared_ptr<const StationSetup> stationAfter;
        std::size_t bytes = 0;
    };
    class Recorder;

    // Runs the action into `step`; returns what it threw, if anything.
    std::exception_ptr record(Step& step, Cursor& cursor, const Action& action,
                              SheetChange& change);
    SheetChange finishStep(Step& step, Cursor cursor);
    SheetChange applyStep(Step step, Cursor& cursor, const Action& action);
    void push(Step step);
    SheetChange toggle(Step& step, bool undoing);
    // Toggles the latest step of `from` and moves it to `to`.
    std::optional<SheetChange> replay(std::deque<Step>& from, std::deque<Step>& to, bool undoing);
    void forget(std::deque<Step>& steps);
    void trim();
    void tell(const SheetChange& change) const;
    void tellMove(int at, int count, bool done) const;

    LogSheet& sheet_;
    std::size_t maxSteps_;
    std::size_t maxBytes_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::size_t bytes_ = 0;
    std::optional<Cursor> typingCell_;  // the cell the latest step is typing into
    Listener listener_;
    MoveListener moveListener_;
};

}  // namespace kobalog
