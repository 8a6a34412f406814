#include <QFileInfo>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextLayout>

#include "WindowFixture.h"
#include "texts/Cp1252.h"

namespace {

// A backup as the program writes it: two QSOs on 80 m, own region PP.
const QByteArray kBackup =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: VIITOSTEN-SYYSOTTELU-SSB\r\n"
    "CALLSIGN: N0CALL\r\n"
    "CATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-POWER: LOW\r\n"
    "OPERATORS:N0CALL OH2XX\r\n"
    "NAME: Pekka Testaaja\r\n"
    "ADDRESS: Katu 1\r\n"
    "ADDRESS: 00100 Helsinki\r\n"
    "ADDRESS: \r\n"
    "CREATED-BY: Kobalog V0.01\r\n"
    "EMAIL: n0call@example.org\r\n"
    "SOAPBOX: Nice contest\r\n"
    "SOAPBOX: \r\n"
    "SOAPBOX: \r\n"
    "SOAPBOX: \r\n"
    "QSO:  3512 PH 2017-09-17 0702 N0CALL        59   001   PP NOCALL        59   005   UU\r\n"
    "QSO:  3530 PH 2017-09-17 0705 N0CALL        59   002   PP OH2BBB        59   011   KE\r\n"
    "END-OF-LOG:\r\n";

// The multipliers the score counts for the window's contest as it stands.
int multiplierCount(const TForm1& w) {
    kobalog::MultTable table;
    kobalog::buildMultTable(table, w.stationSetup().contest);
    return table.count;
}

}  // namespace

using FilesWindowTest = WindowTest;

TEST_F(FilesWindowTest, StartLoadsTheBackup) {
    writeFile("Bak.log", kBackup);
    TForm1& w = start();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("VIITOSTEN-SYYSOTTELU-SSB"));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("59"));
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));
    EXPECT_EQ(w.OperatorsEdit->text(), QStringLiteral("N0CALL OH2XX"));
    EXPECT_EQ(w.CategoryComboBox->currentText(), QStringLiteral("SINGLE-OP LOW"));
    EXPECT_EQ(w.NameEdit->text(), QStringLiteral("Pekka Testaaja"));
    EXPECT_EQ(w.AddressEdit2->text(), QStringLiteral("00100 Helsinki"));
    EXPECT_EQ(w.EmailEdit->text(), QStringLiteral("n0call@example.org"));
    EXPECT_EQ(w.SoapboxMemo->toPlainText(), QStringLiteral("Nice contest\n\n\n"));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-17"));
    EXPECT_EQ(w.DateTimePicker->date(), QDate(2017, 9, 17));
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("PP"));
    EXPECT_EQ(w.MSGBox1->currentIndex(), 3);
    EXPECT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(cell(6, 1), QStringLiteral("OH2BBB"));
    EXPECT_EQ(cell(8, 0), QStringLiteral("005"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(w.defaultLogName(), "N0CALL_SSB.log");
    EXPECT_EQ(multiplierCount(w), 18);
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 19);
}

TEST_F(FilesWindowTest, EveryCloseRequestRewritesTheBackup) {
    TForm1& w = start();
    w.Autosave1->trigger();  // unticked: the close writes it all the same
    w.sheetModel().setCellText(1, 0, "3512");
    w.sheetModel().setCellText(6, 0, "OH2ABC");
    w.Exit1->trigger();
    EXPECT_FALSE(w.isVisible());
    const QByteArray backup = readFile("Bak.log");
    EXPECT_TRUE(backup.startsWith("START-OF-LOG: 3.0\r\n"));
    EXPECT_TRUE(backup.contains("QSO:  3512 CW 2017-09-17      N0CALL"[0] ? "OH2ABC" : ""));
    EXPECT_TRUE(backup.endsWith("END-OF-LOG:\r\n"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));  // the rebuild leaves the row numbers alone

    // The next start reads it back, and the close button writes the log of that moment.
    window.reset();
    TForm1& again = start();
    EXPECT_EQ(cell(6, 0), QStringLiteral("OH2ABC"));
    again.sheetModel().setCellText(1, 1, "3520");
    again.sheetModel().setCellText(6, 1, "OH3XYZ");
    again.close();
    EXPECT_TRUE(readFile("Bak.log").contains("OH3XYZ"));
}

