/*
 * Checks the main window as an operator meets it: the state after start, menus, status bar, log
 * sheet, station fields, contest choice, error box and exit. Each test calls start() for its
 * window, drives it with keys, clicks or menu actions, and compares widgets, sheet and files with
 * fixed expectations. writeSheet() and setCellText() put text in without typing, for tests that
 * need a prepared log. Errors raised inside guard() do not open a box but collect in
 * interaction.errors, where the tests read them. Cells are named column first, with rows counted
 * from 0.
 */
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QButtonGroup>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include "WindowFixture.h"
#include "texts/Cp1252.h"
#include "window/TForm2.h"

namespace {

// Separators come back as "-", so a comparison also fixes where the groups of a menu begin and
// end.
QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

}  // namespace

using MainWindowTest = WindowTest;

// Pins the window before any input. No Bak.log is written beforehand, so this is a fresh log with
// one blank row and not a restored one.
TEST_F(MainWindowTest, StartsInTheDescribedState) {
    TForm1& w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kobalog  V0.75 beta"));
    EXPECT_EQ(w.PageControl1->count(), 4);
    const QStringList pages = {"Data input", "Log input", "Cabrillo log", "Score"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.PageControl1->tabText(i), pages[i]);
    }
    EXPECT_EQ(w.PageControl1->currentIndex(), 1);

    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("CCF-JOULU-SPRINT CW"));
    EXPECT_EQ(w.ContestComboBox->count(), 11);
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("CW"));
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("599"));
    // The name is the callsign, an underscore and the mode; with no callsign yet only the suffix
    // is left.
    EXPECT_EQ(w.defaultLogName(), "_CW.log");
    EXPECT_EQ(w.CategoryComboBox->currentText(), QStringLiteral("SINGLE-OP HIGH"));
    EXPECT_EQ(w.MSGBox1->currentText(), QString());
    // Index -1 tells "nothing chosen" from a chosen entry that happens to be blank, which the
    // empty text alone could not.
    EXPECT_EQ(w.MSGBox1->currentIndex(), -1);
    EXPECT_EQ(w.MSGBox1->count(), 18);
    for (QLineEdit* edit : {w.CallsignEdit, w.OperatorsEdit, w.NameEdit, w.AddressEdit1,
                            w.AddressEdit2, w.AddressEdit3}) {
        EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
    }
    EXPECT_EQ(w.EmailEdit->text(), QString());
    EXPECT_EQ(w.SoapboxMemo->toPlainText(), QString());

    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_FALSE(w.Realtime1->isChecked());
    EXPECT_TRUE(w.Autosave1->isChecked());
    for (int panel = 0; panel < 4; ++panel) {
        EXPECT_EQ(w.statusPanel(panel)->text(), QString());
    }
    // An empty Cabrillo page still has one line, and that line is blank.
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 1);
    EXPECT_EQ(w.logFiles().cabrilloLines().index(0).data().toString(), QString());
    EXPECT_EQ(w.ResultMemo->toPlainText(), QString());
    EXPECT_FALSE(w.aboutWindow().isVisible());
    EXPECT_FALSE(w.GroupBox1->isVisible());
    EXPECT_TRUE(w.BandSP1->isChecked());
    EXPECT_FALSE(w.BandSB2->isChecked());
    EXPECT_FALSE(w.AUCB->isChecked());
    EXPECT_FALSE(w.FLCB->isChecked());
    // A fresh log takes its day from the clock, which the fixture holds at 2017-09-17; the field
    // and the picker must agree on it.
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-17"));
    EXPECT_EQ(w.DateTimePicker->date(), QDate(2017, 9, 17));
    EXPECT_EQ(w.TimeEdit->text(), QString());
    EXPECT_FALSE(w.YearEdit->isVisible());
    EXPECT_FALSE(w.YearEdit->isEnabled());

    // The operator can type the first frequency at once.
    EXPECT_EQ(QApplication::focusWidget(), w.SG1);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{1, 0}));
    // Starting alone writes nothing; the file appears when the window is closed.
    EXPECT_FALSE(QFile::exists(path("Bak.log")));
}

