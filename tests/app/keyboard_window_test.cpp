// The whole job by keys alone, and what a screen reader is told of it through Qt's accessibility
// interface (the events recorded as a screen reader's bridge would receive them).
#include <QAccessible>
#include <QDateEdit>
#include <QDockWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "ScreenReader.h"
#include "WindowFixture.h"
#include "access/Announcer.h"
#include "checking/CallSuggestions.h"
#include "checking/LogCheckPanel.h"
#include "sheet/log_sheet.h"
#include "window/TForm2.h"

class KeyboardWindowTest : public WindowTest {
protected:
    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }

    static QAccessibleInterface* accessible(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    QAccessibleInterface* sheetCell(int column, int row) const {
        return accessible(window->SG1)->tableInterface()->cellAt(row, column);
    }

    QStringList announcements(const QString& start = {}) const {
        return reader.announcements(start);
    }
    QString heardCellText(int column, int row, QAccessible::Event type) const {
        return reader.heardCellText(column, row, type);
    }

    // Enter, not Space, passes to the exchange: Space would stay in the call.
    void logFromLoggingWindow(const QString& call, const QString& exchange) {
        type(call);
        press(Qt::Key_Return);
        type(exchange);
        press(Qt::Key_Return);
    }

    ScreenReader reader;
    std::vector<Heard>& heard = reader.heard;
};

TEST_F(KeyboardWindowTest, CtrlTabAndCtrlPageKeysTurnThePagesFromAnywhereTheFocusGoingAlong) {
    TForm1& w = start();
    type("3550");  // a cell left open in the sheet
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* page;
        QWidget* focus;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::ControlModifier, w.TabSheet3, w.CabrilloListBox},
        {Qt::Key_PageDown, Qt::ControlModifier, w.TabSheet4, w.ResultMemo},
        {Qt::Key_Tab, Qt::ControlModifier, w.TabSheet1, w.CallsignEdit},  // wraps round
        {Qt::Key_PageUp, Qt::ControlModifier, w.TabSheet4, w.ResultMemo},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, w.TabSheet3, w.CabrilloListBox},
        {Qt::Key_PageUp, Qt::ControlModifier, w.TabSheet2, w.SG1},
    };
    for (const Case& c : cases) {
        press(c.key, c.modifiers);
        EXPECT_EQ(w.PageControl1->currentWidget(), c.page) << c.page->objectName().toStdString();
        EXPECT_EQ(focus(), c.focus) << focusName().toStdString();
    }
    // The page hooks ran: the Cabrillo page shows the typed row's log.
    EXPECT_GT(w.logFiles().cabrilloLines().rowCount(), 1);
    EXPECT_EQ(cell(1, 0), "3550");

    // From the soapbox, which takes Tab as text, the keys still turn the page.
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    w.SoapboxMemo->setFocus();
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet2);
}

TEST_F(KeyboardWindowTest, F6GoesRoundThePanesAndBackWhereTheFocusWasInEach) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    press(Qt::Key_F7);  // the findings list
    ASSERT_TRUE(w.logCheckPanel().isVisible());
    press(Qt::Key_F7);
    ASSERT_EQ(focus(), w.SG1);

    const QList<QWidget*> forward = {w.BandSP1, w.CallEdit, w.logCheckPanel().list(), w.SG1};
    for (QWidget* expected : forward) {
        press(Qt::Key_F6);
        EXPECT_EQ(focus(), expected) << focusName().toStdString();
    }
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focus(), w.logCheckPanel().list());

    // Within the panel, F6 comes back to the control last left there.
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), w.AUCB);
    press(Qt::Key_F6);
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focus(), w.AUCB);

    // An open cell is no trap either.
    w.SG1->setFocus();
    type("oh");
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    press(Qt::Key_F6);
    EXPECT_EQ(focus(), w.AUCB);
    EXPECT_EQ(cell(1, 0), "OH");
}

