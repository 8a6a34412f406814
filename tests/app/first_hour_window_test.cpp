// A new user's first hour, through the keys: a paper log typed into a fresh folder, scored,
// corrected, logged on with the logging window, carried past midnight, saved and opened again.

#include <QAccessible>
#include <QFileInfo>
#include <QFileSystemModel>

#include "WindowFixture.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"
#include "platform/FixedPitchFont.h"

class FirstHourTest : public WindowTest {
protected:
    // Starts in the empty folder with "AutoUpdate", "FastLogging" and the own region PP, the
    // cursor in the first frequency cell.
    TForm1& startTyping() {
        TForm1& w = start();
        w.AUCB->setChecked(true);
        w.FLCB->setChecked(true);
        w.MSGBox1->setCurrentIndex(3);  // "PP Pohjois-Pohjanmaa"
        w.SG1->setFocus();
        return w;
    }

    // Types one QSO from the time column on, as FastLogging leads: the time, the call, the
    // received number and region; the last Enter opens the next row.
    static void typeQso(const QString& time, const QString& call, const QString& number,
                        const QString& region) {
        type(time);
        press(Qt::Key_Return);  // report, serial and region filled; on to the call
        type(call);
        press(Qt::Key_Return);
        press(Qt::Key_Return);  // the received report
        type(number);
        press(Qt::Key_Return);
        type(region);
        press(Qt::Key_Return);
    }

    static void typeFrequency(const QString& kHz) {
        type(kHz);
        press(Qt::Key_Return);
    }

    // Shows the "Score" page and returns its report.
    static QString score(TForm1& w) {
        w.PageControl1->setCurrentIndex(1);
        w.PageControl1->setCurrentIndex(3);
        return w.ResultMemo->toPlainText();
    }
};

TEST_F(FirstHourTest, ALogTypedInAFreshFolderScoresOnTheSpot) {
    TForm1& w = startTyping();
    typeFrequency(QStringLiteral("3510"));
    typeQso(QStringLiteral("0702"), QStringLiteral("oh1aa"), QStringLiteral("5"),
            QStringLiteral("ke"));
    typeQso(QStringLiteral("0703"), QStringLiteral("la2aa"), QStringLiteral("7"),
            QStringLiteral("hm"));
    // Enter has opened row 2 with the carried frequency: it is no QSO of the file.
    ASSERT_EQ(rowTexts(2, 1), (QStringList{"3510", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    // The Finnish list of the contest shown, 2 points a QSO: KE counts, HM is not on the list.
    QString report = score(w);
    EXPECT_TRUE(report.contains(QStringLiteral("\n All     2      1      4\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\nTotal: 4\n")));

    // Another contest chosen by hand scores with its own list at once.
    w.ContestComboBox->setCurrentIndex(9);  // "NRAU CW"
    report = score(w);
    EXPECT_TRUE(report.contains(QStringLiteral("\n All     2      2      4\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\nTotal: 8\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Mults 80m:\nHM KE \n")));

    // The claim is the file's: two QSO lines.
    w.PageControl1->setCurrentIndex(2);
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 19);
}

TEST_F(FirstHourTest, EnterInACorrectedRowKeepsTheNextQsoOnItsBand) {
    TForm1& w = startTyping();
    typeFrequency(QStringLiteral("3510"));
    typeQso(QStringLiteral("0702"), QStringLiteral("oh1aa"), QStringLiteral("5"),
            QStringLiteral("ke"));
    QTest::mouseClick(w.BandSB2, Qt::LeftButton);  // on to 40 m
    w.setCurrentCell(1, 1);
    w.SG1->setFocus();
    typeFrequency(QStringLiteral("7010"));
    typeQso(QStringLiteral("0710"), QStringLiteral("oh2bb"), QStringLiteral("9"),
            QStringLiteral("la"));

    // Back to the first QSO's region, mistyped: corrected with Enter, as the row was typed.
    w.setCurrentCell(9, 0);
    w.SG1->setFocus();
    type(QStringLiteral("uu"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(9, 0), QStringLiteral("UU"));
    EXPECT_EQ(rowTexts(1, 1),
              (QStringList{"7010", "0710", "599", "002", "PP", "OH2BB", "599", "009", "LA"}));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 1}));
    EXPECT_EQ(w.sheet().rowCount(), 3);  // no row added inside the log
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
}

