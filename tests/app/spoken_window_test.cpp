// What a screen reader says as the operator works by keys alone: every Enter of the sheet, the
// cell the focus comes back to, what a file command did, and few enough events after a bulk
// change that the next key is spoken at once.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "ScreenReader.h"
#include "WindowFixture.h"
#include "access/Announcer.h"
#include "grid/LogSheetModel.h"
#include "sheet/log_sheet.h"

class SpokenWindowTest : public WindowTest {
protected:
    static QWidget* focus() { return QApplication::focusWidget(); }

    // The cell the last focus event was of, as (column, row); (-1, -1) for anything else.
    std::pair<int, int> lastFocusedCell() const {
        const std::vector<Heard> focusEvents = reader.events(QAccessible::Focus);
        if (focusEvents.empty()) {
            return {-2, -2};
        }
        return {focusEvents.back().column, focusEvents.back().row};
    }

    QString lastAnnouncement() const {
        const QStringList spoken = reader.announcements();
        return spoken.isEmpty() ? QString() : spoken.last();
    }

    ScreenReader reader;
};

TEST_F(SpokenWindowTest, EveryEnterAlongARowSaysTheColumnTheRowTheTextAndTheFinding) {
    TForm1& w = start();
    const QStringList texts = {"3550", "1408", "599", "001", "PP", "OH2AB", "599", "7", "XX"};
    for (int column = 1; column < kobalog::kColumnCount; ++column) {
        w.sheetModel().setCellText(column, 0, texts[column - 1].toStdString());
    }
    const QString regionFinding = w.sheetModel()
                                      .index(0, kobalog::kColRcvdRegion)
                                      .data(Qt::AccessibleDescriptionRole)
                                      .toString();
    ASSERT_FALSE(regionFinding.isEmpty());  // an unknown region

    w.setCurrentCell(1, 0);
    QStringList spoken;
    for (int column = 1; column < kobalog::kColumnCount; ++column) {
        press(Qt::Key_Return);
        spoken << lastAnnouncement();
    }
    const QStringList expected = {"Time, row 1: 1408",
                                  "RST, row 1: 599",
                                  "TNr, row 1: 001",
                                  "MSG, row 1: PP",
                                  "Call Worked, row 1: OH2AB",
                                  "RST, row 1: 599",
                                  "RNr, row 1: 7",
                                  "RMSG, row 1: XX. " + regionFinding,
                                  "F kHz, row 2: blank"};
    EXPECT_EQ(spoken, expected);
    EXPECT_EQ(reader.announcements().size(), expected.size());  // one for each Enter
}

TEST_F(SpokenWindowTest, FocusComingBackToTheSheetNamesTheCellNotTheTable) {
    TForm1& w = start();
    w.sheetModel().setCellText(1, 0, "3550");
    w.setCurrentCell(1, 0);

    // A Space typed over a filled cell, then Esc: the cell is as it was, and named.
    press(Qt::Key_Space);
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    EXPECT_EQ(cell(1, 0), " ");
    reader.heard.clear();
    press(Qt::Key_Escape);
    EXPECT_EQ(w.SG1->openEditor(), nullptr);
    EXPECT_EQ(cell(1, 0), "3550");
    EXPECT_EQ(focus(), w.SG1);
    EXPECT_EQ(lastFocusedCell(), std::pair(1, 0));
    // A screen reader reads a focused cell as its row: the column is said as after Enter.
    EXPECT_EQ(reader.announcements(), QStringList{"F kHz, row 1: 3550"});

    // Back from another page and from another pane.
    w.setCurrentCell(6, 0);
    for (const auto& keys :
         {std::pair{Qt::Key_Tab, Qt::ControlModifier}, std::pair{Qt::Key_F6, Qt::NoModifier}}) {
        press(keys.first, keys.second);
        ASSERT_NE(focus(), w.SG1);
        reader.heard.clear();
        while (focus() != w.SG1) {
            press(keys.first, keys.second);
        }
        EXPECT_EQ(lastFocusedCell(), std::pair(6, 0)) << keys.first;
        EXPECT_EQ(reader.announcements(), QStringList{"Call Worked, row 1: blank"}) << keys.first;
    }
}