TEST_F(MainWindowTest, MenuBarHoldsTheCommandsInOrder) {
    TForm1& w = start();
    const QList<QAction*> top = w.MainMenu1->actions();
    ASSERT_EQ(top.size(), 5);
    QStringList titles;
    for (QAction* action : top) {
        // Only the mnemonic marks are removed. The blank at the end of "Check " is part of the
        // title and is compared.
        titles << action->text().remove(QChar('&'));
    }
    // The "Edit" menu and the organisers' cross-check are additions; the described menus keep
    // their places and texts.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Setup", "Check ", "Help"}));
    EXPECT_EQ(
        menuTexts(w.File1),
        (QStringList{"New", "Open...", "Import ADIF...", "Open Previous Log...", "-", "Save As...",
                     "Export ADIF...", "-", "Cross-check logs...", "-", "Exit"}));
    EXPECT_EQ(menuTexts(w.Setup1), (QStringList{"Realtime", "Autosave"}));
    EXPECT_EQ(menuTexts(w.Help1), (QStringList{"-", "About..."}));
    EXPECT_TRUE(w.Realtime1->isCheckable());
    EXPECT_TRUE(w.Autosave1->isCheckable());
    // Keys as desktop programs have them for new, open and save; no other described command
    // has one.
    const QHash<QString, QKeySequence> keys = {{"New", QKeySequence(Qt::CTRL | Qt::Key_N)},
                                               {"Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                                               {"Save As...", QKeySequence(Qt::CTRL | Qt::Key_S)}};
    // value() gives an empty key sequence for a text that is not in the table, so every other
    // action of these three menus must have no shortcut. The Edit and Check menus are left out of
    // the loop.
    for (QMenu* menu : {w.File1, w.Setup1, w.Help1}) {
        for (QAction* action : menu->actions()) {
            EXPECT_EQ(action->shortcut(), keys.value(action->text()))
                << action->text().toStdString();
        }
    }

    // "Check " is no longer a dead entry: it reaches the findings of the log check.
    EXPECT_TRUE(w.Check1->menuAction()->isEnabled());
    EXPECT_EQ(menuTexts(w.Check1),
              (QStringList{"Findings List", "Next Finding", "Previous Finding"}));
}

// The panels are plain boxes of fixed width, so each also needs a name for a screen reader to tell
// it from the others.
TEST_F(MainWindowTest, StatusBarHasFourPanelsOfTheirWidths) {
    TForm1& w = start();
    const int widths[] = {50, 100, 50, 50};
    for (int panel = 0; panel < 4; ++panel) {
        EXPECT_EQ(w.statusPanel(panel)->width(), widths[panel]);
        EXPECT_FALSE(w.statusPanel(panel)->accessibleName().isEmpty());
    }
}

// Since the window is not modal, trigger() returns while it is still open, and the test can go on
// to close it and show it again.
TEST_F(MainWindowTest, AboutShowsWithoutBlockingAndHidesOnClose) {
    TForm1& w = start();
    w.About1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.aboutWindow().isVisible());
    EXPECT_EQ(w.aboutWindow().windowTitle(), QStringLiteral("About Kobalog input"));
    EXPECT_FALSE(w.aboutWindow().isModal());
    w.About1->trigger();  // already shown: nothing more
    w.aboutWindow().close();
    EXPECT_FALSE(w.aboutWindow().isVisible());
    w.About1->trigger();
    EXPECT_TRUE(w.aboutWindow().isVisible());
}

// Column 0 shows the row number and is no input: it has no item flags, and each way of reaching it
// must leave the cursor in column 1.
TEST_F(MainWindowTest, LogSheetHasItsColumnsAndAFixedNumberColumn) {
    TForm1& w = start();
    const QStringList headers = {"#",   "F kHz",       "Time", "RST", "TNr",
                                 "MSG", "Call Worked", "RST",  "RNr", "RMSG"};
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(w.sheetModel().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headers[column]);
    }
    EXPECT_EQ(w.SG1->columnWidth(6), 100);
    EXPECT_FALSE(w.SG1->horizontalHeader()->sectionsClickable());
    EXPECT_FALSE(w.SG1->horizontalHeader()->sectionsMovable());
    EXPECT_EQ(w.sheetModel().flags(w.sheetModel().index(0, 0)), Qt::NoItemFlags);

    // Column 0 is never current: not by Home, not by a click, not by code.
    press(Qt::Key_Home);
    EXPECT_EQ(w.currentCell().column, 1);
    QTest::mouseClick(w.SG1->viewport(), Qt::LeftButton, {},
                      w.SG1->visualRect(w.sheetModel().index(0, 0)).center());
    EXPECT_EQ(w.currentCell().column, 1);
    // Both calls are out of range: the first asks for column 0, the second for row 1 of a sheet
    // that has only row 0. guard() turns each exception into a recorded error, and the cursor
    // stays where it was.
    w.guard([&] { w.setCurrentCell(0, 0); });
    w.guard([&] { w.setCurrentCell(3, 1); });
    EXPECT_EQ(interaction.errors,
              (QStringList{"Grid index out of range.", "Grid index out of range."}));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{1, 0}));
}

