/*
 * Tests what the window draws from earlier logs in its folder: marks on doubtful calls and
 * regions, and a list of known calls while one is typed. Two helpers build Cabrillo logs from
 * pairs of call and region; a test writes them to disk, starts the window and waits for the scans
 * before it reads marks or types. Marks are read through the accessibility interface, offered
 * calls from the list widget itself. Focus is checked along the way, because the list must not
 * take keys from the field being typed in.
 */
#include <QAccessible>
#include <QDir>
#include <QLineEdit>

#include "WindowFixture.h"
#include "checking/CallSuggestions.h"
#include "checking/EarlierLogsLoader.h"
#include "checking/LogCheckPanel.h"

namespace {

QByteArray qsoLine(const char* date, const char* time, const char* serial, const char* call,
                   const char* region) {
    // The call is padded to 13 characters so that the columns after it stay put; OH1AA gets 8
    // spaces.
    return QByteArray("QSO:  3525 CW ") + date + " " + time + " OH6XX        599   " + serial +
           "   PP " + QByteArray(call).leftJustified(13, ' ') + "599   015   " + region + "\r\n";
}

// Serials count from 001 and times from 0631, one minute per QSO. The time is a plain number, so
// 29 QSOs reach 0659 and a 30th would give 0660, which is no time.
QByteArray logFile(const char* date, const QList<std::pair<const char*, const char*>>& worked) {
    QByteArray log("START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n");
    int serial = 1;
    for (const auto& [call, region] : worked) {
        // Both arrays are named so that the pointers from constData() stay valid during the call
        // to qsoLine.
        const QByteArray number = QByteArray::number(serial).rightJustified(3, '0');
        const QByteArray time = QByteArray::number(630 + serial).rightJustified(4, '0');
        log += qsoLine(date, time.constData(), number.constData(), call, region);
        ++serial;
    }
    return log + "END-OF-LOG:\r\n";
}

class EarlierLogsWindowTest : public WindowTest {
protected:
    QString spokenDescription(int column, int row) const {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->SG1);
        QAccessibleInterface* cellInterface = table->tableInterface()->cellAt(row, column);
        return cellInterface ? cellInterface->text(QAccessible::Description) : QString();
    }
    PartialCallList* partialList() const {
        return window->findChild<PartialCallList*>(QStringLiteral("PartialCallList"));
    }
    // A missing or hidden list counts as no calls, so a test can ask for an empty result where
    // nothing should show.
    QStringList offered() const {
        QStringList calls;
        PartialCallList* list = partialList();
        if (list == nullptr || !list->isVisible()) {
            return calls;
        }
        QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
        EXPECT_EQ(listInterface->text(QAccessible::Name), QStringLiteral("Known calls"));
        for (int i = 0; i < list->count(); ++i) {
            calls << list->item(i)->text();
        }
        return calls;
    }
};

TEST_F(EarlierLogsWindowTest, ThisYearsLogIsMarkedByTheLogBesideBakLog) {
    // OH1AA sent KE in 2016 and UU now, and OH6QXX is one letter longer than the known OH6QX; each
    // row is to get one mark.
    writeFile("2016.log", logFile("2016-11-06", {{"OH1AA", "KE"}, {"OH6QX", "PP"}}));
    const QByteArray thisYear = logFile("2017-11-05", {{"OH1AA", "UU"}, {"OH6QXX", "PP"}});
    writeFile("Bak.log", thisYear);
    // A copy of this very log in the history is no evidence for it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Kobalog history")));
    // Were this copy counted, OH6QXX would be a known call and lose its hint.
    writeFile("Kobalog history/2017-11-05_120000_01_OH6XX.log", thisYear);
    writeFile("notes.txt", "QSO: not a log\r\n");

    TForm1& form = start();
    form.earlierLogs().waitForScans();

    EXPECT_EQ(spokenDescription(kobalog::kColRcvdRegion, 0),
              "Warning: OH1AA sent KE in 1 earlier log (last 2016-11-06)");
    EXPECT_EQ(spokenDescription(kobalog::kColWorkedCall, 1),
              "Hint: OH6QXX is not in your earlier logs; did you mean OH6QX?");
    EXPECT_EQ(LogSheetModel::severityOf(form.sheetModel()
                                            .index(1, kobalog::kColWorkedCall)
                                            .data(LogSheetModel::kFindingSeverityRole)),
              kobalog::Severity::Hint);
    EXPECT_TRUE(spokenDescription(kobalog::kColWorkedCall, 0).isEmpty());
    EXPECT_EQ(form.logCheckPanel().statusPanel()->text(), "0 errors, 1 warning, 1 hint");

    // Corrected, the marks go.
    form.setCurrentCell(kobalog::kColWorkedCall, 1);
    type("OH6QX");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 1), "OH6QX");
    EXPECT_TRUE(spokenDescription(kobalog::kColWorkedCall, 1).isEmpty());
    // Errors and warnings are counted even at 0, but the hint part is left out once there is none.
    EXPECT_EQ(form.logCheckPanel().statusPanel()->text(), "0 errors, 1 warning");
}