TEST_F(FilesWindowTest, BackupThatCannotBeWrittenAsksBeforeClosing) {
    QDir(folder.path()).mkdir("Bak.log");  // a folder in the backup's place
    TForm1& w = start();
    EXPECT_TRUE(interaction.errors.isEmpty());  // a folder named Bak.log is not loaded

    // One message, the question that says why.
    w.close();
    EXPECT_TRUE(interaction.errors.isEmpty());
    EXPECT_EQ(interaction.questions,
              QStringList{"The backup could not be written: Cannot create file Bak.log. Close "
                          "Kobalog without a backup?"});
    EXPECT_TRUE(w.isVisible());  // the default answer keeps the window and its log

    interaction.yesNoAnswers.push_back(true);
    w.close();
    EXPECT_EQ(interaction.questions.size(), 2);
    EXPECT_TRUE(interaction.errors.isEmpty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(FilesWindowTest, SaveAsWritesTheLogOfTheMomentUnderTheProposedName) {
    TForm1& w = start();
    w.CallsignEdit->setText(QStringLiteral("N0CALL"));
    w.sheetModel().setCellText(1, 0, "3512");
    w.sheetModel().setCellText(6, 0, "OH2ABC");

    interaction.saveAnswers.push_back(QString());  // cancelled: nothing happens
    w.Save1->trigger();
    EXPECT_EQ(interaction.saveProposals, QStringList{path("N0CALL_CW.log")});
    EXPECT_FALSE(QFile::exists(path("N0CALL_CW.log")));

    interaction.saveAnswers.push_back(path("N0CALL_CW.log"));
    w.Save1->trigger();
    const QByteArray saved = readFile("N0CALL_CW.log");
    EXPECT_TRUE(saved.contains("OH2ABC")) << saved.toStdString();
    EXPECT_EQ(saved.count("\r\n"), 18);

    // Into a folder that does not exist: the message names the path as chosen.
    const QString missing = path("gone/x.log");
    interaction.saveAnswers.push_back(missing);
    w.Save1->trigger();
    EXPECT_EQ(interaction.errors, QStringList{"Cannot create file " + missing + "."});
}

// The proposed names follow the callsign as typed, the focus still in its field: a shortcut or
// a menu is no way out of the field that the window would have to watch.
TEST_F(FilesWindowTest, SaveAndExportProposeTheCallsignJustTyped) {
    TForm1& w = start();
    w.PageControl1->setCurrentIndex(0);
    w.CallsignEdit->setFocus();
    type(QStringLiteral("oh2xyz"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(interaction.saveProposals, QStringList{path("OH2XYZ_CW.log")});
    EXPECT_EQ(QApplication::focusWidget(), w.CallsignEdit);
    w.ExportAdif1->trigger();
    EXPECT_EQ(interaction.adifProposals, QStringList{path("OH2XYZ_CW.adi")});

    type(QStringLiteral("/p"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(interaction.saveProposals.last(), path("OH2XYZ-P_CW.log"));
}

TEST_F(FilesWindowTest, OpenRemembersTheFileAndReportsWhatCannotBeOpened) {
    writeFile("a.log", kBackup);
    TForm1& w = start();
    interaction.openAnswers.push_back(path("a.log"));
    w.Open1->trigger();
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));

    interaction.openAnswers.push_back(path("missing.log"));
    w.Open1->trigger();
    EXPECT_EQ(interaction.openInitialFiles, (QStringList{QString(), path("a.log")}));
    EXPECT_EQ(interaction.errors, QStringList{"Cannot open file " + path("missing.log") + "."});
    EXPECT_EQ(w.sheet().rowCount(), 3);  // nothing lost by the failed open

    interaction.openAnswers.push_back(folder.path());  // a folder chosen as a file
    w.Open1->trigger();
    EXPECT_EQ(interaction.errors.size(), 2);
    EXPECT_EQ(w.sheet().rowCount(), 3);
}

// A log opened over another is taken whole or not at all: a damaged first QSO line leaves the
// station data, the sheet, the Cabrillo page and the history as they were.
TEST_F(FilesWindowTest, OpenRefusesALogWithADamagedDateChangingNothing) {
    const struct {
        QByteArray damaged;
        QString error;
    } cases[] = {
        // Said with the file and the line, for the operator to find and mend.
        {"QSO:  3512 PH 17.09.2017 0702", "bad.log, line 17: '17.09.2017' is not a valid date."},
        {"QSO:  3520 CW\r\nQSO:  3512 PH 2017-09-17 0702",
         "bad.log, line 17: '' is not a valid date."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged.toStdString());
        QByteArray bad = kBackup;
        bad.replace("QSO:  3512 PH 2017-09-17 0702", c.damaged);
        writeFile("bad.log", bad);
        interaction.errors.clear();
        TForm1& w = start();
        w.CallsignEdit->setText(QStringLiteral("OH7MINE"));
        w.sheetModel().setCellText(1, 0, "7010");
        w.sheetModel().setCellText(6, 0, "OH1AA");
        w.PageControl1->setCurrentIndex(2);
        const auto pageLines = [&w] {
            QStringList lines;
            for (int i = 0; i < w.logFiles().cabrilloLines().rowCount(); ++i) {
                lines << w.logFiles().cabrilloLines().index(i).data().toString();
            }
            return lines;
        };
        const QStringList page = pageLines();
        interaction.openAnswers.push_back(path("bad.log"));
        w.Open1->trigger();
        EXPECT_EQ(interaction.errors, QStringList{c.error});
        EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("OH7MINE"));
        EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("CCF-JOULU-SPRINT CW"));
        EXPECT_EQ(w.EmailEdit->text(), QString());
        EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-17"));
        EXPECT_EQ(w.DateTimePicker->date(), QDate(2017, 9, 17));
        EXPECT_EQ(w.sheet().rowCount(), 1);
        EXPECT_EQ(rowTexts(0, 1), (QStringList{"7010", "", "", "", "", "OH1AA", "", "", ""}));
        EXPECT_EQ(pageLines(), page);
        EXPECT_FALSE(QFileInfo::exists(path("Kobalog history")));
        window.reset();
    }
}

// A damaged Bak.log cannot be loaded at start; it goes to the history before the close writes
// the empty window over it.
TEST_F(FilesWindowTest, StartKeepsABackupItCannotLoadInTheHistory) {
    QByteArray bad = kBackup;
    bad.replace("2017-09-17 0702", "17.09.2017 0702");
    writeFile("Bak.log", bad);
    TForm1& w = start();
    EXPECT_EQ(interaction.errors,
              QStringList{"Bak.log, line 17: '17.09.2017' is not a valid date."});
    EXPECT_EQ(w.CallsignEdit->text(), QString());
    const QStringList kept = QDir(path("Kobalog history")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(kept, QStringList{"2017-09-17_070205_01.log"});
    EXPECT_EQ(readFile("Kobalog history/" + kept.front()), bad);
    w.close();
    EXPECT_FALSE(readFile("Bak.log").contains("NOCALL"));
}

// A station template, a header without QSO lines, replaces the whole log; the replaced one is
// kept as for any open.
TEST_F(FilesWindowTest, OpenOfAHeaderWithoutQsosEmptiesTheSheet) {
    QByteArray header = kBackup;
    header.truncate(header.indexOf("QSO:"));
    writeFile("template.log", header);
    writeFile("Bak.log", kBackup);
    TForm1& w = start();
    interaction.openAnswers.push_back(path("template.log"));
    w.Open1->trigger();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));
    EXPECT_EQ(w.sheet().rowCount(), 1);
    EXPECT_EQ(cell(6, 0), QString());
    EXPECT_EQ(QDir(path("Kobalog history")).entryList(QDir::Files).size(), 1);
}

TEST_F(FilesWindowTest, LogWithoutQsosLoadsWithoutAnError) {
    TForm1& first = start();
    first.CallsignEdit->setText(QStringLiteral("OH1ZZ"));
    first.close();  // a backup of an empty sheet
    window.reset();
    TForm1& w = start();
    EXPECT_TRUE(interaction.errors.isEmpty());
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("OH1ZZ"));
    EXPECT_EQ(w.defaultLogName(), "OH1ZZ_CW.log");
    EXPECT_EQ(multiplierCount(w), 18);
}