TEST_F(KeyboardWindowTest, TabReachesEveryControlBesideTheSheetForwardsAndBackwards) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.BandSP1->setFocus(Qt::TabFocusReason);
    // The date is one stop (its year, month and day are reached with the arrows), and the QSO
    // time of the logging window is one.
    const QList<QWidget*> chain = {w.BandSP1, w.AUCB,     w.FLCB,    w.DateTimePicker, w.CBLogon,
                                   w.RSTEdit, w.CallEdit, w.MsgEdit, w.TimeEdit,       w.Label13};
    auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, QList<QWidget*> expected) {
        for (int i = 1; i < expected.size(); ++i) {
            press(key, modifiers);
            EXPECT_EQ(focus(), expected[i]) << focusName().toStdString();
        }
    };
    walk(Qt::Key_Tab, Qt::NoModifier, chain);
    QList<QWidget*> backwards(chain.rbegin(), chain.rend());
    walk(Qt::Key_Backtab, Qt::ShiftModifier, backwards);

    // Tab leaves the default report as it leaves any field; it is no typed key there.
    w.statusPanel(3)->setText(QString());
    w.RSTEdit->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), w.CallEdit);
    EXPECT_EQ(w.statusPanel(3)->text(), "");
    EXPECT_EQ(w.RSTEdit->text(), "599");
}

TEST_F(KeyboardWindowTest, ManualTimeIsAToggleTheKeysPressAndThatSaysItsState) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.TimeEdit->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), w.Label13);
    // A toggle: read with its state, and its change of state told.
    QAccessibleInterface* button = accessible(w.Label13);
    EXPECT_EQ(button->role(), QAccessible::CheckBox);
    EXPECT_EQ(button->text(QAccessible::Name), "Manual Time");
    EXPECT_TRUE(button->state().checkable);
    EXPECT_FALSE(button->state().checked);

    heard.clear();
    press(Qt::Key_Space);
    EXPECT_TRUE(w.Realtime1->isChecked());
    EXPECT_EQ(button->text(QAccessible::Name), "Real Time");
    EXPECT_TRUE(button->state().checked);
    EXPECT_FALSE(reader.events(QAccessible::StateChanged).empty());
    press(Qt::Key_Return);
    EXPECT_FALSE(w.Realtime1->isChecked());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w.Realtime1->isChecked());
    QApplication::processEvents();
    w.clock().tick();
    EXPECT_EQ(w.TimeEdit->text(), "0702");  // the clock now fills the QSO time
}

TEST_F(KeyboardWindowTest, ScoreReportIsReadOnlyAndTabLeavesIt) {
    TForm1& w = start();
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(focus(), w.ResultMemo);
    const QString report = w.ResultMemo->toPlainText();
    ASSERT_FALSE(report.isEmpty());
    type("x");
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    EXPECT_EQ(w.ResultMemo->toPlainText(), report);
    EXPECT_TRUE(accessible(w.ResultMemo)->state().readOnly);
    press(Qt::Key_Tab);
    EXPECT_NE(focus(), w.ResultMemo);
}

TEST_F(KeyboardWindowTest, FileKeysOpenSaveAndNewAndSaveSaysWhereItSaved) {
    TForm1& w = start();
    type("3550");
    press(Qt::Key_Return);
    interaction.saveAnswers.push_back(path("mine.log"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(interaction.saveProposals.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(path("mine.log")));
    EXPECT_EQ(announcements("Log saved"),
              QStringList{"Log saved to " + QDir::toNativeSeparators(path("mine.log"))});

    interaction.openAnswers.push_back(path("mine.log"));
    interaction.yesNoAnswers.push_back(true);
    w.DateTimePicker->setFocus();
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(interaction.openInitialFiles.size(), 1);
    EXPECT_EQ(focus(), w.SG1);

    // After "New" the focus is on the sheet whose cell the screen reader is told of: Up moves
    // the cell, not the date.
    w.DateTimePicker->setFocus();
    const QDate date = w.DateTimePicker->date();
    heard.clear();
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 0), "");
    ASSERT_EQ(focus(), w.SG1);
    press(Qt::Key_Up);
    EXPECT_EQ(w.DateTimePicker->date(), date);
    const auto lastFocus = std::find_if(heard.rbegin(), heard.rend(), [](const Heard& event) {
        return event.type == QAccessible::Focus;
    });
    ASSERT_NE(lastFocus, heard.rend());
    EXPECT_EQ(std::pair(lastFocus->column, lastFocus->row),
              std::pair(w.currentCell().column, w.currentCell().row));  // the cell's
}