TEST_F(MainWindowTest, TypingOpensTheCellInCapitalsAndRefusesWhatTheFileCannotHold) {
    TForm1& w = start();
    type(QStringLiteral("abc"));
    // The first key both opens the cell and becomes its text; it is not lost in opening the
    // editor.
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("ABC"));                  // in the cell while still open
    // The four characters arrive together, yet only the CJK one is dropped, as Windows-1252 has no
    // place for it. The umlaut is turned into a capital, while the brace and the euro sign stay as
    // they are.
    type(QString::fromUtf8("\xc3\xa4{\xe2\x82\xac\xe4\xb8\xad"));  // ä { € and a CJK character
    EXPECT_EQ(cell(1, 0), QString::fromUtf8("ABC\xc3\x84{\xe2\x82\xac"));
    press(Qt::Key_Tab);  // closes the open cell, keeping its text
    EXPECT_EQ(w.SG1->openEditor(), nullptr);
    EXPECT_EQ(cell(1, 0), QString::fromUtf8("ABC\xc3\x84{\xe2\x82\xac"));
    // Tab has moved on to column 2, so the cursor is brought back to a cell that has text but is
    // closed.
    w.setCurrentCell(1, 0);

    // Typing into a closed cell replaces its text.
    type(QStringLiteral("x"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("X"));

    // Enter moves along the row and leaves the next cell open with its text selected.
    w.sheetModel().setCellText(2, 0, "0702");
    press(Qt::Key_Return);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 0}));
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    EXPECT_EQ(w.SG1->openEditor()->selectedText(), QStringLiteral("0702"));

    // Where Enter does not move, it closes an open cell and opens a closed one.
    w.AUCB->setChecked(true);
    w.setCurrentCell(8, 0);
    press(Qt::Key_Return);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{8, 0}));
    EXPECT_NE(w.SG1->openEditor(), nullptr);
    press(Qt::Key_Return);
    EXPECT_EQ(w.SG1->openEditor(), nullptr);
}

// With two rows, Tab goes from the last column of row 0 to column 1 of row 1, and from the end of
// row 1 back to row 0. Column 0 is skipped in both directions, and the row count stays 2, whereas
// Enter at the end of the sheet can add a row.
TEST_F(MainWindowTest, TabWrapsAlongTheRowsWithoutAddingOne) {
    TForm1& w = start();
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(2); });
    w.sheetModel().refreshAll();
    w.setCurrentCell(9, 0);
    w.SG1->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{1, 1}));
    w.setCurrentCell(9, 1);
    press(Qt::Key_Tab);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{1, 0}));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{9, 1}));
    EXPECT_EQ(w.sheet().rowCount(), 2);
}

// Separates what "New" clears from what it leaves alone: the rows within the row count are
// emptied, while text stored beyond it survives.
TEST_F(MainWindowTest, NewEmptiesTheLogAndKeepsTheColumn) {
    TForm1& w = start();
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(7); });
    for (int row = 0; row < 7; ++row) {
        writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setCell(1, row, "3510"); });
        writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setCell(6, row, "OH2AB"); });
    }
    // Row 9 lies outside the 7 counted rows, and setting a cell there does not raise the count.
    writeSheet(w, [&](kobalog::LogSheet& sheet) {
        sheet.setCell(1, 9, "kept");
    });  // stored beyond the row count
    w.sheetModel().refreshAll();
    w.setCurrentCell(6, 4);
    w.mnNew->trigger();
    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 0}));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));  // the one row left is row 1
    EXPECT_EQ(cell(1, 0), QString());
    // Row 4 is beyond the single row left but was within the 7 counted before, so its text must be
    // gone and not merely out of sight. Row 9 was never counted and keeps its text.
    EXPECT_EQ(w.sheet().cell(6, 4), "");
    EXPECT_EQ(w.sheet().cell(1, 9), "kept");
}