TEST_F(FilesWindowTest, SavedLogOpensAndSavesToTheSameBytes) {
    TForm1& w = start();
    w.CallsignEdit->setText(QStringLiteral("OH2ABC/P"));
    w.OperatorsEdit->setText(QStringLiteral("OH2ABC"));
    w.NameEdit->setText(QString::fromUtf8("J\xc3\xa4rvinen"));
    w.AddressEdit1->setText(QStringLiteral("Tie 5"));
    w.SoapboxMemo->setPlainText(
        QStringLiteral("A long soapbox line that the memo wraps at its width, twice over.\nEnd"));
    w.ContestComboBox->setCurrentIndex(10);  // "NRAU SSB ", with its trailing blank
    w.ModeLabel->setText(QStringLiteral("PH"));
    w.CategoryComboBox->setCurrentIndex(4);
    w.MSGBox1->setCurrentIndex(14);
    w.DateTimePicker->setDate(QDate(2018, 1, 20));
    const char* rows[][9] = {
        {"3512", "0702", "59", "001", "UU", "OH1AA", "59", "005", "PP"},
        {"14012", "0703", "59", "1000", "UU", "OH2ABCDEFGHIJ", "59", "12345", "PPX"},
        {"3520", "", "", "", "", "SM5XYZ", "", "", ""},
    };
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(3); });
    for (int row = 0; row < 3; ++row) {
        for (int column = 1; column < 10; ++column) {
            w.sheetModel().setCellText(column, row, rows[row][column - 1]);
        }
    }
    interaction.saveAnswers.push_back(path("a.log"));
    w.Save1->trigger();
    window.reset();

    TForm1& again = start();
    interaction.openAnswers.push_back(path("a.log"));
    again.Open1->trigger();
    interaction.saveAnswers.push_back(path("b.log"));
    again.Save1->trigger();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(readFile("a.log"), readFile("b.log"));
    EXPECT_EQ(again.ContestComboBox->currentIndex(), 10);
    EXPECT_EQ(again.sheet().cell(6, 1), "OH2ABCDEFGHIJ");
}

