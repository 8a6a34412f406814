/*
 * Drives the main window by key presses and menu commands and checks what they do to the log sheet
 * and whether undo takes it back in the expected steps. The tests mostly start from startWithQsos,
 * act through press, type or editCommand, and read the result back through cell and column; where
 * rows come or go, the model's row count is often compared too. Rows count from 0. Column 0 is the
 * row number, 1 the frequency, 2 the time, 3 to 5 the sent report, serial and region, 6 the worked
 * call, and 7 to 9 the received report, serial and region.
 */
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "WindowFixture.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"

namespace {

class EditWindowTest : public WindowTest {
protected:
    // A window whose sheet holds QSO rows 0 .. count - 1, with the cursor on (column, row).
    TForm1& startWithQsos(int count, int column = 1, int row = 0) {
        // The serial is one ahead of the row and the call is not: row 1 gets serial 002 and the
        // call OH1AA. The fixed "00" gives three-digit serials up to nine rows.
        TForm1& w = start();
        writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(count); });
        for (int qso = 0; qso < count; ++qso) {
            const std::string serial = "00" + std::to_string(qso + 1);
            const std::vector<std::string> cells = {
                "3510", "0700", "599", serial, "PP", "OH" + std::to_string(qso) + "AA",
                "599",  "001",  "HA"};
            // Column 0 is left out because it shows the row number, so the value for column c sits
            // at index c - 1.
            for (int c = 1; c < 10; ++c) {
                writeSheet(w, [&](kobalog::LogSheet& sheet) {
                    sheet.setCell(c, qso, cells[static_cast<std::size_t>(c - 1)]);
                });
            }
        }
        // The cells were written into the sheet itself, not through the model, so the model has to
        // reread them before the cursor is placed.
        w.sheetModel().refreshAll();
        w.setCurrentCell(column, row);
        w.SG1->setFocus();
        return w;
    }

    // The command of the "Edit" menu with this text.
    QAction* editCommand(const QString& text) const {
        // The menu's title is compared without its mnemonic mark, so "&Edit" matches, but a
        // command's text must match exactly, dots included, as in "Find...". The result is null
        // when nothing matches.
        for (QAction* top : window->MainMenu1->actions()) {
            if (top->menu() != nullptr && top->text().remove(QChar('&')) == "Edit") {
                for (QAction* action : top->menu()->actions()) {
                    if (action->text() == text) {
                        return action;
                    }
                }
            }
        }
        return nullptr;
    }

    // Texts of one column from row 0 down, so that a test compares neighbouring rows as well and
    // notices a change that spilled over.
    QStringList column(int column, int rows) const {
        QStringList texts;
        for (int row = 0; row < rows; ++row) {
            texts << cell(column, row);
        }
        return texts;
    }
};

TEST_F(EditWindowTest, EditMenuFollowsFileAndShowsItsShortcutsAsTheContextMenuDoes) {
    TForm1& w = start();
    QStringList texts;
    QStringList shortcuts;
    QMenu* edit = w.MainMenu1->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->title(), "&Edit");
    for (QAction* action : edit->actions()) {
        // A separator is listed as "-" and has an empty shortcut, which keeps both lists at 16
        // entries in the same order and checks the grouping too.
        texts << (action->isSeparator() ? "-" : action->text());
        shortcuts << action->shortcut().toString();
    }
    EXPECT_EQ(texts, (QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Delete", "-",
                                  "Insert Row", "Delete Row", "-", "Find...", "Find Next",
                                  "Find Previous", "-", "Renumber sent serials from here"}));
    EXPECT_EQ(shortcuts,
              (QStringList{"Ctrl+Z", "Ctrl+Y", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Del", "",
                           "Ctrl++", "Ctrl+-", "", "Ctrl+F", "F3", "Shift+F3", "", "Ctrl+R"}));
    // With this policy Qt builds the context menu from the grid's own actions, so those are what
    // is counted against the Edit menu.
    EXPECT_EQ(w.SG1->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(w.SG1->actions().size(), edit->actions().size());
    EXPECT_FALSE(editCommand("Undo")->isEnabled());
}

