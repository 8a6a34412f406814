/*
 * Drives the main window through the log check: rows are typed, written into the sheet or loaded
 * from a Bak.log, and the findings are then read back wherever the operator meets them. Cell
 * marks, tooltips, screen reader text and the counts follow an edit at once, while the findings
 * list catches up after a pause, so tests of the list wait for it. A Bak.log has to be written
 * before start(), which loads it, and the fixture's helpers need the window that start() creates.
 * Rows and columns in the code count from 0, but the row numbers in messages count from 1.
 */
#include <QAccessible>
#include <QRegularExpression>
#include <QTableView>

#include "WindowFixture.h"
#include "access/Announcer.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"
#include "widgets/ClickableLabel.h"

namespace {

class LogCheckWindowTest : public WindowTest {
protected:
    // What a screen reader hears for a cell of the log sheet.
    QString spokenDescription(int column, int row) const {
        // Goes through the accessibility tree rather than the model, so it shows what assistive
        // software is really given. cellAt() takes the row first, the reverse of this helper's own
        // order.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->SG1);
        QAccessibleInterface* cellInterface = table->tableInterface()->cellAt(row, column);
        return cellInterface ? cellInterface->text(QAccessible::Description) : QString();
    }
    QString tooltip(int column, int row) const {
        return window->sheetModel().index(row, column).data(Qt::ToolTipRole).toString();
    }
    // Gives std::nullopt for a cell without a finding, which keeps "no mark" apart from the lowest
    // severity.
    std::optional<kobalog::Severity> severity(int column, int row) const {
        return LogSheetModel::severityOf(
            window->sheetModel().index(row, column).data(LogSheetModel::kFindingSeverityRole));
    }
    QString counts() const { return window->logCheckPanel().statusPanel()->text(); }
};

TEST_F(LogCheckWindowTest, TypedRowIsMarkedWhereItsProblemsAreAndTheMarksGoWithThem) {
    TForm1& form = start();
    EXPECT_EQ(counts(), "Log clean");
    // A fresh window has the sheet focused with the cursor on the frequency of row 0, so the keys
    // land there without any setup. The cell is still open when the marks are read: the check does
    // not wait for it to be closed.
    type("3525");  // the frequency of row 0, no callsign yet
    EXPECT_EQ(severity(kobalog::kColWorkedCall, 0), kobalog::Severity::Error);
    const QString expected =
        "Error: No callsign: this row is neither written to the log file nor counted in the score";
    EXPECT_EQ(tooltip(kobalog::kColWorkedCall, 0), expected);
    EXPECT_EQ(spokenDescription(kobalog::kColWorkedCall, 0), expected);
    EXPECT_EQ(counts(), "1 error, 0 warnings");
    EXPECT_EQ(form.logCheckPanel().statusPanel()->accessibleDescription(), counts());
    // The finding belongs to the callsign cell alone; the frequency that was typed carries no mark
    // of its own.
    EXPECT_EQ(severity(kobalog::kColFrequency, 0), std::nullopt);
    EXPECT_TRUE(spokenDescription(kobalog::kColFrequency, 0).isEmpty());

    form.setCurrentCell(kobalog::kColWorkedCall, 0);
    type("oh1aa");
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), "OH1AA");
    EXPECT_EQ(severity(kobalog::kColWorkedCall, 0), std::nullopt);  // a callsign of the right shape
    EXPECT_TRUE(tooltip(kobalog::kColWorkedCall, 0).isEmpty());
    // Now a QSO line: its empty time, reports and exchange are the findings.
    EXPECT_EQ(severity(kobalog::kColTime, 0), kobalog::Severity::Error);
    EXPECT_EQ(severity(kobalog::kColRcvdReport, 0), kobalog::Severity::Warning);
    EXPECT_EQ(spokenDescription(kobalog::kColRcvdRegion, 0), "Error: No received region code");
}