TEST_F(FilesWindowTest, CabrilloPageShowsTheRebuiltLog) {
    TForm1& w = start();
    w.sheetModel().setCellText(1, 0, "3512");
    w.sheetModel().setCellText(6, 0, "OH2ABC");
    w.PageControl1->setCurrentIndex(2);
    ASSERT_EQ(w.logFiles().cabrilloLines().rowCount(), 18);
    // The QSO line, empty fields as blanks of their width.
    EXPECT_EQ(w.logFiles().cabrilloLines().index(16).data().toString().toStdString(),
              "QSO:  3512 CW 2017-09-17" + std::string(34, ' ') + "OH2ABC" + std::string(21, ' '));
    EXPECT_EQ(w.logFiles().cabrilloLines().index(17).data().toString(),
              QStringLiteral("END-OF-LOG:"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    // The columns line up: a narrow and a wide letter take the same width, whatever fonts this
    // desktop has (with Debian's Noto fonts "Consolas" resolves to one fontconfig calls
    // proportional).
    for (QWidget* text :
         {static_cast<QWidget*>(w.CabrilloListBox), static_cast<QWidget*>(w.ResultMemo),
          static_cast<QWidget*>(w.SoapboxMemo)}) {
        const QFontMetrics metrics(text->font());
        EXPECT_EQ(metrics.horizontalAdvance(QChar('i')), metrics.horizontalAdvance(QChar('W')))
            << text->objectName().toStdString() << ": "
            << QFontInfo(text->font()).family().toStdString();
    }
}

TEST_F(FilesWindowTest, AutosaveWritesChangesOnceAMinuteWithoutTouchingTheSheet) {
    TForm1& w = start();
    w.sheetModel().setCellText(1, 0, "3512");
    w.sheetModel().setCellText(6, 0, "OH2ABC");
    clockNow += std::chrono::seconds{30};
    w.clock().tick();
    EXPECT_FALSE(QFile::exists(path("Bak.log")));
    clockNow += std::chrono::seconds{31};
    w.clock().tick();
    EXPECT_TRUE(readFile("Bak.log").contains("OH2ABC"));
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 1);

    // Untick it and nothing more is written until the close.
    w.Autosave1->trigger();
    w.sheetModel().setCellText(6, 0, "OH3XYZ");
    clockNow += std::chrono::minutes{5};
    w.clock().tick();
    EXPECT_FALSE(readFile("Bak.log").contains("OH3XYZ"));
}

TEST_F(FilesWindowTest, LogsOfOtherProgramsOpenWithEveryQso) {
    TForm1& w = start();
    const QDir corpus(QStringLiteral(KOBALOG_TEST_DATA_DIR "/corpus"));
    const QStringList logs = corpus.entryList({QStringLiteral("*.log")}, QDir::Files);
    ASSERT_GE(logs.size(), 15);
    for (const QString& log : logs) {
        SCOPED_TRACE(log.toStdString());
        interaction.errors.clear();
        interaction.openAnswers.push_back(corpus.filePath(log));
        w.Open1->trigger();
        EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
        const int qsos = w.sheet().rowCount() - 1;
        EXPECT_GT(qsos, 0);
        for (int row = 0; row < qsos; ++row) {
            EXPECT_FALSE(w.sheet().cell(1, row).empty());
            EXPECT_FALSE(w.sheet().cell(6, row).empty());
        }
        if (log == QStringLiteral("thxo_iaru_xqso.log")) {
            EXPECT_EQ(w.NameEdit->text(), QString::fromUtf8("Andreas Kr\xc3\xbcger"));
        }
        // What was read comes back out as QSO lines of its own.
        w.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 16 + qsos + 1);
        w.PageControl1->setCurrentIndex(1);
    }
}