TEST_F(EditWindowTest, OverwrittenCellComesBackWithUndoAndGoesAgainWithRedo) {
    TForm1& w = startWithQsos(2, 6, 1);
    type("oh9xx");  // typing replaces the callsign
    press(Qt::Key_Return);
    EXPECT_EQ(cell(6, 1), "OH9XX");
    // Enter stores the call in capitals and moves on to column 7; the undo below must bring the
    // cursor back to the changed cell as well as the text.
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{7, 1}));
    EXPECT_TRUE(editCommand("Undo")->isEnabled());

    press(Qt::Key_Z, Qt::ControlModifier);  // in the open cell of column 7, too
    EXPECT_EQ(cell(6, 1), "OH1AA");
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 1}));
    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(6, 1), "OH9XX");
    // Undone once more so that there is something to redo: Ctrl+Shift+Z must work like Ctrl+Y,
    // though the menu shows only the latter.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(6, 1), "OH9XX");
    EXPECT_FALSE(editCommand("Redo")->isEnabled());
}

TEST_F(EditWindowTest, EnterThatFillsARowIsUndoneInOneStep) {
    // The cursor starts in the last column of the last row, where Enter opens a new row.
    TForm1& w = startWithQsos(1, 9, 0);
    w.AUCB->setChecked(true);
    w.FLCB->setChecked(true);
    press(Qt::Key_Return);  // a new row with the frequency carried over
    press(Qt::Key_Return);  // time, report, serial and region at once
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_EQ(cell(4, 1), "002");
    press(Qt::Key_Z, Qt::ControlModifier);
    // The first undo takes back all that the second Enter filled in, but keeps the row and its
    // carried-over frequency, with the cursor in column 2 where that Enter was pressed.
    EXPECT_EQ(cell(4, 1), "");
    EXPECT_EQ(cell(1, 1), "3510");
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 1}));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(w.sheetModel().rowCount(), 1);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{9, 0}));
}

TEST_F(EditWindowTest, DeleteEmptiesTheSelectedCellsAsOneStep) {
    TForm1& w = startWithQsos(3, 5, 0);
    // Extends the selection from (5, 0) to columns 5 and 6 of rows 0 and 1; row 2 stays outside
    // and must keep its texts.
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    EXPECT_EQ(column(5, 3), (QStringList{"", "", "PP"}));
    EXPECT_EQ(column(6, 3), (QStringList{"", "", "OH2AA"}));
    // Delete acts on the selection without opening the current cell for editing.
    EXPECT_EQ(w.SG1->openEditor(), nullptr);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(column(5, 3), (QStringList{"PP", "PP", "PP"}));
    EXPECT_EQ(column(6, 3), (QStringList{"OH0AA", "OH1AA", "OH2AA"}));

    // Backspace does the same; in an open cell both keys edit its text.
    press(Qt::Key_Backspace);
    EXPECT_EQ(cell(5, 0), "");
    w.setCurrentCell(6, 2);
    press(Qt::Key_F2);
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    // End puts the caret behind the text and drops any selection, so Backspace takes one
    // character: OH2AA becomes OH2A. No Enter follows; the edit is read while the cell is still
    // open.
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(cell(6, 2), "OH2A");
}