TEST_F(FirstHourTest, TheLoggingWindowTakesOverFromTheSheet) {
    TForm1& w = startTyping();
    typeFrequency(QStringLiteral("3510"));
    typeQso(QStringLiteral("0702"), QStringLiteral("oh1aa"), QStringLiteral("5"),
            QStringLiteral("ke"));

    QTest::mouseClick(w.CBLogon, Qt::LeftButton);
    w.TimeEdit->setText(QStringLiteral("0705"));
    w.CallEdit->setFocus();
    type(QStringLiteral("oh3cc 15pp"));
    press(Qt::Key_Return);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    // The row Enter opened takes the QSO, its serial following the last one.
    EXPECT_EQ(rowTexts(1, 1),
              (QStringList{"3510", "0705", "599", "002", "PP", "OH3CC", "599", "15", "PP"}));
    EXPECT_EQ(w.sheet().rowCount(), 2);

    // A row holding a call without a frequency moves down instead of being overwritten.
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(3); });
    w.sheetModel().setCellText(6, 2, "OH9ZZ");
    w.CallEdit->setFocus();
    type(QStringLiteral("oh4dd 21ke"));
    press(Qt::Key_Return);
    EXPECT_EQ(rowTexts(2, 1),
              (QStringList{"3510", "0705", "599", "003", "PP", "OH4DD", "599", "21", "KE"}));
    EXPECT_EQ(rowTexts(3, 1), (QStringList{"", "", "", "", "", "OH9ZZ", "", "", ""}));
    EXPECT_EQ(w.sheet().rowCount(), 4);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
}

TEST_F(FirstHourTest, ALogPastMidnightIsSavedAndReadBackWithTheNextDate) {
    TForm1& w = startTyping();
    w.CallsignEdit->setText(QStringLiteral("OH8XYZ"));
    w.SG1->setFocus();
    typeFrequency(QStringLiteral("3510"));
    typeQso(QStringLiteral("2358"), QStringLiteral("oh1aa"), QStringLiteral("5"),
            QStringLiteral("ke"));
    typeQso(QStringLiteral("0001"), QStringLiteral("oh2bb"), QStringLiteral("7"),
            QStringLiteral("la"));
    interaction.saveAnswers.push_back(path("midnight.log"));
    w.Save1->trigger();
    const QByteArray saved = readFile("midnight.log");
    EXPECT_TRUE(saved.contains(" 2017-09-17 2358 OH8XYZ ")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(" 2017-09-18 0001 OH8XYZ ")) << saved.toStdString();

    interaction.adifAnswers.push_back(path("midnight.adi"));
    w.ExportAdif1->trigger();
    const QByteArray adif = readFile("midnight.adi");
    EXPECT_EQ(adif.count("<QSO_DATE:8>20170918"), 1) << adif.toStdString();

    window.reset();
    TForm1& again = start();
    interaction.openAnswers.push_back(path("midnight.log"));
    again.Open1->trigger();
    EXPECT_EQ(again.DateEdit->text(), QStringLiteral("2017-09-17"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2358"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("0001"));
    interaction.saveAnswers.push_back(path("again.log"));
    again.Save1->trigger();
    EXPECT_EQ(readFile("again.log"), saved);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
}

TEST_F(FirstHourTest, AFileThatIsNoLogIsRefusedAndChangesNothing) {
    TForm1& w = start();
    w.CallsignEdit->setText(QStringLiteral("OH8XYZ"));
    w.CategoryComboBox->setCurrentIndex(1);
    w.sheetModel().setCellText(1, 0, "3510");
    w.sheetModel().setCellText(6, 0, "OH1AA");
    writeFile("notes.txt", "Send the log by 30 September.\r\nQSL via bureau\r\n");
    const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    writeFile("picture.png", QByteArray(png, sizeof png - 1));
    writeFile("logbook.adi",
              "<ADIF_VER:5>3.1.4\n<EOH>\n<CALL:5>OH1AA <QSO_DATE:8>20170917 <EOR>\n");
    for (const QString name : {"notes.txt", "picture.png", "logbook.adi"}) {
        SCOPED_TRACE(name.toStdString());
        interaction.errors.clear();
        interaction.openAnswers.push_back(path(name));
        w.Open1->trigger();
        EXPECT_EQ(interaction.errors, QStringList{"'" + path(name) + "' is not a Cabrillo log."});
        EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("OH8XYZ"));
        EXPECT_EQ(w.CategoryComboBox->currentIndex(), 1);
        EXPECT_EQ(cell(6, 0), QStringLiteral("OH1AA"));
        EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 1);
        EXPECT_EQ(w.ContestComboBox->currentIndex(), 0);
        EXPECT_FALSE(QFileInfo::exists(path("Kobalog history")));  // nothing was replaced
    }
}

