#include "sheet/sheet_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "sheet/entry_rules.h"
#include "text/error.h"
#include "text/text.h"

namespace kobalog {
namespace {

using RowTexts = std::array<std::string, kColumnCount>;

// The row count and every stored cell, row by row, as far as either sheet stores rows.
struct Content {
    int rowCount = 0;
    std::vector<RowTexts> rows;
    friend bool operator==(const Content&, const Content&) = default;
};

Content contentOf(const LogSheet& sheet, int rows) {
    Content content{sheet.rowCount(), std::vector<RowTexts>(static_cast<std::size_t>(rows))};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            content.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                sheet.cell(column, row);
        }
    }
    return content;
}

bool sameSheet(const LogSheet& a, const LogSheet& b) {
    const int rows = std::max(a.storedRowCount(), b.storedRowCount()) + 1;
    return contentOf(a, rows) == contentOf(b, rows);
}

void writeRow(LogSheet& sheet, int row, const std::vector<std::string>& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column) {
        sheet.setCell(static_cast<int>(column), row, texts[column]);
    }
}

std::vector<std::string> rowOf(const LogSheet& sheet, int row) {
    std::vector<std::string> texts;
    for (int column = 0; column < kColumnCount; ++column) {
        texts.emplace_back(sheet.cell(column, row));
    }
    return texts;
}

// A sheet of QSO rows 0 .. count - 1 with start numbers, frequency, serial and call.
LogSheet sheetOfQsos(int count) {
    LogSheet sheet;
    sheet.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        writeRow(sheet, row,
                 {std::to_string(row + 1), "3510", "0700", "599", serialText(row + 1), "PP",
                  "OH" + std::to_string(row) + "AA", "599", "1", "HA"});
    }
    return sheet;
}

// The operator's edits, the window's rules and undo/redo at random, each compared with a
// reference: a copy of the sheet kept before every step, which undo must give back exactly.
class RandomEdits {
public:
    explicit RandomEdits(unsigned seed) : random_(seed), edits_(sheet_) {
        reference_ = sheet_;
    }