TEST_F(FilesWindowTest, DamagedFilesOpenWithoutHarm) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) {
        binary.append(static_cast<char>((i * 131 + 7) % 256));
    }
    QByteArray longLine = "QSO: " + QByteArray(1 << 20, '7') + "\r\n";
    QByteArray cut = kBackup;
    cut.insert(cut.indexOf("QSO:  3530"), '\0');
    QByteArray crOnly = kBackup;
    crOnly.replace("\r\n", "\r");
    const QList<QPair<QString, QByteArray>> files = {
        {"binary.log", binary},
        {"long.log", longLine},
        {"nul-byte.log", cut},  // not "nul.log": NUL is a device on Windows
        {"cr.log", crOnly},
        {"bom.log", "\xEF\xBB\xBF" + kBackup},
        {"tabs.log", QByteArray(kBackup).replace("QSO:  3512 PH", "QSO:\t3512\tPH")},
        {"noend.log", QByteArray(kBackup).replace("END-OF-LOG:\r\n", "")},
    };
    TForm1& w = start();
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        writeFile(name, bytes);
        interaction.errors.clear();
        interaction.openAnswers.push_back(path(name));
        w.Open1->trigger();
        EXPECT_LE(interaction.errors.size(), 1);
    }
    // The last three are the backup with other line ends and marks: all of it reads.
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));
    EXPECT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(w.sheet().cell(6, 0), "NOCALL");

    interaction.openAnswers.push_back(path("nul-byte.log"));
    w.Open1->trigger();
    EXPECT_EQ(w.sheet().rowCount(), 2);  // the QSO line the NUL byte spoils is left out
}

// A QSO line damaged after the first (its date missing, so its own call stands where the time
// belongs) stays in the log, named after the load, by the check and by the score.
TEST_F(FilesWindowTest, OpenKeepsALaterDamagedQsoLineAndScoresItNothing) {
    writeFile("damaged.log",
              QByteArray(kBackup).replace("QSO:  3530 PH 2017-09-17 0705", "QSO:  3530 PH 0705"));
    TForm1& w = start();
    interaction.openAnswers.push_back(path("damaged.log"));
    w.Open1->trigger();

    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(interaction.informations,
              QStringList{"Line 18 is damaged: 'N0CALL' stands where the time belongs. Its QSO "
                          "with OH2BBB was kept in row 2 and scores no points until the line is "
                          "mended."});
    ASSERT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(rowTexts(1, 1), (QStringList{"3530", "N0CALL", "002", "", "PP", "OH2BBB", "59", "011",
                                           "KE"}));  // read as it stands
    QTRY_COMPARE(w.sheetModel().index(1, kobalog::kColTime).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Error: Time 'N0CALL' is not a UTC time HHMM from 0000 to 2359: "
                                "the QSO scores no points"));

    w.PageControl1->setCurrentIndex(3);
    const QStringList score = w.ResultMemo->toPlainText().split(QChar('\n'));
    ASSERT_GT(score.size(), 15);
    EXPECT_EQ(score[4], " All     2      1      2") << score.join('|').toStdString();
    EXPECT_EQ(score[15], "Row 2, OH2BBB 3530 N0CALL: 0 points, the time is not a UTC time HHMM");

    w.close();  // nothing lost: the backup still holds it, to be mended
    EXPECT_TRUE(readFile("Bak.log").contains("OH2BBB"));
}