TEST_F(EarlierLogsWindowTest, LoggingWindowOffersKnownCallsAndTheLastRegionWithoutTakingKeys) {
    writeFile("2016.log", logFile("2016-11-06", {{"OH1AA", "KE"}, {"OH6QX", "PP"}}));
    TForm1& form = start();
    form.earlierLogs().waitForScans();
    QTest::mouseClick(form.CBLogon, Qt::LeftButton);
    form.CallEdit->setFocus();

    type("oh6q");
    EXPECT_TRUE(offered().contains("OH6QX")) << offered().join(' ').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form.CallEdit) << "the list takes no focus";
    type("x");
    // The call is now complete as OH6QX, so the region it sent in 2016 shows as a placeholder.
    EXPECT_EQ(form.MsgEdit->placeholderText(), "PP");
    EXPECT_EQ(form.MsgEdit->text(), QString()) << "the region is no typed text";

    // Space keeps its meaning: on to the exchange, the Space added to the call.
    press(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), form.MsgEdit);
    EXPECT_EQ(form.CallEdit->text(), "OH6QX ");
    EXPECT_TRUE(offered().isEmpty());
    // Typed as one word, 7KE still gives the region KE its own cell; it differs from the PP of
    // 2016 and so earns the warning below.
    type("7KE");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), "OH6QX");
    EXPECT_EQ(cell(kobalog::kColRcvdRegion, 0), "KE");
    EXPECT_EQ(form.MsgEdit->placeholderText(), QString());
    EXPECT_EQ(spokenDescription(kobalog::kColRcvdRegion, 0),
              "Warning: OH6QX sent PP in 1 earlier log (last 2016-11-06)");

    // In the sheet's callsign cell too; Enter keeps its meaning there and completes nothing.
    form.setCurrentCell(kobalog::kColWorkedCall, 0);
    form.SG1->setFocus();
    type("oh1a");
    EXPECT_TRUE(offered().contains("OH1AA")) << offered().join(' ').toStdString();
    press(Qt::Key_Return);
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), "OH1A");
    EXPECT_TRUE(offered().isEmpty());
}

// A known call is picked by Down and Up into the field, or by a click; Enter then passes on as
// ever.
TEST_F(EarlierLogsWindowTest, LoggingWindowPicksAKnownCallByKeyOrMouse) {
    writeFile("2016.log", logFile("2016-11-06", {{"OH6QX", "PP"}, {"OH6QY", "KE"}}));
    TForm1& form = start();
    form.earlierLogs().waitForScans();
    QTest::mouseClick(form.CBLogon, Qt::LeftButton);
    form.CallEdit->setFocus();

    type("oh6q");
    const QStringList calls = offered();
    // Both calls in the log begin with OH6Q; the count is asserted because calls[1] is read below.
    ASSERT_GE(calls.size(), 2) << calls.join(' ').toStdString();
    press(Qt::Key_Down);
    EXPECT_EQ(form.CallEdit->text(), calls[0]);
    press(Qt::Key_Down);
    EXPECT_EQ(form.CallEdit->text(), calls[1]);
    press(Qt::Key_Up);
    EXPECT_EQ(form.CallEdit->text(), calls[0]);
    // The field now holds a whole call, yet the list is not narrowed to it.
    EXPECT_EQ(offered(), calls);  // the list stays while picking
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.MsgEdit);
    type("7KE");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), calls[0]);

    // The same letters are to bring the calls in the same order again, though the first is now
    // logged.
    type("oh6q");
    PartialCallList* list = partialList();
    ASSERT_TRUE(list != nullptr && list->isVisible());
    // Item views take mouse events on their viewport, and visualItemRect is in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(form.CallEdit->text(), calls[1]);
    // A click leaves the keyboard in the call field, so typing can go on there.
    EXPECT_EQ(QApplication::focusWidget(), form.CallEdit);
}

}  // namespace