// One number names a row everywhere: the "#" column, the findings, the score's 0-point lines and
// the logging window's confirmation; counted from 1, untouched by the Cabrillo page, and following
// the row when a row is put in above it and taken out again.
TEST_F(LogCheckWindowTest, OneRowIsNamedByTheSameNumberInEveryMessage) {
    // Both QSOs are with OH1AA and both on 80 m (3525 and 3530 kHz), so the second, at 0640, is a
    // dupe of the first, at 0630. That one finding has to name two rows, its own and the earlier
    // one.
    writeFile("Bak.log", QByteArray("START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n"
                                    "QSO:  3525 CW 2017-11-05 0630 OH6XX        599   001   PP "
                                    "OH1AA        599   007   UU\r\n"
                                    "QSO:  3530 CW 2017-11-05 0640 OH6XX        599   002   PP "
                                    "OH1AA        599   009   UU\r\nEND-OF-LOG:\r\n"));
    TForm1& form = start();
    press(Qt::Key_F7);
    const FindingListModel& list = form.logCheckPanel().listModel();
    // Returns the row name and the text of the first dupe finding, or an empty list while there is
    // none, so it can be polled until the list has caught up.
    const auto dupeFinding = [&] {
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString text = list.index(row, FindingListModel::kTextColumn).data().toString();
            if (text.startsWith("Dupe")) {
                return QStringList{list.index(row, FindingListModel::kRowColumn).data().toString(),
                                   text};
            }
        }
        return QStringList();
    };
    // Reads the score's row lines while the score page (3) is current, then goes back to the log
    // page (1), because the steps that follow work on the sheet.
    const auto scoreLines = [&] {
        form.PageControl1->setCurrentIndex(3);
        QStringList rows =
            form.ResultMemo->toPlainText().split(QChar('\n')).filter(QRegularExpression("^Row "));
        form.PageControl1->setCurrentIndex(1);
        return rows;
    };
    // Takes the row numbers as the operator sees them, hence the "- 1" for the sheet. For (2, 3)
    // it reads sheet rows 1 and 2 and expects the finding at "#3 OH1AA 0640" to point back to "#2
    // OH1AA 0630", and the score line to begin with "Row 3" and end with "(first in row 2)".
    const auto expectRowsNamed = [&](int first, int second) {
        const QString one = QString::number(first);
        const QString two = QString::number(second);
        EXPECT_EQ(cell(0, first - 1), one);
        EXPECT_EQ(cell(0, second - 1), two);
        const QStringList finding{
            "#" + two + " OH1AA 0640",
            "Dupe: OH1AA already worked on 80 m in this part (#" + one + " OH1AA 0630)"};
        // The list follows after its pause.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dupeFinding() == finding; }, 2000))
            << dupeFinding().join('|').toStdString();
        const QStringList score = scoreLines();
        // A failed ASSERT leaves only this lambda; the test itself goes on. In the lines below,
        // value(0) gives an empty string when no line mentions a dupe, so they fail without
        // reading past the end.
        ASSERT_FALSE(score.isEmpty());
        EXPECT_TRUE(score.filter("dupe").value(0).startsWith("Row " + two + ", OH1AA"));
        EXPECT_TRUE(score.filter("dupe").value(0).endsWith("(first in row " + one + ")"));
    };
    expectRowsNamed(1, 2);
    EXPECT_EQ(cell(0, 2), "3");  // the free row below the log

    form.PageControl1->setCurrentIndex(2);  // the Cabrillo page leaves the numbers alone
    form.PageControl1->setCurrentIndex(1);
    expectRowsNamed(1, 2);

    // Logs a third QSO through the logging window: callsign, Return, exchange, Return. It fills
    // the free row, sheet row 2, which the sheet and the announcement both call 3.
    form.CBLogon->setChecked(true);
    form.CallEdit->setFocus();
    type("oh3zz");
    press(Qt::Key_Return);
    type("15uu");
    press(Qt::Key_Return);
    ASSERT_EQ(form.sheetModel().index(2, kobalog::kColWorkedCall).data().toString(), "OH3ZZ");
    EXPECT_EQ(cell(0, 2), "3");
    EXPECT_TRUE(form.announcer().text().startsWith("QSO 3 logged: OH3ZZ"));

    // The action is looked up by its menu text; top entries without a menu contribute an empty
    // list.
    QAction* insertRow = nullptr;
    for (QAction* top : form.MainMenu1->actions()) {
        for (QAction* action :
             top->menu() != nullptr ? top->menu()->actions() : QList<QAction*>()) {
            insertRow = action->text() == "Insert Row" ? action : insertRow;
        }
    }
    ASSERT_NE(insertRow, nullptr);
    // With the cursor on row 0 the new row goes in above both QSOs, so 1 and 2 become 2 and 3, and
    // the blank row becomes 1.
    form.setCurrentCell(kobalog::kColWorkedCall, 0);
    insertRow->trigger();
    QApplication::processEvents();
    expectRowsNamed(2, 3);
    EXPECT_EQ(cell(0, 0), "1");

    // Ctrl+Z takes the inserted row out again only if it reaches the sheet; in a text field it
    // would undo that field's typing.
    form.SG1->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    expectRowsNamed(1, 2);
}