TEST_F(FirstHourTest, SaveDialogsProposeTheWorkingFolderAfterTheHistoryFolder) {
    TForm1& w = start();
    w.sheetModel().setCellText(1, 0, "3510");
    w.sheetModel().setCellText(6, 0, "OH1AA");
    w.mnNew->trigger();  // keeps the log in the history folder
    const QString history = path("Kobalog history");
    const QStringList kept = QDir(history).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    interaction.openAnswers.push_back(QDir(history).filePath(kept.front()));
    w.OpenPrevious1->trigger();
    ASSERT_EQ(cell(6, 0), QStringLiteral("OH1AA"));

    w.Save1->trigger();
    w.ExportAdif1->trigger();
    EXPECT_EQ(interaction.saveProposals, QStringList{path("_CW.log")});
    EXPECT_EQ(interaction.adifProposals, QStringList{path("_CW.adi")});

    // The real dialogs: one that showed the history folder does not lead the save dialog there.
    DialogInteraction dialogs;
    answerDialog([&](QFileDialog& dialog) {
        auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameField, nullptr);
        QTRY_VERIFY(!dialog.findChild<QFileSystemModel*>()->rootPath().isEmpty());
        QTest::qWait(100);
        nameField->setText(kept.front());
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    EXPECT_FALSE(dialogs.chooseFileToOpenIn(&w, history).isEmpty());
    QString saveFolder;
    answerDialog([&](QFileDialog& dialog) {
        saveFolder = dialog.directory().absolutePath();
        dialog.reject();
    });
    dialogs.chooseFileToSave(&w, path("_CW.log"));
    EXPECT_EQ(saveFolder.toStdString(), QDir(folder.path()).absolutePath().toStdString());
}

TEST_F(FirstHourTest, TheRowBeingTypedIsNoErrorUntilTheCursorLeavesItOrTheLogIsSaved) {
    TForm1& w = startTyping();
    auto counts = [&] { return w.logCheckPanel().statusPanel()->text(); };
    auto callMark = [&](int row) {
        return LogSheetModel::severityOf(w.sheetModel()
                                             .index(row, kobalog::kColWorkedCall)
                                             .data(LogSheetModel::kFindingSeverityRole));
    };
    w.ContestComboBox->setCurrentIndex(9);  // "NRAU CW"
    w.checkUpdater().flush();
    w.SG1->setFocus();
    typeFrequency(QStringLiteral("3525"));
    typeQso(QStringLiteral("0630"), QStringLiteral("oh1aa"), QStringLiteral("5"),
            QStringLiteral("uu"));
    ASSERT_EQ(rowTexts(1, 1), (QStringList{"3525", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(counts(), QStringLiteral("Log clean"));
    EXPECT_EQ(callMark(1), std::nullopt);
    type(QStringLiteral("0632"));
    press(Qt::Key_Return);  // on to the call: the row is half typed
    EXPECT_EQ(counts(), QStringLiteral("Log clean"));

    // The cursor leaves the row: now it is a row without a callsign.
    w.setCurrentCell(9, 0);
    EXPECT_EQ(counts(), QStringLiteral("1 error, 0 warnings"));
    EXPECT_EQ(callMark(1), kobalog::Severity::Error);

    // Enter opens a row again; saving shows what the file leaves out, the cursor still there.
    w.setCurrentCell(9, 1);
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 1, "SM5ABC");
    w.sheetModel().setCellText(kobalog::kColRcvdReport, 1, "579");
    w.sheetModel().setCellText(kobalog::kColRcvdSerial, 1, "012");
    w.sheetModel().setCellText(kobalog::kColRcvdRegion, 1, "HM");
    w.SG1->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(w.currentCell(), (kobalog::Cursor{2, 2}));
    EXPECT_EQ(counts(), QStringLiteral("Log clean"));
    interaction.saveAnswers.push_back(path("log.log"));
    w.Save1->trigger();
    EXPECT_EQ(counts(), QStringLiteral("1 error, 0 warnings"));
    EXPECT_EQ(callMark(2), kobalog::Severity::Error);
}

TEST_F(FirstHourTest, TheAutosaveNoticeWrapsInTheStatusBarAndIsAnnounced) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("Bak.log"));  // a folder in the backup's place
    TForm1& w = start();
    const QSize size = w.size();
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 0, "OH2ABC");
    clockNow += std::chrono::seconds{61};
    w.clock().tick();
    QApplication::processEvents();

    BackupNotice& notice = w.backupNotice();
    ASSERT_TRUE(notice.isVisible());
    EXPECT_EQ(w.size(), size);
    EXPECT_LE(notice.geometry().right(), w.StatusBar1->contentsRect().right());
    // Read whole: wrapped in a status bar that grows upwards while the notice shows.
    const QRect room = notice.contentsRect().adjusted(4, 0, -4, 0);
    EXPECT_LE(notice.fontMetrics().boundingRect(room, Qt::TextWordWrap, notice.text()).height(),
              room.height());
    EXPECT_GT(w.StatusBar1->height(), 19);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&notice);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
    EXPECT_EQ(
        accessible->text(QAccessible::Description),
        QStringLiteral("Autosave failed: Cannot create file Bak.log. Retrying every minute."));
    EXPECT_FALSE(accessible->state().invisible);
}

// A desktop whose named family draws proportionally still gets columns that line up.
TEST(FixedPitchFontTest, FallsBackToAFontWhoseLettersTakeEqualWidths) {
    const QFont proportional(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetrics asked(proportional);
    if (asked.horizontalAdvance(QChar('i')) == asked.horizontalAdvance(QChar('W'))) {
        GTEST_SKIP() << "no proportional font here to fall back from";
    }
    const QFont chosen = fixedPitchFont(proportional);
    const QFontMetrics shown(chosen);
    EXPECT_EQ(shown.horizontalAdvance(QChar('i')), shown.horizontalAdvance(QChar('W')))
        << QFontInfo(chosen).family().toStdString();
    EXPECT_EQ(chosen.pointSizeF(), 10.0);
}
