#include <QLabel>

#include "WindowFixture.h"
#include "access/Announcer.h"

using EntryWindowTest = WindowTest;

TEST_F(EntryWindowTest, TypicalRowIsFilledByEnterAlongTheRow) {
    TForm1& w = start();
    w.AUCB->setChecked(true);
    w.FLCB->setChecked(true);
    w.MSGBox1->setCurrentIndex(3);  // "PP Pohjois-Pohjanmaa"
    w.Realtime1->trigger();
    w.clock().tick();
    ASSERT_EQ(w.clock().utcTimeText(), "0702");

    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(3); });
    for (int row = 0; row < 3; ++row) {
        writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setCell(1, row, "3550"); });
        writeSheet(w, [&](kobalog::LogSheet& sheet) {
            sheet.setCell(4, row, "00" + std::to_string(row));
        });
    }
    w.sheetModel().refreshAll();
    w.setCurrentCell(9, 2);
    w.SG1->setFocus();

    press(Qt::Key_Return);  // opens row 3 with the frequency carried over
    EXPECT_EQ(w.sheet().rowCount(), 4);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 3}));
    EXPECT_EQ(cell(1, 3), QStringLiteral("3550"));
    ASSERT_NE(w.SG1->openEditor(), nullptr);

    press(Qt::Key_Return);
    EXPECT_EQ(rowTexts(3).mid(1, 5), (QStringList{"3550", "0702", "599", "003", "PP"}));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{6, 3}));
    type(QStringLiteral("oh2abc"));
    press(Qt::Key_Return);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{7, 3}));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(7, 3), QStringLiteral("599"));
    type(QStringLiteral("15"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(8, 3), QStringLiteral("015"));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{9, 3}));
    type(QStringLiteral("uu"));
    press(Qt::Key_Return);

    EXPECT_EQ(rowTexts(3).mid(1),
              (QStringList{"3550", "0702", "599", "003", "PP", "OH2ABC", "599", "015", "UU"}));
    EXPECT_EQ(w.sheet().rowCount(), 5);
    EXPECT_EQ(cell(1, 4), QStringLiteral("3550"));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 4}));
    ASSERT_NE(w.SG1->openEditor(), nullptr);
    EXPECT_TRUE(interaction.errors.isEmpty());
}

// No error box while typing: without FastLogging, Enter along the rows numbers the serial as
// FastLogging does, and a serial it cannot number is left blank for the log check to mark.
TEST_F(EntryWindowTest, EnterAlongTheFirstRowsNumbersTheSerialWithoutAnErrorBox) {
    TForm1& w = start();
    w.AUCB->setChecked(true);
    w.MSGBox1->setCurrentIndex(3);
    w.SG1->setFocus();
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(w.currentCell(), (kobalog::Cursor{1, row}));
        type(QStringLiteral("3510"));
        press(Qt::Key_Return);
        type(QStringLiteral("0702"));
        for (int column = 2; column < 6; ++column) {
            press(Qt::Key_Return);  // the report, the serial and the region filled in
        }
        type(QStringLiteral("oh1aa"));
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        type(QStringLiteral("5"));
        press(Qt::Key_Return);
        type(QStringLiteral("uu"));
        press(Qt::Key_Return);
    }
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(rowTexts(0, 3).mid(0, 3), (QStringList{"599", "001", "PP"}));
    EXPECT_EQ(rowTexts(1, 3).mid(0, 3), (QStringList{"599", "002", "PP"}));

    // A serial above that is gone numbers nothing; the row above is marked, Enter goes on.
    w.sheetModel().setCellText(kobalog::kColSentSerial, 1, "");
    w.setCurrentCell(kobalog::kColSentSerial, 2);
    press(Qt::Key_Return);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(cell(kobalog::kColSentSerial, 2), QString());
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{kobalog::kColSentRegion, 2}));
    EXPECT_TRUE(LogSheetModel::severityOf(w.sheetModel()
                                              .index(1, kobalog::kColSentSerial)
                                              .data(LogSheetModel::kFindingSeverityRole)));
}