TEST_F(SpokenWindowTest, OpenNewAndExportAdifLeaveTheFocusOnTheCellAndSayWhatTheyDid) {
    TForm1& w = start();
    writeFile("OH2XYZ_CW.log",
              "START-OF-LOG: 3.0\r\nCALLSIGN: OH2XYZ\r\n"
              "QSO:  3550 CW 2017-09-17 0702 OH2XYZ        599 001 PP OH1AA         599 001 UU\r\n"
              "QSO:  3550 CW 2017-09-17 0703 OH2XYZ        599 002 PP OH1AB         599 002 UU\r\n"
              "END-OF-LOG:\r\n");
    const struct {
        const char* what;
        std::function<void()> command;
        QString said;
    } commands[] = {
        {"Open",
         [&] {
             interaction.openAnswers.push_back(path("OH2XYZ_CW.log"));
             press(Qt::Key_O, Qt::ControlModifier);
         },
         "Opened OH2XYZ_CW.log: 2 QSOs"},
        {"Export ADIF",
         [&] {
             interaction.adifAnswers.push_back(path("out.adi"));
             w.ExportAdif1->trigger();
         },
         "ADIF written to " + QDir::toNativeSeparators(path("out.adi"))},
        {"New",
         [&] {
             interaction.yesNoAnswers.push_back(true);
             press(Qt::Key_N, Qt::ControlModifier);
         },
         "New log"},
    };
    for (const auto& c : commands) {
        w.DateTimePicker->setFocus();
        reader.heard.clear();
        c.command();
        QApplication::processEvents();
        EXPECT_EQ(reader.announcements(), QStringList{c.said}) << c.what;
        EXPECT_TRUE(w.isActiveWindow()) << c.what;
        // Export leaves the focus where it was and tells it again; Open and New go to the cell.
        if (QString(c.what) == "Export ADIF") {
            EXPECT_EQ(focus(), w.DateTimePicker);
            ASSERT_FALSE(reader.events(QAccessible::Focus).empty());
            EXPECT_EQ(reader.events(QAccessible::Focus).back().object, w.DateTimePicker);
        } else {
            EXPECT_EQ(focus(), w.SG1) << c.what;
            EXPECT_EQ(lastFocusedCell(), std::pair(w.currentCell().column, w.currentCell().row))
                << c.what;
        }
    }
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('\n').toStdString();
}

// Tab into a text field: its focus is told before its caret and selection, or a screen reader
// follows the caret there without a word and then passes over the focus.
TEST_F(SpokenWindowTest, TabIntoATextFieldTellsItsFocusFirst) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.MsgEdit->setText("15UU");
    const struct {
        QWidget* from;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    } cases[] = {
        {w.CallEdit, Qt::NoModifier, w.MsgEdit},
        {w.MsgEdit, Qt::NoModifier, w.TimeEdit},
        {w.TimeEdit, Qt::ShiftModifier, w.MsgEdit},
        {w.CallsignEdit, Qt::NoModifier, w.OperatorsEdit},
    };
    for (const auto& c : cases) {
        if (c.from == w.CallsignEdit) {
            w.PageControl1->setCurrentWidget(w.TabSheet1);
        }
        c.from->setFocus(Qt::TabFocusReason);
        reader.heard.clear();
        press(Qt::Key_Tab, c.modifiers);
        ASSERT_EQ(focus(), c.to) << c.to->objectName().toStdString();
        const auto first = std::find_if(reader.heard.begin(), reader.heard.end(),
                                        [&](const Heard& e) { return e.object == c.to; });
        ASSERT_NE(first, reader.heard.end()) << c.to->objectName().toStdString();
        EXPECT_EQ(first->type, QAccessible::Focus) << c.to->objectName().toStdString();
        // Told once: Orca drops a focus told twice but for the last, after the caret.
        EXPECT_EQ(std::count_if(reader.heard.begin(), reader.heard.end(),
                                [&](const Heard& e) {
                                    return e.object == c.to && e.type == QAccessible::Focus;
                                }),
                  1)
            << c.to->objectName().toStdString();
    }
}

// Keys typed at once after Tab, before the field has taken its held focus, land in the field.
TEST_F(SpokenWindowTest, KeysTypedRightAfterTabLandInTheFieldReached) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.CallEdit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15uu"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0705"));
    EXPECT_EQ(w.MsgEdit->text().toUpper(), QStringLiteral("15UU"));
    EXPECT_EQ(w.TimeEdit->text(), QStringLiteral("0705"));
    EXPECT_TRUE(QAccessible::isActive());
}