    void run(int stepCount) {
        for (int step = 0; step < stepCount; ++step) {
            one();
            ASSERT_TRUE(sameSheet(sheet_, reference_)) << "step " << step;
            ASSERT_EQ(edits_.undoCount(), undone_.size()) << "step " << step;
            ASSERT_EQ(edits_.redoCount(), redone_.size()) << "step " << step;
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string text() {
        static const std::array<const char*, 8> kTexts = {
            "", "3510", "599", "001", "OH2ABC", "PP", "a long text well past the room of a row",
            "7"};
        return kTexts[static_cast<std::size_t>(pick(0, kTexts.size() - 1))];
    }

    Cursor cell() { return {pick(1, kColumnCount - 1), pick(0, sheet_.rowCount() - 1)}; }

    // Runs one forward edit on the sheet through the history and the same edit on the reference
    // through a history of its own, then keeps the reference's state before it for undo. A row
    // inserted or deleted is a step even where nothing shows (the only row, blank, deleted).
    template <typename Edit>
    void edit(Edit&& run, bool typing = false, Cursor typed = {}, bool movesRows = false) {
        LogSheet before = reference_;
        SheetEdits referenceEdits(reference_);
        bool failed = false;
        try {
            run(edits_);
        } catch (const Error&) {
            failed = true;
        }
        try {
            run(referenceEdits);
            EXPECT_FALSE(failed);
        } catch (const Error&) {
            EXPECT_TRUE(failed);
        }
        if (typing && typingInto_ == typed) {
            // Typing into the same cell again adds to the step already kept...
            if (!undone_.empty() && sameSheet(undone_.back(), reference_)) {
                undone_.pop_back();  // ...and typing the old text back leaves nothing to undo
                typingInto_.reset();
            }
            return;
        }
        typingInto_.reset();
        if (!movesRows && sameSheet(before, reference_)) {
            return;
        }
        undone_.push_back(std::move(before));
        redone_.clear();
        if (typing) {
            typingInto_ = typed;
        }
    }

    void one() {
        const Cursor at = cell();
        switch (pick(0, 11)) {
            case 0:
            case 1:
            case 2: {
                // Often the cell typed into last, so that typing joins one step.
                const Cursor target = typingInto_ && pick(0, 1) == 0 ? *typingInto_ : at;
                const std::string typed = text();
                edit([&](SheetEdits& e) { e.typeCell(target, target.column, target.row, typed); },
                     true, target);
                break;
            }
            case 3: {
                EntrySettings settings;
                settings.autoUpdate = pick(0, 1) == 1;
                settings.fastLogging = pick(0, 1) == 1;
                settings.station.defaultReport = "599";
                settings.station.regionText = "PP Pohjois-Pohjanmaa";
                edit([&](SheetEdits& e) {
                    Cursor cursor = at;
                    e.apply(cursor, [&](LogSheet& s, Cursor& c) { applyEnter(s, c, settings); });
                });
                break;
            }
            case 4: {
                EntrySettings settings;
                settings.station.defaultReport = "599";
                edit([&](SheetEdits& e) {
                    Cursor cursor = at;
                    e.apply(cursor, [&](LogSheet& s, Cursor&) {
                        addLoggedQso(s, {"OH1AA", "12", "PP", "0701"}, settings);
                    });
                });
                break;
            }
            case 5: {
                const int count = pick(1, 3);
                edit([&](SheetEdits& e) { e.insertRows(at, at.row, count); }, false, {}, true);
                break;
            }
            case 6: {
                const int count = pick(1, 4);
                edit([&](SheetEdits& e) { e.deleteRows(at, at.row, count); }, false, {}, true);
                break;
            }
            case 7: {
                std::string clipboard;
                for (int row = pick(1, 4); row > 0; --row) {
                    for (int column = pick(1, 4); column > 0; --column) {
                        clipboard += text() + (column > 1 ? "\t" : "");
                    }
                    clipboard += pick(0, 1) == 1 ? "\r\n" : "\n";
                }
                const TextBlock block = readTextBlock(clipboard);
                edit([&](SheetEdits& e) { e.pasteBlock(at, block); });
                break;
            }
            case 8: {
                const CellBlock block{at.column, at.row, pick(at.column, kColumnCount - 1),
                                      at.row + pick(0, 3)};
                edit([&](SheetEdits& e) { e.clearBlock(at, block); });
                break;
            }
            case 9:
                edit([&](SheetEdits& e) { e.renumberSentSerials(at, at.row); });
                break;
            case 10:
                typingInto_.reset();
                if (edits_.undo()) {
                    redone_.push_back(reference_);
                    reference_ = undone_.back();
                    undone_.pop_back();
                }
                break;
            default:
                typingInto_.reset();
                if (edits_.redo()) {
                    undone_.push_back(reference_);
                    reference_ = redone_.back();
                    redone_.pop_back();
                }
                break;
        }
    }

    std::mt19937 random_;
    LogSheet sheet_;
    SheetEdits edits_;
    LogSheet reference_;
    std::vector<LogSheet> undone_;
    std::vector<LogSheet> redone_;
    std::optional<Cursor> typingInto_;
};

TEST(SheetEdits, UndoAndRedoOfRandomEditsGiveBackEveryEarlierSheet) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        RandomEdits edits(seed);
        edits.run(600);
    }
}

TEST(SheetEdits, TypingIntoOneCellIsOneStepAndEndsWithAnotherCell) {
    LogSheet sheet;
    SheetEdits edits(sheet);
    for (const char* typed : {"O", "OH", "OH2"}) {
        edits.typeCell({6, 0}, 6, 0, typed);
    }
    edits.typeCell({7, 0}, 7, 0, "5");
    EXPECT_EQ(edits.undoCount(), 2U);
    edits.undo();
    edits.undo();
    EXPECT_EQ(sheet.cell(6, 0), "");
    edits.redo();
    EXPECT_EQ(sheet.cell(6, 0), "OH2");

    edits.typeCell({6, 0}, 6, 0, "OH2A");
    edits.seal();
    edits.typeCell({6, 0}, 6, 0, "OH2AB");
    EXPECT_EQ(edits.undoCount(), 3U);
    EXPECT_FALSE(edits.canRedo());
}

