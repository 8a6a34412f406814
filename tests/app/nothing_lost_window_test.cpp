// What the operator typed stays, and what the window shows is what the files get: rows that are no
// QSO line across a close and a kill, typed reports, the date and e-mail of a fresh log.

#include <QAbstractItemView>
#include <QClipboard>
#include <QFileInfo>
#include <QToolTip>

#include "WindowFixture.h"

class NothingLostTest : public WindowTest {
protected:
    // Types the row the cursor is on from the time column on, leaving the received region's
    // cell open: a QSO copied from paper whose frequency is not known yet.
    static void typeRowWithoutFrequency(const QString& time, const QString& call) {
        press(Qt::Key_Return);  // the frequency stays blank
        type(time);
        for (int column = 2; column < 6; ++column) {
            press(Qt::Key_Return);
        }
        type(call);
        press(Qt::Key_Return);
        type(QStringLiteral("579"));
        press(Qt::Key_Return);
        type(QStringLiteral("12"));
        press(Qt::Key_Return);
        type(QStringLiteral("pp"));
    }
};

TEST_F(NothingLostTest, ARowWithoutFrequencySurvivesACloseAndAKill) {
    writeFile(
        "Bak.log",
        "START-OF-LOG: 3.0\r\nCALLSIGN: OH2XYZ\r\n"
        "QSO:  3512 CW 2017-09-17 0702 OH2XYZ        599  001   PP OH1AA         599  005   UU\r\n"
        "END-OF-LOG:\r\n");
    TForm1& w = start();
    w.setCurrentCell(1, 1);
    w.SG1->setFocus();
    typeRowWithoutFrequency(QStringLiteral("0705"), QStringLiteral("oh3cc"));
    w.close();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_FALSE(readFile("Bak.log").contains("OH3CC"));  // Bak.log is as described
    window.reset();

    const QStringList typed = {"", "0705", "", "", "", "OH3CC", "579", "12", "PP"};
    TForm1& again = start();
    EXPECT_EQ(cell(6, 0), QStringLiteral("OH1AA"));
    EXPECT_EQ(rowTexts(1, 1), typed);
    EXPECT_EQ(again.sheet().rowCount(), 3);
    // The rows put back are part of the log as started: nothing to undo.
    EXPECT_FALSE(again.sheetModel().edits().canUndo());

    // A second row typed, and the program killed: no close, no Bak.log written.
    again.setCurrentCell(1, 2);
    again.SG1->setFocus();
    typeRowWithoutFrequency(QStringLiteral("0710"), QStringLiteral("oh4dd"));
    press(Qt::Key_Return);
    QTest::qWait(700);
    window.reset();

    start();
    EXPECT_EQ(rowTexts(1, 1), typed);
    EXPECT_EQ(rowTexts(2, 1), (QStringList{"", "0710", "", "", "", "OH4DD", "579", "12", "PP"}));
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    // Once every row is a QSO line the side file goes.
    window->sheetModel().setCellText(1, 1, "3514");
    window->sheetModel().setCellText(1, 2, "3516");
    window->close();
    EXPECT_TRUE(readFile("Bak.log").contains("OH4DD"));
    EXPECT_FALSE(QFileInfo::exists(path("Bak.rows")));
}