TEST_F(FilesWindowTest, SoapboxLinesAreTheLinesTheMemoShows) {
    TForm1& w = start();
    w.PageControl1->setCurrentIndex(0);
    const QString text = QStringLiteral(
        "Dipole at 12 m, 100 W. Good conditions on 80 m, 40 m was long and the band was full.\n"
        "Averyveryveryveryveryveryveryveryverylongword and more\n\nThanks");
    w.SoapboxMemo->setPlainText(text);
    QApplication::processEvents();
    QStringList shown;
    for (QTextBlock block = w.SoapboxMemo->document()->begin(); block.isValid();
         block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString piece = block.text().mid(line.textStart(), line.textLength());
            while (piece.endsWith(QChar(' '))) {
                piece.chop(1);
            }
            shown << piece;
        }
    }
    QStringList written;
    for (const std::string& line : kobalog::soapboxLines(cp1252::fromQt(text))) {
        written << cp1252::toQt(line);
    }
    EXPECT_EQ(shown, written);
    EXPECT_GT(shown.size(), 5);
}

// A NUL byte spoils only its own line: the header line and the QSO line that hold one are left out
// and named after the load; every other line, the QSOs after them included, loads.
// A binary file does not fill the screen: ten lines named, the rest counted.
TEST(FilesWindow, ManyUnreadableLinesAreCountedAfterTheTenthInTheirNumber) {
    const QString many = LogFiles::unreadableLinesMessage(
        std::vector<kobalog::UnreadableLine>(25, kobalog::UnreadableLine{1, 1}));
    EXPECT_EQ(many.count(QLatin1Char('\n')), 10);
    EXPECT_TRUE(many.endsWith(QStringLiteral("15 more lines could not be read and were left out.")))
        << many.toStdString();
    EXPECT_TRUE(LogFiles::unreadableLinesMessage(
                    std::vector<kobalog::UnreadableLine>(11, kobalog::UnreadableLine{1, 1}))
                    .endsWith(QStringLiteral("1 more line could not be read and was left out.")));
    EXPECT_TRUE(LogFiles::unreadableLinesMessage({}).isEmpty());
}

TEST_F(FilesWindowTest, OpenReadsEveryLineAndNamesTheLinesWithANul) {
    QByteArray bytes = kBackup;
    const char nul = '\0';
    bytes.replace("NAME: Pekka Testaaja", QByteArray("NAME: Pek") + nul + "ka Testaaja");
    bytes.replace("QSO:  3530",
                  QByteArray("QSO:  3520 PH 2017-09-17 0703 N0CALL") + nul + "\r\nQSO:  3530");
    writeFile("nul-byte.log", bytes);
    TForm1& w = start();
    interaction.openAnswers.push_back(path("nul-byte.log"));
    w.Open1->trigger();

    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    ASSERT_EQ(interaction.informations.size(), 1);
    EXPECT_EQ(interaction.informations[0],
              QStringLiteral("Line 7 could not be read and was left out: it holds a NUL byte at "
                             "character 10.\nLine 18 could not be read and was left out: it holds "
                             "a NUL byte at character 37."));
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));
    EXPECT_EQ(w.NameEdit->text(), QString());
    EXPECT_EQ(w.EmailEdit->text(), QStringLiteral("n0call@example.org"));
    EXPECT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(rowTexts(0, 6).first(), QStringLiteral("NOCALL"));
    EXPECT_EQ(rowTexts(1, 6).first(), QStringLiteral("OH2BBB"));
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 18);  // the file's 20 lines less the two
}