TEST(SheetEdits, OneStepEvenWhenItStopsWithAnError) {
    LogSheet sheet;
    sheet.setRowCount(1);
    SheetEdits edits(sheet);
    std::vector<SheetChange> told;
    edits.setListener([&](const SheetChange& change) { told.push_back(change); });
    // The row is added and the cursor moves before the action fails.
    Cursor cursor{9, 0};
    EXPECT_EQ(errorMessageOf([&] {
                  edits.apply(cursor, [&](LogSheet& s, Cursor& c) {
                      s.setRowCount(2);
                      c = Cursor{9, 1};
                      throw Error(ErrorMessage::NotAnInteger, {""});
                  });
              }),
              "'' is not a valid integer value");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].rowCountBefore, 1);
    EXPECT_EQ(told[0].rowCountAfter, 2);
    EXPECT_EQ(told[0].cursor, (Cursor{9, 1}));
    ASSERT_TRUE(edits.undo());
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(told.back().cursor, (Cursor{9, 0}));
}

TEST(SheetEdits, InsertedAndDeletedRowsMoveTheRowsBelow) {
    LogSheet sheet = sheetOfQsos(4);
    sheet.setCell(kColWorkedCall, 4, "OH5EE");  // a cell stored beyond the row count
    SheetEdits edits(sheet);

    const SheetChange inserted = edits.insertRows({6, 3}, 1, 2);
    EXPECT_EQ(inserted.movedAt, 1);
    EXPECT_EQ(inserted.movedCount, 2);
    EXPECT_EQ(inserted.cursor, (Cursor{6, 1}));
    EXPECT_EQ(sheet.rowCount(), 6);
    EXPECT_EQ(rowOf(sheet, 1), std::vector<std::string>(kColumnCount));
    EXPECT_EQ(sheet.cell(kColWorkedCall, 3), "OH1AA");
    EXPECT_EQ(sheet.cell(kColWorkedCall, 6), "OH5EE");

    const SheetChange deleted = edits.deleteRows({6, 0}, 0, 3);
    EXPECT_EQ(deleted.movedCount, -3);
    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.cell(kColWorkedCall, 0), "OH1AA");
    EXPECT_EQ(sheet.cell(kColWorkedCall, 3), "OH5EE");

    edits.undo();
    edits.undo();
    EXPECT_TRUE(sameSheet(sheet, [] {
        LogSheet original = sheetOfQsos(4);
        original.setCell(kColWorkedCall, 4, "OH5EE");
        return original;
    }()));
}

TEST(SheetEdits, DeletingEveryRowLeavesOneRow) {
    LogSheet sheet = sheetOfQsos(3);
    SheetEdits edits(sheet);
    const SheetChange change = edits.deleteRows({2, 2}, 0, 5);
    EXPECT_EQ(change.movedCount, -3);
    EXPECT_EQ(change.rowCountAfter, 1);
    EXPECT_EQ(change.cursor, (Cursor{2, 0}));
    EXPECT_EQ(sheet.cell(kColWorkedCall, 0), "");
    edits.undo();
    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.cell(kColWorkedCall, 2), "OH2AA");
}