TEST_F(LogCheckWindowTest, FindingListTakesTheCursorToTheCellAndF8GoesToTheNext) {
    // The second QSO has two problems, 3580 kHz outside the segments and the unknown region XY,
    // and the third repeats OH1AA on 80 m. The frequency is the one warning; the region and the
    // dupe are the two errors.
    writeFile("Bak.log", QByteArray("START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n"
                                    "QSO:  3525 CW 2017-11-05 0630 OH6XX        599   001   PP "
                                    "OH1AA        599   005   UU\r\n"
                                    "QSO:  3580 CW 2017-11-05 0632 OH6XX        599   002   PP "
                                    "SM5ABC       599   012   XY\r\n"
                                    "QSO:  3530 CW 2017-11-05 0640 OH6XX        599   003   PP "
                                    "OH1AA        599   009   UU\r\nEND-OF-LOG:\r\n"));
    TForm1& form = start();
    EXPECT_EQ(counts(), "2 errors, 1 warning");

    press(Qt::Key_F7);
    LogCheckPanel& panel = form.logCheckPanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.list()->hasFocus());
    QStringList listed;
    for (int row = 0; row < panel.listModel().rowCount(); ++row) {
        listed << panel.listModel().index(row, FindingListModel::kTextColumn).data().toString();
    }
    // The order is that of the log: by row, and within a row by column, so the frequency comes
    // before the region.
    EXPECT_EQ(listed,
              QStringList({"Frequency 3580 kHz is outside the contest's CW segments "
                           "3510-3560 and 7010-7060 kHz: the QSO scores no points",
                           "Region 'XY' is not in this contest's multiplier list: it scores no "
                           "multiplier",
                           "Dupe: OH1AA already worked on 80 m in this part (#1 OH1AA 0630)"}));

    // The list opens on its first finding, so one Down reaches the region of sheet row 1, and
    // Return hands the focus to the sheet.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(form.currentCell(), (kobalog::Cursor{kobalog::kColRcvdRegion, 1}));
    EXPECT_TRUE(form.SG1->hasFocus());

    // F8 starts from the cursor's cell, not from the list's selection: the next finding is the
    // dupe in sheet row 2, and Shift+F8 returns to the region.
    press(Qt::Key_F8);
    EXPECT_EQ(form.currentCell(), (kobalog::Cursor{kobalog::kColWorkedCall, 2}));
    press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(form.currentCell(), (kobalog::Cursor{kobalog::kColRcvdRegion, 1}));

    // One click on a finding of the list goes there too, from any page.
    form.PageControl1->setCurrentIndex(0);
    const QModelIndex first = panel.listModel().index(0, FindingListModel::kTextColumn);
    QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, {},
                      panel.list()->visualRect(first).center());
    EXPECT_EQ(form.PageControl1->currentIndex(), 1);
    EXPECT_EQ(form.currentCell(), (kobalog::Cursor{kobalog::kColFrequency, 1}));

    // Mending the region removes its mark and, once typing pauses, its line in the list.
    form.setCurrentCell(kobalog::kColRcvdRegion, 1);
    // Typing into the closed cell replaces XY. The region was an error, so 2 errors become 1 at
    // once, but the list still has to be waited for.
    type("VA");
    EXPECT_EQ(severity(kobalog::kColRcvdRegion, 1), std::nullopt);
    EXPECT_EQ(counts(), "1 error, 1 warning");
    QTRY_COMPARE(panel.listModel().rowCount(), 2);
}

TEST_F(LogCheckWindowTest, ContestAndOwnRegionChangesCheckTheWholeLogAgain) {
    TForm1& form = start();
    // Indexed by sheet column. Entry 0 is a placeholder, as column 0 holds the row number and the
    // loop starts at 1.
    const char* qso[] = {"", "3580", "0630", "599", "001", "PP", "OH1AA", "599", "005", "UU"};
    writeSheet(form, [&](kobalog::LogSheet& sheet) {
        for (int column = 1; column < kobalog::kColumnCount; ++column) {
            sheet.setCell(column, 0, qso[column]);
        }
    });
    EXPECT_EQ(counts(), "Log clean");  // a Finnish contest has no segments, no own region yet

    form.PageControl1->setCurrentIndex(0);
    form.MSGBox1->setFocus();
    // The row was sent with region PP, so an own region of KE makes its sent region a warning.
    type("KE");
    // flush() runs the pending check now instead of after the pause.
    form.checkUpdater().flush();
    EXPECT_EQ(severity(kobalog::kColSentRegion, 0), kobalog::Severity::Warning);

    // The frequency is judged by the contest's segments: 3580 kHz lies above 3510-3560, so this
    // choice adds the second warning without any edit to the row.
    form.ContestComboBox->setCurrentIndex(9);  // "NRAU CW"
    form.checkUpdater().flush();
    EXPECT_EQ(severity(kobalog::kColFrequency, 0), kobalog::Severity::Warning);
    EXPECT_EQ(counts(), "0 errors, 2 warnings");

    // "New" empties the log and its findings.
    form.mnNew->trigger();
    EXPECT_EQ(counts(), "Log clean");
}

}  // namespace