TEST_F(NothingLostTest, EnterKeepsATypedReportAndFillsABlankOne) {
    TForm1& w = start();
    w.AUCB->setChecked(true);
    w.setCurrentCell(3, 0);
    w.SG1->setFocus();
    type(QStringLiteral("579"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(3, 0), QStringLiteral("579"));
    w.setCurrentCell(7, 0);
    press(Qt::Key_Return);  // blank: the default
    EXPECT_EQ(cell(7, 0), QStringLiteral("599"));
    w.setCurrentCell(7, 0);
    type(QStringLiteral("559"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(7, 0), QStringLiteral("559"));
}

TEST_F(NothingLostTest, AFreshLogIsDatedTodayWithoutAMadeUpEmail) {
    clockNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 16} + std::chrono::hours{23} +
               std::chrono::minutes{59};
    TForm1& w = start();
    EXPECT_EQ(w.DateTimePicker->date(), QDate(2026, 12, 16));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2026-12-16"));
    EXPECT_EQ(w.EmailEdit->text(), QString());
    type(QStringLiteral("3510"));
    press(Qt::Key_Return);
    w.setCurrentCell(6, 0);
    type(QStringLiteral("oh1aa"));
    press(Qt::Key_Return);
    interaction.saveAnswers.push_back(path("a.log"));
    w.Save1->trigger();
    const QByteArray saved = readFile("a.log");
    EXPECT_TRUE(saved.contains("\r\nEMAIL: \r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("QSO:  3510 CW 2026-12-16 ")) << saved.toStdString();
}

// After an open, the logging window goes on on the band of the log's last QSO, and with "Manual
// Time" an empty time field takes the clock's time instead of a made-up 0000.
TEST_F(NothingLostTest, LoggingWindowGoesOnOnTheOpenedLogsBandAtTheClocksTime) {
    writeFile(
        "40m.log",
        "START-OF-LOG: 3.0\r\nCALLSIGN: OH2XYZ\r\n"
        "QSO:  3512 CW 2017-09-17 0702 OH2XYZ        599  001   PP OH1AA         599  005   UU\r\n"
        "QSO:  7012 CW 2017-09-17 0712 OH2XYZ        599  002   PP OH2BB         599  006   KE\r\n"
        "END-OF-LOG:\r\n");
    TForm1& w = start();
    EXPECT_FALSE(w.Realtime1->isChecked());
    interaction.openAnswers.push_back(path("40m.log"));
    w.Open1->trigger();
    EXPECT_TRUE(w.BandSB2->isChecked());
    EXPECT_FALSE(w.BandSP1->isChecked());

    clockNow += std::chrono::minutes{20};  // 07:22
    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    w.CallEdit->setFocus();
    type(QStringLiteral("oh3cc 7pp"));
    press(Qt::Key_Return);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(rowTexts(2, 1).mid(0, 6), (QStringList{"7012", "0722", "599", "003", "PP", "OH3CC"}));
    EXPECT_EQ(w.TimeEdit->text(), QStringLiteral("0722"));  // shown as written
}

// A paste into a station field keeps what the log file can hold and says what it left out.
TEST_F(NothingLostTest, PasteIntoAStationFieldLeavesOutOnlyWhatTheFileCannotHold) {
    TForm1& w = start();
    w.PageControl1->setCurrentIndex(0);
    w.NameEdit->setFocus();
    QApplication::clipboard()->setText(QString::fromUtf8("J\xc3\xa4rvinen \xe2\x98\x83 Oy"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.NameEdit->text(), QString::fromUtf8("J\xc3\xa4rvinen  Oy"));
    QApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromUtf8("\xe2\x98\x83")))
        << QToolTip::text().toStdString();
}

// A wider window gives the log sheet the width; the controls beside it stay beside it.
TEST_F(NothingLostTest, AWiderWindowWidensTheLogSheet) {
    TForm1& w = start();
    const int sheetWidth = w.SG1->width();
    const QRect beside = w.GroupBox1->geometry();
    EXPECT_EQ(sheetWidth, 473);
    EXPECT_GE(beside.x(), w.SG1->geometry().right());

    w.resize(w.width() + 400, w.height());
    QApplication::processEvents();
    EXPECT_EQ(w.SG1->width(), sheetWidth + 400);
    EXPECT_EQ(w.GroupBox1->geometry(), beside.translated(400, 0));
    EXPECT_EQ(w.Panel1->x() - w.SG1->geometry().right(), beside.x() - (sheetWidth - 1));

    w.resize(w.width() - 400, w.height());
    QApplication::processEvents();
    EXPECT_EQ(w.SG1->width(), sheetWidth);
    EXPECT_EQ(w.GroupBox1->geometry(), beside);
}

// The contest list's entries show whole when it drops down, though the box is narrower.
TEST_F(NothingLostTest, TheContestListShowsItsEntriesWhole) {
    TForm1& w = start();
    QAbstractItemView* list = w.ContestComboBox->view();
    int widest = 0;
    for (int i = 0; i < w.ContestComboBox->count(); ++i) {
        widest =
            std::max(widest, list->fontMetrics().horizontalAdvance(w.ContestComboBox->itemText(i)));
    }
    EXPECT_GT(widest, w.ContestComboBox->width() - 24);  // the box alone would cut some off
    EXPECT_GE(list->minimumWidth(), widest);
}

// Alt+Backspace in the logging window takes the QSO just logged back; Ctrl+Z stays the field's.
TEST_F(NothingLostTest, AltBackspaceInTheLoggingWindowUndoesTheLastQso) {
    TForm1& w = start();
    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    w.CallEdit->setFocus();
    type(QStringLiteral("oh3cc 7pp"));
    press(Qt::Key_Return);
    ASSERT_EQ(cell(6, 0), QStringLiteral("OH3CC"));
    type(QStringLiteral("oh4"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(6, 0), QStringLiteral("OH3CC"));
    press(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(cell(6, 0), QString());
    EXPECT_EQ(cell(1, 0), QString());
    EXPECT_EQ(QApplication::focusWidget(), w.CallEdit);
}