TEST_F(MainWindowTest, DefaultReportTakesThreeDigitsAndShowsEachKeyCode) {
    TForm1& w = start();
    w.RSTEdit->setFocus();
    // With the cursor behind the third digit, every key below acts at the end of the text.
    w.RSTEdit->setCursorPosition(3);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* panel;
        const char* text;
    };
    // The steps build on each other: Backspace makes 599 into 59, and the 7 after it gives 597,
    // which the remaining keys leave unchanged. The panel shows the character code even of a
    // refused key: 55 for "7", 97 for a lower-case "a", and 22, a control character, for Ctrl+V.
    const Step steps[] = {
        {Qt::Key_7, Qt::NoModifier, "55", "599"},  // a fourth digit is refused
        {Qt::Key_Backspace, Qt::NoModifier, "8", "59"},
        {Qt::Key_7, Qt::NoModifier, "55", "597"},
        {Qt::Key_A, Qt::NoModifier, "97", "597"},
        {Qt::Key_V, Qt::ControlModifier, "22", "597"},  // paste shortcut
        {Qt::Key_Space, Qt::NoModifier, "32", "597"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.panel);
        press(step.key, step.modifiers);
        EXPECT_EQ(w.statusPanel(3)->text(), QString::fromLatin1(step.panel));
        EXPECT_EQ(w.RSTEdit->text(), QString::fromLatin1(step.text));
    }
}

// Exactly one band is down at any time: pressing one releases the other, and pressing the same one
// again does not release it.
TEST_F(MainWindowTest, BandButtonsFormOneExclusiveGroup) {
    TForm1& w = start();
    QTest::mouseClick(w.BandSB2, Qt::LeftButton);
    EXPECT_TRUE(w.BandSB2->isChecked());
    EXPECT_FALSE(w.BandSP1->isChecked());
    QTest::mouseClick(w.BandSB2, Qt::LeftButton);  // the button that is down stays down
    EXPECT_TRUE(w.BandSB2->isChecked());
    QTest::mouseClick(w.BandSP1, Qt::LeftButton);
    EXPECT_TRUE(w.BandSP1->isChecked());
    EXPECT_FALSE(w.BandSB2->isChecked());
}

// Follows one window through a chain of changes, so each part starts from the contest, report and
// callsign that the part before it left behind.
TEST_F(MainWindowTest, ContestChoiceSetsModeReportAndLogName) {
    TForm1& w = start();
    w.PageControl1->setCurrentIndex(0);
    w.CallsignEdit->setFocus();
    type(QStringLiteral("n0call"));
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));
    EXPECT_EQ(w.defaultLogName(), "N0CALL_CW.log");  // at once, the focus still in the field
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.OperatorsEdit);
    EXPECT_EQ(w.defaultLogName(), "N0CALL_CW.log");

    // Picking entries with the keyboard.
    w.ContestComboBox->setFocus();
    // Ten steps down from entry 0 reach entry 10, the last of the 11. It is a phone contest, so
    // the mode, the two-digit report and the file suffix all change together.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Down);
    }
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU SSB "));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("59"));
    EXPECT_EQ(w.defaultLogName(), "N0CALL_SSB.log");
    // Four steps up lead to entry 6, a CW contest, and the same three values change back.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Up);
    }
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("SAINION-MUISTOKILPAILU "));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("CW"));
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("599"));
    EXPECT_EQ(w.defaultLogName(), "N0CALL_CW.log");

    // Typing into the contest text selects no entry: the mode stays, the report is set anew.
    w.ContestComboBox->setCurrentIndex(1);  // set by the program: no handler runs
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("CW"));
    // Up and Down return to the same entry 1, but this time by keys, so the handler runs and the
    // mode becomes PH.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    // A report other than the default is put in so that its being set anew can be seen: after the
    // typed letter it has to be 59 again.
    w.RSTEdit->setText(QStringLiteral("57"));
    // Moves to the end without selecting, so the X is added to the contest's text instead of
    // replacing it.
    w.ContestComboBox->lineEdit()->end(false);
    type(QStringLiteral("X"));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("59"));
    EXPECT_EQ(w.defaultLogName(), "N0CALL_SSB.log");

    // A portable callsign gives a name a file can have; an empty one gives the bare suffix.
    w.CallsignEdit->setFocus();
    // The slash cannot stand in a file name and becomes a dash there, while the field keeps the
    // callsign as typed. Tab leaves the field before the name is read, because setText() does not
    // count as typing.
    w.CallsignEdit->setText(QStringLiteral("N0CALL/P"));
    press(Qt::Key_Tab);
    EXPECT_EQ(w.defaultLogName(), "N0CALL-P_SSB.log");
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL/P"));
    w.CallsignEdit->setFocus();
    w.CallsignEdit->clear();
    press(Qt::Key_Tab);
    EXPECT_EQ(w.defaultLogName(), "_SSB.log");
}