TEST_F(KeyboardWindowTest, AboutWindowHasAButtonAndClosesWithEscOrEnter) {
    TForm1& w = start();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
        w.About1->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(w.aboutWindow().isVisible());
        w.aboutWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.aboutWindow()));
        EXPECT_EQ(focus(), w.aboutWindow().OkButton);
        press(key);
        EXPECT_FALSE(w.aboutWindow().isVisible()) << key;
    }
    EXPECT_EQ(accessible(w.aboutWindow().OkButton)->text(QAccessible::Name), "OK");
}

TEST_F(KeyboardWindowTest, CheckMenuListsAndWalksTheFindings) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.CallEdit->setFocus();
    logFromLoggingWindow("OH3ZZ", "15UU");
    logFromLoggingWindow("OH3ZZ", "16UU");  // a dupe
    // Alt+C opens it, as the other menus open by their letters.
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(w.Check1->isVisible());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_FALSE(w.Check1->isVisible());
    const QList<QAction*> check = w.Check1->actions();
    ASSERT_EQ(check.size(), 3);
    heard.clear();
    check[0]->trigger();
    EXPECT_TRUE(w.logCheckPanel().isVisible());
    EXPECT_EQ(focus(), w.logCheckPanel().list());
    // On the first finding, which is what is told.
    EXPECT_EQ(w.logCheckPanel().list()->currentIndex().row(), 0);
    QApplication::processEvents();
    const std::vector<Heard> focused = reader.events(QAccessible::Focus);
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back().row, 0);
    EXPECT_FALSE(focused.back().name.isEmpty());
    check[0]->trigger();
    EXPECT_EQ(focus(), w.SG1);
    w.setCurrentCell(1, 0);
    check[1]->trigger();
    const kobalog::Cursor found = w.currentCell();
    EXPECT_NE(std::pair(found.column, found.row), std::pair(1, 0));
    EXPECT_FALSE(sheetCell(found.column, found.row)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(focus(), w.SG1);
}

TEST_F(KeyboardWindowTest, ComboBoxesAreReadByTheirLabelWithTheirTextAsValue) {
    TForm1& w = start();
    w.MSGBox1->setCurrentIndex(0);
    const struct {
        QComboBox* combo;
        const char* name;
        QString value;
    } cases[] = {{w.ContestComboBox, "Contest", "CCF-JOULU-SPRINT CW"},
                 {w.CategoryComboBox, "Category", "SINGLE-OP HIGH"},
                 {w.MSGBox1, "Mult", w.MSGBox1->itemText(0)}};
    for (const auto& c : cases) {
        QAccessibleInterface* combo = accessible(c.combo);
        EXPECT_EQ(combo->role(), QAccessible::ComboBox);
        EXPECT_EQ(combo->text(QAccessible::Name), c.name);
        EXPECT_EQ(combo->text(QAccessible::Value), c.value);
        // Its list is there to be read.
        ASSERT_GE(combo->childCount(), 1);
        EXPECT_EQ(combo->child(0)->object(), c.combo->view());
        // Each shows its value in a field named as the box, which a screen reader reads.
        ASSERT_EQ(combo->childCount(), 2);
        EXPECT_EQ(combo->child(1)->text(QAccessible::Name), c.name);
        EXPECT_EQ(combo->child(1)->text(QAccessible::Value), c.value);
        EXPECT_EQ(combo->indexOfChild(combo->child(1)), 1);
    }
}