TEST_F(EditWindowTest, BlockFromTheClipboardIsPastedAndUndoneInOneStep) {
    TForm1& w = startWithQsos(1, 6, 1 - 1);
    w.setCurrentCell(6, 0);
    // Two lines with Windows line ends, the second one cell short. Pasted at column 6 they fill
    // columns 6 to 9, and the line end at the close must not add a third row.
    QGuiApplication::clipboard()->setText("oh1bb\t599\t012\tkp\r\nOH2CC\t599\t013\r\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_EQ(w.sheetModel().rowCount(), 2);
    EXPECT_EQ(column(6, 2), (QStringList{"OH1BB", "OH2CC"}));
    EXPECT_EQ(column(9, 2), (QStringList{"KP", ""}));
    // The whole 2 by 4 block is selected, including the cell that the short line had no text for.
    EXPECT_EQ(w.SG1->selectionModel()->selectedIndexes().size(), 8);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(w.sheetModel().rowCount(), 1);
    EXPECT_EQ(column(6, 1), (QStringList{"OH0AA"}));
    EXPECT_EQ(cell(9, 0), "HA");
}

TEST_F(EditWindowTest, PasteIntoAnOpenCellPastesIntoThatCell) {
    TForm1& w = start();
    w.setCurrentCell(6, 0);
    w.SG1->setFocus();
    type("oh");
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("2abc\xE2\x98\x83\n"));
    press(Qt::Key_V, Qt::ControlModifier);
    // The paste joins the typed "oh" in capitals, while the character that is not ASCII and the
    // line end are dropped. The line end does not start a new row either.
    EXPECT_EQ(cell(6, 0), "OH2ABC");
    EXPECT_EQ(w.sheet().rowCount(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);  // typing and pasting into the cell: one step
    EXPECT_EQ(cell(6, 0), "");
}

TEST_F(EditWindowTest, CopiedAndCutBlocksReachTheClipboardAsTabSeparatedLines) {
    TForm1& w = startWithQsos(3, 6, 1);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    // Each line ends with a line feed, the last one too, which a paste accepts without adding a
    // row.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "OH1AA\t599\nOH2AA\t599\n");
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(column(6, 3), (QStringList{"OH0AA", "", ""}));
    w.setCurrentCell(6, 0);
    press(Qt::Key_V, Qt::ControlModifier);
    // The block lands on rows 0 and 1, so row 1, emptied by the cut, is filled again and row 2
    // stays empty.
    EXPECT_EQ(column(6, 3), (QStringList{"OH1AA", "OH2AA", ""}));
}

TEST_F(EditWindowTest, RowsInsertedAndDeletedFromTheMenuMoveTheNumbersAndTheCheck) {
    TForm1& w = startWithQsos(3, 6, 1);
    writeSheet(w, [&](kobalog::LogSheet& sheet) {
        sheet.setCell(kobalog::kColWorkedCall, 2, "OH1AA");
    });  // a dupe of row 1
    w.sheetModel().refreshAll();
    w.setCurrentCell(6, 1);
    // The finding stands on the later of the two equal calls. The rest of the test follows it as
    // rows move, so it must be there first.
    ASSERT_EQ(w.checkUpdater().check().findingsAt(2, kobalog::kColWorkedCall).size(), 1U);
    // Rows put in and taken out are told to the views as a table model must tell them. The "#"
    // column numbers places, not rows, so the tester's check that a moved row keeps the text of
    // its first column cannot hold: it warns, and the rows are checked here.
    QAbstractItemModelTester tester(&w.sheetModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);

    editCommand("Insert Row")->trigger();
    EXPECT_EQ(w.sheet().rowCount(), 4);
    EXPECT_EQ(w.sheetModel().rowCount(), 4);
    EXPECT_EQ(column(0, 4), (QStringList{"1", "2", "3", "4"}));
    // The blank row goes in above the current one. The two OH1AA move to rows 2 and 3, and the
    // finding moves from row 2 to row 3 with the later one.
    EXPECT_EQ(column(6, 4), (QStringList{"OH0AA", "", "OH1AA", "OH1AA"}));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 1}));
    EXPECT_EQ(w.checkUpdater().check().findingsAt(3, kobalog::kColWorkedCall).size(), 1U);
    EXPECT_TRUE(w.checkUpdater().check().findingsAt(2, kobalog::kColWorkedCall).empty());

    w.setCurrentCell(6, 2);
    press(Qt::Key_Down, Qt::ShiftModifier);
    editCommand("Delete Row")->trigger();
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_EQ(column(6, 2), (QStringList{"OH0AA", ""}));
    EXPECT_EQ(column(0, 2), (QStringList{"1", "2"}));
    // The rows from the cursor down are gone, so it lands on the last row left, in the same
    // column.
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 1}));
    EXPECT_EQ(w.checkUpdater().check().errorCount() + w.checkUpdater().check().warningCount(), 1);

    // Deleting and inserting are separate steps, taken back in reverse order: first the two rows
    // return, then the blank one goes.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.sheetModel().rowCount(), 3);
    EXPECT_EQ(column(6, 3), (QStringList{"OH0AA", "OH1AA", "OH1AA"}));
    EXPECT_EQ(column(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(w.checkUpdater().check().findingsAt(2, kobalog::kColWorkedCall).size(), 1U);
}

TEST_F(EditWindowTest, FindMovesTheCursorToTheCallAndF3GoesOn) {
    TForm1& w = startWithQsos(4, 1, 0);
    writeSheet(
        w, [&](kobalog::LogSheet& sheet) { sheet.setCell(kobalog::kColWorkedCall, 3, "OH1AA/P"); });
    // The answer is queued before the key press, because the prompt takes it while the key is
    // being handled.
    interaction.textAnswers.push_back("oh1aa");
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(interaction.prompts, QStringList{"Find:"});
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 1}));
    press(Qt::Key_F3);
    // OH1AA/P counts as a hit since the search text need only be part of the call. With hits in
    // rows 1 and 3, the next F3 wraps to row 1 and Shift+F3 wraps back to row 3.
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 3}));
    press(Qt::Key_F3);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 1}));
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 3}));

    interaction.textAnswers.push_back("OH7ZZ");
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(interaction.informations, QStringList{"'OH7ZZ' is not in the log sheet."});
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 3}));
}