TEST_F(MainWindowTest, StationFieldsFollowTheTabOrder) {
    TForm1& w = start();
    w.PageControl1->setCurrentIndex(0);
    w.CallsignEdit->setFocus();
    // The callsign field has the focus already, so the list starts with the field that the first
    // Tab should reach.
    const QList<QWidget*> order = {
        w.OperatorsEdit, w.NameEdit,    w.AddressEdit1,    w.AddressEdit2,     w.AddressEdit3,
        w.EmailEdit,     w.SoapboxMemo, w.ContestComboBox, w.CategoryComboBox, w.MSGBox1};
    for (QWidget* expected : order) {
        press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box hands its focus to its line edit.
        while (focus && focus != expected && focus->parentWidget() == expected) {
            focus = focus->parentWidget();
        }
        EXPECT_EQ(focus, expected) << expected->objectName().toStdString();
    }
}

// The box looks at the last character: a letter, digit, colon or question mark gets a full stop,
// while a message ending in a full stop or a dash is left as it is. So "question?" becomes
// "question?." and "dash-" stays unchanged.
TEST_F(MainWindowTest, ErrorBoxAddsAFullStopOnlyAfterLettersDigitsAndColons) {
    TForm1& w = start();
    const char* messages[] = {"Cannot create file Bak.log",       "ends with a colon:", "done.",
                              "'x' is not a valid integer value", "question?",          "dash-"};
    for (const char* message : messages) {
        // guard() catches the exception and passes its text to the error box, which the fixture
        // replaces with a list; the loop can therefore go on to the next message.
        w.guard([&] { throw kobalog::Error(message); });
    }
    EXPECT_EQ(interaction.errors,
              (QStringList{"Cannot create file Bak.log.", "ends with a colon:.", "done.",
                           "'x' is not a valid integer value.", "question?.", "dash-"}));
}

TEST_F(MainWindowTest, EveryInputHasAnAccessibleName) {
    TForm1& w = start();
    const QList<QWidget*> inputs = {
        w.CallsignEdit, w.OperatorsEdit,   w.NameEdit,         w.AddressEdit1, w.EmailEdit,
        w.SoapboxMemo,  w.ContestComboBox, w.CategoryComboBox, w.MSGBox1,      w.SG1,
        w.RSTEdit,      w.CallEdit,        w.MsgEdit,          w.TimeEdit,     w.CabrilloListBox,
        w.ResultMemo,   w.DateTimePicker};
    // The object name is printed with a failure, since the loop alone would not tell which field
    // lacks its name.
    for (QWidget* input : inputs) {
        EXPECT_FALSE(input->accessibleName().isEmpty()) << input->objectName().toStdString();
    }
    EXPECT_EQ(w.CallsignEdit->accessibleName(), QStringLiteral("Callsign"));
    EXPECT_EQ(w.RSTEdit->accessibleName(), QStringLiteral("Default RST"));
    EXPECT_EQ(w.SG1->accessibleName(), QStringLiteral("Log sheet"));
}

// Bak.log is written as part of closing, so its being there shows that the menu entry went through
// the normal close and did not just end the program.
TEST_F(MainWindowTest, ExitMakesTheSameCloseRequestAsTheCloseButton) {
    TForm1& w = start();
    w.Exit1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(path("Bak.log")));
}

namespace {

// Kept at namespace level because a Qt message handler is a plain function and cannot capture; the
// test clears it before use.
QStringList modelTesterFailures;

// In Warning mode the model tester reports a broken rule as a message containing "FAIL". Other
// messages that arrive while this handler is installed are dropped.
void collectModelTesterFailures(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("FAIL"))) {
        modelTesterFailures << message;
    }
}

}  // namespace

TEST_F(MainWindowTest, SheetModelKeepsQtsModelRulesThroughEditsAndLoads) {
    TForm1& w = start();
    modelTesterFailures.clear();
    // Installed before the tester is made, because the tester already checks the model in its
    // constructor.
    const QtMessageHandler previous = qInstallMessageHandler(collectModelTesterFailures);
    QAbstractItemModelTester tester(&w.sheetModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    w.AUCB->setChecked(true);
    // The last column of the last row: Enter there, with the box checked, adds the row that the
    // next edit writes to.
    w.setCurrentCell(9, 0);
    press(Qt::Key_Return);  // grows the sheet by a row
    w.sheetModel().setCellText(1, 1, "3510");
    // Shrinks the sheet from two rows to one, and the step after it grows it to four, so the
    // tester sees rows both removed and inserted.
    w.mnNew->trigger();
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(4); });
    EXPECT_EQ(w.sheetModel().rowCount(), 4);
    // The old handler is put back before the result is judged. No ASSERT stands between installing
    // and restoring, as its early return would leave the collector in place for later tests.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelTesterFailures.isEmpty()) << modelTesterFailures.join('\n').toStdString();
}