TEST_F(KeyboardWindowTest, CellEditorIsReadAsTheCellItEditsWithItsFinding) {
    TForm1& w = start();
    w.setCurrentCell(6, 0);
    type("oh3zz");
    QAccessibleInterface* editor = accessible(focus());
    ASSERT_EQ(focus(), w.SG1->openEditor());
    EXPECT_EQ(editor->text(QAccessible::Name), "Call Worked, row 1");
    EXPECT_EQ(editor->text(QAccessible::Value), "OH3ZZ");

    // A finding of the cell being typed is read with it.
    w.setCurrentCell(1, 0);
    type("99999");
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    QTest::qWait(50);
    const QString finding =
        w.sheetModel().index(0, 1).data(Qt::AccessibleDescriptionRole).toString();
    ASSERT_FALSE(finding.isEmpty());
    EXPECT_EQ(accessible(focus())->text(QAccessible::Name), "F kHz, row 1");
    EXPECT_EQ(accessible(focus())->text(QAccessible::Description), finding);
}

TEST_F(KeyboardWindowTest, EveryChangeOfACellIsToldWithTheTextAndFindingItHasNow) {
    TForm1& w = start();
    w.AUCB->setChecked(true);
    const QString never;

    // Typed: the cell is heard with each letter.
    type("3550");
    EXPECT_EQ(heardCellText(1, 0, QAccessible::NameChanged), "3550");
    // Enter fills cells along the row: each is heard with what it got.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Return);
    }
    ASSERT_EQ(cell(3, 0), "599");
    for (int column = 2; column <= 5; ++column) {
        EXPECT_EQ(heardCellText(column, 0, QAccessible::NameChanged), cell(column, 0)) << column;
        EXPECT_EQ(sheetCell(column, 0)->text(QAccessible::Name), cell(column, 0));
    }

    // Undo of the last Enter, which numbered the serial: the cell is heard empty again.
    heard.clear();
    w.SG1->closeOpenCell();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(heardCellText(4, 0, QAccessible::NameChanged), "");

    // A finding added and mended is heard on the cell as it comes and goes.
    heard.clear();
    w.sheetModel().setCellText(1, 0, "99999");
    QTest::qWait(50);
    const QString finding = heardCellText(1, 0, QAccessible::DescriptionChanged);
    ASSERT_FALSE(finding.isEmpty());
    EXPECT_EQ(sheetCell(1, 0)->text(QAccessible::Description), finding);
    heard.clear();
    w.sheetModel().setCellText(1, 0, "3550");
    QTest::qWait(50);
    EXPECT_EQ(heardCellText(1, 0, QAccessible::DescriptionChanged), "");
    EXPECT_EQ(sheetCell(1, 0)->text(QAccessible::Description), "");
}

TEST_F(KeyboardWindowTest, LoggedQsosAndOfferedCallsAreSpoken) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.CallEdit->setFocus();
    logFromLoggingWindow("oh3zz", "015uu");
    logFromLoggingWindow("oh2ab", "7pp");
    logFromLoggingWindow("oh2ab", "7p");  // not logged, and said why
    const QString why =
        "The region code P of the exchange '7P' is not two letters: type the "
        "number and the two-letter region code, as 15PP";
    // Each said with what the check finds in it (here: no station data), after its first ". ".
    QStringList confirmations;
    for (const QString& said : announcements()) {
        confirmations << said.section(QStringLiteral(". "), 0, 0);
    }
    EXPECT_EQ(confirmations, (QStringList{"QSO 1 logged: OH3ZZ, 599 015 UU",
                                          "QSO 2 logged: OH2AB, 599 7 PP", why}));
    QAccessibleInterface* notice = accessible(&w.announcer());
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), why);

    // Offered calls are told as the list appears and once it is down to a few, not at every
    // change while a call is typed.
    auto* list = w.findChild<PartialCallList*>();
    ASSERT_NE(list, nullptr);
    list->hide();
    heard.clear();
    const QStringList many = {"OH2AA", "OH2AB", "OH2ABC", "OH2AD", "OH2AE"};
    for (const QStringList& calls : {many, many.mid(0, 4), many.mid(1, 2), many.mid(1, 2)}) {
        list->showBelow(w.CallEdit, w.CallEdit->rect(), calls);
    }
    EXPECT_EQ(announcements(), (QStringList{"Known calls: OH2AA, OH2AB, OH2ABC, OH2AD, OH2AE",
                                            "Known calls: OH2AB, OH2ABC"}));
}