TEST_F(EditWindowTest, RenumberMendsTheSerialsFromTheCurrentRowInOneStep) {
    TForm1& w = startWithQsos(4, 4, 1);
    w.sheetModel().setCellText(kobalog::kColSentSerial, 1, "007");
    w.sheetModel().setCellText(kobalog::kColSentSerial, 2, "");
    press(Qt::Key_R, Qt::ControlModifier);
    // Counting goes on from the row above the cursor: 001 there makes row 1 002, whatever it held,
    // and the blank in row 2 is filled with 003.
    EXPECT_EQ(column(4, 4), (QStringList{"001", "002", "003", "004"}));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(column(4, 4), (QStringList{"001", "007", "", "004"}));
}

TEST_F(EditWindowTest, QsoFromTheLoggingWindowIsUndoneFromTheMenuWithTheRowsItMoved) {
    TForm1& w = startWithQsos(2, 6, 0);
    // Rows 2 and 3 have a call but no frequency. The logged QSO goes in above them, at row 2, and
    // pushes both down by one.
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 2, "OH9NOTE");  // no frequency
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 3, "OH8NOTE");
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(4); });
    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    w.CallEdit->setFocus();
    type("oh3xyz");
    press(Qt::Key_Return);
    type("15pp");
    press(Qt::Key_Return);
    ASSERT_EQ(cell(6, 2), "OH3XYZ");
    EXPECT_EQ(column(6, 5), (QStringList{"OH0AA", "OH1AA", "OH3XYZ", "OH9NOTE", "OH8NOTE"}));
    EXPECT_EQ(w.sheetModel().rowCount(), 5);

    editCommand("Undo")->trigger();
    EXPECT_EQ(w.sheetModel().rowCount(), 4);
    EXPECT_EQ(column(6, 4), (QStringList{"OH0AA", "OH1AA", "OH9NOTE", "OH8NOTE"}));
    EXPECT_EQ(cell(1, 2), "");
    editCommand("Redo")->trigger();
    EXPECT_EQ(cell(6, 2), "OH3XYZ");
    EXPECT_EQ(cell(4, 2), "003");
}

TEST_F(EditWindowTest, NewAndOpenStartAFreshHistory) {
    TForm1& w = startWithQsos(2, 6, 0);
    type("x");
    press(Qt::Key_Return);
    EXPECT_TRUE(editCommand("Undo")->isEnabled());
    // Answers the question that New asks before it clears the sheet.
    interaction.yesNoAnswers.push_back(true);
    w.mnNew->trigger();
    EXPECT_FALSE(editCommand("Undo")->isEnabled());
    press(Qt::Key_Z, Qt::ControlModifier);
    // With the history gone, Ctrl+Z must bring back neither the typed X nor the call that was
    // there before it.
    EXPECT_EQ(cell(6, 0), "");
}

}  // namespace