TEST_F(EntryWindowTest, FirstQsoOfAnEmptyLogThroughTheLoggingWindow) {
    TForm1& w = start();
    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    ASSERT_TRUE(w.GroupBox1->isVisible());
    w.MSGBox1->setCurrentIndex(3);
    w.TimeEdit->setText(QStringLiteral("1234"));
    w.setCurrentCell(5, 0);

    w.CallEdit->setFocus();
    type(QStringLiteral("oh2abc"));
    press(Qt::Key_Return);  // passes on to the exchange
    EXPECT_EQ(QApplication::focusWidget(), w.MsgEdit);
    type(QStringLiteral("15p"));
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("15"));
    type(QStringLiteral("p"));
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("15P"));
    press(Qt::Key_Return);

    EXPECT_EQ(rowTexts(0),
              (QStringList{"1", "3500", "1234", "599", "001", "PP", "OH2ABC", "599", "15", "PP"}));
    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(w.CallEdit->text(), QString());
    EXPECT_EQ(w.MsgEdit->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w.CallEdit);
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{5, 0}));  // the grid's cursor stays

    // The next one goes below it, with the serial counted on and the Space that passed on to
    // the exchange kept out of the call.
    type(QStringLiteral("oh3xyz 7ke"));
    press(Qt::Key_Return);
    EXPECT_EQ(rowTexts(1).mid(0, 7),
              (QStringList{"2", "3500", "1234", "599", "002", "PP", "OH3XYZ"}));
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_TRUE(interaction.errors.isEmpty());

    // A bad exchange is not logged; the window says what it lacks, without a box to close,
    // and the operator mends it.
    auto* note = w.GroupBox1->findChild<QLabel*>(QStringLiteral("LoggingProblem"));
    ASSERT_NE(note, nullptr);
    type(QStringLiteral("oh4q 15pPx"));
    press(Qt::Key_Return);
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Region not two letters"));
    EXPECT_EQ(w.announcer().text(),
              QStringLiteral("The region code PPX of the exchange '15PPX' is not two letters: "
                             "type the number and the two-letter region code, as 15PP"));
    EXPECT_EQ(w.CallEdit->text(), QStringLiteral("OH4Q "));
    EXPECT_EQ(QApplication::focusWidget(), w.MsgEdit);
    press(Qt::Key_Backspace);
    EXPECT_FALSE(note->isVisible());  // gone with the mend
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);  // "15": too short to log, and said so
    EXPECT_EQ(w.sheet().rowCount(), 2);
    EXPECT_EQ(note->text(), QStringLiteral("Region missing"));
    EXPECT_TRUE(w.announcer().text().startsWith(QStringLiteral("The exchange '15' has no region")));
    type(QStringLiteral("pp"));
    press(Qt::Key_Return);
    EXPECT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(cell(6, 2), QStringLiteral("OH4Q"));
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    EXPECT_FALSE(w.GroupBox1->isVisible());
}

// No error box stops a QSO: a log without serials starts the count, a serial above that is no
// number leaves this one empty, and the log check marks what is wrong.
TEST_F(EntryWindowTest, LoggingWindowLogsOverASerialAboveThatIsNotANumber) {
    TForm1& w = start();
    w.CBLogon->setChecked(true);
    writeSheet(w, [&](kobalog::LogSheet& sheet) {
        sheet.setCell(1, 0, "3510");
    });  // a QSO typed without a serial
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setCell(6, 0, "OH1AA"); });
    w.sheetModel().refreshAll();
    w.CallEdit->setFocus();
    type(QStringLiteral("oh2abc 15pp"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(1, 1), QStringLiteral("3510"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("001"));
    EXPECT_EQ(cell(6, 1), QStringLiteral("OH2ABC"));

    w.sheetModel().setCellText(4, 1, "0O1");  // a typo in the serial above
    type(QStringLiteral("oh3xyz 16pp"));
    press(Qt::Key_Return);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    ASSERT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(cell(6, 2), QStringLiteral("OH3XYZ"));
    EXPECT_EQ(cell(4, 2), QString());
    EXPECT_EQ(w.CallEdit->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w.CallEdit);
    QTRY_VERIFY(w.sheetModel()
                    .index(2, 4)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("No sent serial number")));
}

TEST_F(EntryWindowTest, LabelAndMenuSwitchTheClock) {
    TForm1& w = start();
    QTest::mouseClick(w.Label13, Qt::LeftButton);
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Real Time"));
    EXPECT_TRUE(w.Realtime1->isChecked());
    QTest::mouseClick(w.Label13, Qt::LeftButton);
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Manual Time"));
    EXPECT_FALSE(w.Realtime1->isChecked());

    // The menu's check mark and the label are one state: each shows what the other set.
    w.Realtime1->trigger();
    EXPECT_TRUE(w.Realtime1->isChecked());
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Real Time"));
    EXPECT_TRUE(w.Label13->isChecked());
    QTest::mouseClick(w.Label13, Qt::LeftButton);
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Manual Time"));
    EXPECT_FALSE(w.Realtime1->isChecked());
    w.Realtime1->trigger();
    w.Realtime1->trigger();
    EXPECT_EQ(w.Label13->text(), QStringLiteral("Manual Time"));
    EXPECT_FALSE(w.Label13->isChecked());
}

TEST_F(EntryWindowTest, TickFillsTheClockTextsOnlyInRealtime) {
    TForm1& w = start();
    w.DateTimePicker->setDate(QDate(2017, 9, 23));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-23"));
    w.TimeEdit->setText(QStringLiteral("1111"));

    w.clock().tick();  // "Realtime" off: nothing changes
    EXPECT_EQ(w.statusPanel(1)->text(), QString());
    EXPECT_EQ(w.TimeEdit->text(), QStringLiteral("1111"));

    w.Realtime1->trigger();
    clockNow += std::chrono::hours{14};  // 21:02:05 UTC: a 24-hour clock whatever the locale
    w.clock().tick();
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("21:02:05"));
    EXPECT_EQ(w.statusPanel(2)->text(), QStringLiteral("2102"));
    EXPECT_EQ(w.clock().utcTimeText(), "2102");
    EXPECT_EQ(w.TimeEdit->text(), QStringLiteral("2102"));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-23"));  // from the picker, not the clock

    w.Realtime1->trigger();
    clockNow += std::chrono::minutes{5};
    w.clock().tick();
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("21:02:05"));
    EXPECT_EQ(w.clock().utcTimeText(), "2102");
}