// The whole job from a fresh start to a saved log, with keys alone and the screen reader's view
// read after each step.
TEST_F(KeyboardWindowTest, WholeLogIsTypedCheckedScoredAndSavedWithKeysAlone) {
    TForm1& w = start();
    ASSERT_EQ(focus(), w.SG1);

    // Station data.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(w.PageControl1->currentWidget(), w.TabSheet1);
    ASSERT_EQ(focus(), w.CallsignEdit);
    type("oh1ab");
    press(Qt::Key_Tab);
    type("oh1ab");
    for (int i = 0; i < 7; ++i) {
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(focus(), w.ContestComboBox);
    EXPECT_EQ(accessible(focus())->text(QAccessible::Name), "Contest");
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), w.CategoryComboBox);
    press(Qt::Key_Down);
    EXPECT_EQ(accessible(focus())->text(QAccessible::Value), w.CategoryComboBox->itemText(1));
    press(Qt::Key_Tab);
    ASSERT_EQ(focus(), w.MSGBox1);
    press(Qt::Key_Down);
    EXPECT_EQ(accessible(focus())->text(QAccessible::Name), "Mult");
    const QString region = w.MSGBox1->currentText().left(2);
    ASSERT_EQ(region.size(), 2);

    // Ten QSOs from the logging window, each confirmed as it is logged.
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(focus(), w.SG1);
    press(Qt::Key_F6);
    ASSERT_EQ(focus(), w.BandSP1);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);  // AutoUpdate
    EXPECT_TRUE(w.AUCB->isChecked());
    while (focus() != w.CBLogon) {
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Space);
    press(Qt::Key_F6);
    ASSERT_EQ(focus(), w.CallEdit);
    for (int i = 1; i <= 10; ++i) {
        logFromLoggingWindow(QStringLiteral("oh%1zz").arg(i), QStringLiteral("%1uu").arg(i));
        ASSERT_EQ(focus(), w.CallEdit);
    }
    QStringList expected;
    for (int i = 1; i <= 10; ++i) {
        expected << QStringLiteral("QSO %1 logged: OH%1ZZ, 599 %1 UU").arg(i);
    }
    EXPECT_EQ(announcements("QSO"), expected);
    EXPECT_EQ(sheetCell(6, 9)->text(QAccessible::Name), "OH10ZZ");

    // The check: F7 to the findings, read as rows; F7 back to the sheet.
    press(Qt::Key_F7);
    ASSERT_EQ(focus(), w.logCheckPanel().list());
    press(Qt::Key_F7);
    ASSERT_EQ(focus(), w.SG1);
    EXPECT_EQ(accessible(w.SG1)->tableInterface()->rowCount(), 10);

    // Cabrillo text and score, each page in front with the focus in it.
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(focus(), w.CabrilloListBox);
    int qsoLines = 0;
    for (const std::string_view line : w.logFiles().cabrilloText().lines()) {
        qsoLines += line.rfind("QSO:", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(qsoLines, 10);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(focus(), w.ResultMemo);
    EXPECT_EQ(accessible(focus())->text(QAccessible::Value), w.ResultMemo->toPlainText());
    EXPECT_TRUE(w.ResultMemo->toPlainText().contains(QStringLiteral("10")));

    // Saved, and told where.
    interaction.saveAnswers.push_back(path("OH1AB_CW.log"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(announcements("Log saved").last(),
              "Log saved to " + QDir::toNativeSeparators(path("OH1AB_CW.log")));
    EXPECT_EQ(readFile("OH1AB_CW.log").count("\r\nQSO:"), 10);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('\n').toStdString();
}