// Chosen from the File menu by keys, a command whose dialog has closed can find the menu bar
// holding the keyboard, where no key does anything and a screen reader says "menu bar".
TEST_F(SpokenWindowTest, ExportChosenFromTheMenuGivesTheKeyboardBackWhereItWas) {
    TForm1& w = start();
    w.DateTimePicker->setFocus();
    w.menuBar()->setFocus(Qt::MenuBarFocusReason);
    reader.heard.clear();
    interaction.adifAnswers.push_back(path("out.adi"));
    w.ExportAdif1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(focus(), w.DateTimePicker);
    ASSERT_FALSE(reader.events(QAccessible::Focus).empty());
    EXPECT_EQ(reader.events(QAccessible::Focus).back().object, w.DateTimePicker);
    EXPECT_EQ(lastAnnouncement(), "ADIF written to " + QDir::toNativeSeparators(path("out.adi")));
}

TEST_F(SpokenWindowTest, QsoLoggedWithAFindingSaysTheFinding) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    w.CallEdit->setFocus();
    for (int i = 0; i < 2; ++i) {
        type("oh3zz");
        press(Qt::Key_Return);
        type("15uu");
        press(Qt::Key_Return);
    }
    const QStringList said = reader.announcements("QSO");
    ASSERT_EQ(said.size(), 2);
    const QString dupe = w.sheetModel()
                             .index(1, kobalog::kColWorkedCall)
                             .data(Qt::AccessibleDescriptionRole)
                             .toString();
    ASSERT_FALSE(dupe.isEmpty());
    EXPECT_TRUE(said[1].startsWith("QSO 2 logged: OH3ZZ, 599 15 UU. ")) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains(dupe)) << said[1].toStdString();
}

// A paste of 1,000 rows, each with findings, and its undo: a few dozen events, not one for each
// cell's text and finding.
TEST_F(SpokenWindowTest, PasteOfAThousandRowsAndItsUndoSendFewEvents) {
    TForm1& w = start();
    QString rows;
    for (int i = 0; i < 1000; ++i) {
        rows += QStringLiteral("3550\t0702\t599\t%1\tPP\tOH%2ZZ\t599\t7\tXX\n")
                    .arg(i + 1, 3, 10, QChar('0'))
                    .arg(i % 10);
    }
    QGuiApplication::clipboard()->setText(rows);
    w.setCurrentCell(1, 0);
    reader.heard.clear();
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(cell(6, 999), "OH9ZZ");
    ASSERT_FALSE(
        w.sheetModel().index(999, 9).data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    const std::size_t pasteEvents = reader.heard.size();
    EXPECT_LT(pasteEvents, 60u);
    EXPECT_FALSE(reader.events(QAccessible::TableModelChanged).empty());

    reader.heard.clear();
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(cell(6, 999), "");
    EXPECT_LT(reader.heard.size(), 60u);
    std::printf("[ figures  ] paste of 1,000 rows: %zu events, its undo: %zu\n", pasteEvents,
                reader.heard.size());
}

// A menu command is read with its shortcut, in the key binding a screen reader on Linux reads
// the shortcut from ("mnemonic;path;shortcut").
TEST_F(SpokenWindowTest, MenuCommandsAreReadWithTheirShortcuts) {
    TForm1& w = start();
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(w.File1);
    ASSERT_NE(file, nullptr);
    const struct {
        QAction* action;
        const char* name;
        const char* shortcut;
    } commands[] = {{w.mnNew, "New", "Ctrl+N"},
                    {w.Open1, "Open...", "Ctrl+O"},
                    {w.Save1, "Save As...", "Ctrl+S"},
                    {w.Exit1, "Exit", ""}};
    for (const auto& c : commands) {
        QAccessibleInterface* item =
            file->child(static_cast<int>(w.File1->actions().indexOf(c.action)));
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), c.name);
        EXPECT_EQ(item->text(QAccessible::Accelerator), c.shortcut);
        QAccessibleActionInterface* action = item->actionInterface();
        ASSERT_NE(action, nullptr);
#if defined(Q_OS_LINUX)
        EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  *c.shortcut ? QStringList{QStringLiteral(";;") + c.shortcut} : QStringList())
            << c.name;
#endif
    }
}