TEST(SheetEdits, PasteGrowsTheRowCountStopsAtColumn9AndUndoesInOneStep) {
    LogSheet sheet = sheetOfQsos(2);
    SheetEdits edits(sheet);
    const SheetChange change =
        edits.pasteBlock({8, 1}, readTextBlock("12\tPP\tjunk\n13\tKP\n14\n"));
    EXPECT_EQ(change.rowCountAfter, 4);
    EXPECT_EQ(change.firstRow, 1);
    EXPECT_EQ(change.lastRow, 3);
    EXPECT_EQ(rowOf(sheet, 1)[8], "12");
    EXPECT_EQ(rowOf(sheet, 1)[9], "PP");
    EXPECT_EQ(rowOf(sheet, 2)[9], "KP");
    EXPECT_EQ(rowOf(sheet, 3)[8], "14");
    EXPECT_EQ(rowOf(sheet, 3)[9], "");  // a short line empties the rest of the block
    EXPECT_EQ(edits.undoCount(), 1U);
    edits.undo();
    EXPECT_TRUE(sameSheet(sheet, sheetOfQsos(2)));
}

TEST(SheetEdits, ClearBlockEmptiesColumns1To9InsideTheRowCount) {
    LogSheet sheet = sheetOfQsos(3);
    sheet.setCell(kColWorkedCall, 5, "BEYOND");
    SheetEdits edits(sheet);
    edits.clearBlock({2, 0}, {0, 1, kColumnCount - 1, 9});
    EXPECT_EQ(rowOf(sheet, 1), (std::vector<std::string>{"2", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(sheet.cell(kColWorkedCall, 5), "BEYOND");
    EXPECT_EQ(sheet.cell(kColWorkedCall, 0), "OH0AA");
}

TEST(SheetEdits, RenumbersTheSentSerialsOfQsoRowsFromTheCurrentRow) {
    LogSheet sheet = sheetOfQsos(6);
    sheet.setCell(kColSentSerial, 2, "009");
    sheet.setCell(kColSentSerial, 3, "");
    sheet.setCell(kColWorkedCall, 4, "");  // no QSO: left as it is
    SheetEdits edits(sheet);
    edits.renumberSentSerials({4, 2}, 2);
    std::vector<std::string> serials;
    for (int row = 0; row < 6; ++row) {
        serials.emplace_back(sheet.cell(kColSentSerial, row));
    }
    EXPECT_EQ(serials, (std::vector<std::string>{"001", "002", "003", "004", "005", "005"}));

    // From the first row on, the serials start at 001.
    edits.renumberSentSerials({4, 0}, 0);
    EXPECT_EQ(sheet.cell(kColSentSerial, 0), "001");

    sheet.setCell(kColSentSerial, 1, "X");
    EXPECT_EQ(errorMessageOf([&] {
                  edits.renumberSentSerials({4, 2}, 2);
              }),
              "'X' is not a valid integer value");
    EXPECT_EQ(sheet.cell(kColSentSerial, 2), "003");
}

TEST(SheetEdits, KeepsAtMostTheBoundOfStepsAndBytes) {
    LogSheet sheet;
    SheetEdits fewSteps(sheet, 3);
    for (int i = 0; i < 5; ++i) {
        fewSteps.typeCell({1, 0}, 1, i, "3510");
    }
    EXPECT_EQ(fewSteps.undoCount(), 3U);
    while (fewSteps.undo()) {
    }
    EXPECT_EQ(sheet.cell(1, 1), "3510");
    EXPECT_EQ(sheet.cell(1, 2), "");

    LogSheet big;
    SheetEdits fewBytes(big, 1000, 64 * 1024);
    std::string clipboard;
    for (int row = 0; row < 2000; ++row) {
        clipboard += "3510\t0700\n";
    }
    const TextBlock block = readTextBlock(clipboard);
    fewBytes.pasteBlock({1, 0}, block);
    EXPECT_EQ(fewBytes.undoCount(), 1U);  // the latest step is kept, however big
    fewBytes.typeCell({3, 0}, 3, 0, "599");
    EXPECT_EQ(fewBytes.undoCount(), 1U);
    EXPECT_LT(fewBytes.memoryBytes(), 64U * 1024);

    fewBytes.clear();
    EXPECT_FALSE(fewBytes.canUndo());
    EXPECT_EQ(fewBytes.memoryBytes(), 0U);
}

TEST(SheetEdits, AnUndoneStepIsForgottenByTheNextEdit) {
    LogSheet sheet;
    SheetEdits edits(sheet);
    edits.typeCell({1, 0}, 1, 0, "3510");
    edits.undo();
    EXPECT_TRUE(edits.canRedo());
    edits.typeCell({2, 0}, 2, 0, "0700");
    EXPECT_FALSE(edits.canRedo());
    EXPECT_FALSE(edits.redo());
}

// An import changes the station data with the sheet: undo and redo tell the setup of their side,
// and a later edit tells none.
TEST(SheetEdits, AStepThatChangesTheStationTellsItsSetupBothWays) {
    LogSheet sheet = sheetOfQsos(2);
    SheetEdits edits(sheet);
    StationSwap swap;
    swap.before.date = "2026-01-11";
    swap.after.date = "2026-05-28";
    Cursor cursor{1, 0};
    const SheetChange done = edits.apply(
        cursor, [](LogSheet& s, Cursor&) { s.setCell(kColWorkedCall, 1, "OH9ZZ"); }, swap);
    ASSERT_TRUE(done.station);
    EXPECT_EQ(done.station->date, "2026-05-28");

    const std::optional<SheetChange> undone = edits.undo();
    ASSERT_TRUE(undone && undone->station);
    EXPECT_EQ(undone->station->date, "2026-01-11");
    EXPECT_EQ(sheet.cell(kColWorkedCall, 1), "OH1AA");
    const std::optional<SheetChange> redone = edits.redo();
    ASSERT_TRUE(redone && redone->station);
    EXPECT_EQ(redone->station->date, "2026-05-28");

    // A setup change alone is a step too; a step of the sheet alone tells no setup.
    const SheetChange stationOnly = edits.apply(cursor, [](LogSheet&, Cursor&) {}, swap);
    EXPECT_TRUE(stationOnly.station);
    EXPECT_EQ(edits.undoCount(), 2U);
    EXPECT_FALSE(edits.typeCell(cursor, 1, 0, "3599").station);
    const std::optional<SheetChange> typedUndone = edits.undo();
    ASSERT_TRUE(typedUndone);
    EXPECT_EQ(typedUndone->station, nullptr);
}

// The steps that are not the operator's: told with their kind, never undone, and a new log forgets
// the steps of the one before, so that undo cannot bring back cells of another log.
TEST(SheetEditNamedSteps, LoadAndNewAreToldAndNotUndone) {
    LogSheet sheet = sheetOfQsos(3);
    SheetEdits edits(sheet);
    std::vector<SheetChange> told;
    edits.setListener([&](const SheetChange& change) { told.push_back(change); });
    edits.typeCell({6, 1}, 6, 1, "OH9ZZ");
    ASSERT_TRUE(edits.canUndo());

    std::vector<LogSheet::Row> qsos(1);
    qsos[0].set(kColFrequency, "7010");
    const SheetChange loaded = edits.loadQsos({6, 2}, std::move(qsos));
    EXPECT_EQ(loaded.kind, SheetChange::Kind::NewLog);
    EXPECT_EQ(told.back().kind, SheetChange::Kind::NewLog);
    EXPECT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(sheet.cell(kColFrequency, 0), "7010");
    EXPECT_EQ(loaded.cursor, (Cursor{6, 1}));  // kept inside the new row count
    EXPECT_FALSE(edits.canUndo());
    EXPECT_FALSE(edits.canRedo());

    edits.typeCell({1, 1}, 1, 1, "3510");
    const SheetChange emptied = edits.newLog({1, 1});
    EXPECT_EQ(emptied.kind, SheetChange::Kind::NewLog);
    EXPECT_EQ(sheet.rowCount(), 1);
    EXPECT_EQ(sheet.cell(kColFrequency, 0), "");
    EXPECT_FALSE(edits.canUndo());
}

}  // namespace
}  // namespace kobalog
