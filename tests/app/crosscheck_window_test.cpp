/*
 * Takes a cross-check of contest logs through the window, from a folder on disk to saved results.
 * Two logs and a file of another kind are written, the folder is picked in a real dialog, and the
 * results window is then searched for its parts by object name. The same results are read as a
 * summary, a table and one entrant's report before they are saved, first into the refused folder
 * of the logs and then into one of their own.
 */
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "WindowFixture.h"
#include "checking/CrossCheckCommand.h"

namespace {

// Logs built here share the contest and category headers, so their entrants land in one table and
// one results file. A QSO is passed without its tag and line end.
QByteArray nrauLog(const char* call, const QList<QByteArray>& qsos) {
    QByteArray text = QByteArray("START-OF-LOG: 3.0\r\nCONTEST: NRAU-BALTIC-CW\r\nCALLSIGN: ") +
                      call + "\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-POWER: LOW\r\n";
    for (const QByteArray& qso : qsos) {
        text += "QSO: " + qso + "\r\n";
    }
    return text + "END-OF-LOG:\r\n";
}

}  // namespace

using CrossCheckWindowTest = WindowTest;

// A small contest cross-checked from the File menu: the table by checked score, an entrant's
// report opened with Enter, a damaged file listed, the results saved elsewhere.
TEST_F(CrossCheckWindowTest, ChecksAFolderAndOpensAnEntrantsReport) {
    QDir(folder.path()).mkdir(QStringLiteral("received"));
    // The two stations log their contact on 3515 and 3516 kHz at the same minute, and the check
    // still pairs them.
    writeFile("received/OH1AA.log",
              nrauLog("OH1AA", {"3515 CW 2022-01-09 0905 OH1AA 599 001 UU SM5BB 599 002 SO",
                                "3520 CW 2022-01-09 0910 OH1AA 599 002 UU LA1CC 599 001 OS"}));
    writeFile("received/SM5BB.log",
              nrauLog("SM5BB", {"3516 CW 2022-01-09 0905 SM5BB 599 001 SO OH1AA 599 001 UU"}));
    // The length is given because the bytes end in two zeros, at which a plain C string would be
    // cut.
    writeFile("received/damaged.log", QByteArray("\x89PNG\r\n\x1A\n\0\0", 10));
    TForm1& w = start();

    const QList<QAction*> fileMenu = w.File1->actions();
    QAction* command = nullptr;
    for (QAction* action : fileMenu) {
        if (action->text() == QStringLiteral("Cross-check logs...")) {
            command = action;
        }
    }
    ASSERT_NE(command, nullptr);
    answerDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        dialog.setDirectory(path("received"));
        static_cast<QDialog&>(dialog).accept();
    });
    command->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    auto* results = w.findChild<CrossCheckResults*>();
    ASSERT_NE(results, nullptr);
    // Of the three logged QSOs just one is confirmed, and 1 / 3 is 33.3 %.
    EXPECT_EQ(results->findChild<QLabel*>(QStringLiteral("crossCheckSummary"))->text(),
              QStringLiteral("3 files received, 2 logs checked, 3 QSOs, 33.3 % confirmed."));
    EXPECT_TRUE(results->findChild<QLabel*>(QStringLiteral("crossCheckNotChecked"))
                    ->text()
                    .contains(QStringLiteral("damaged.log: not a Cabrillo log")));
    auto* table = results->findChild<QTableWidget*>(QStringLiteral("crossCheckTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    // SM5BB's QSO is confirmed; OH1AA copied SM5BB's number wrong and LA1CC sent no log.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("SM5BB"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("OH1AA"));
    // The score is points times multipliers: 4 x 2 claimed falls to 1 x 1 checked.
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("8"));  // claimed: 4 points, 2 mults
    EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("1"));  // checked: 1 point, 1 mult

    // Down to OH1AA, Enter: the report.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);
    QApplication::processEvents();
    auto* report = results->findChild<QDialog*>(QStringLiteral("crossCheckReport"));
    ASSERT_NE(report, nullptr);
    const QString text = report->findChild<QPlainTextEdit*>()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cross-check report for OH1AA")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("1 point: received exchange copied wrong: number 002, sent 001")))
        << text.toStdString();

    // The results are never written into the folder of the logs.
    results->saveResultsIn(path("received"));
    // The refusal shows as one error and an unchanged count of 3 files in the folder.
    EXPECT_EQ(interaction.errors.size(), 1);
    EXPECT_EQ(QDir(path("received")).entryList(QDir::Files).size(), 3);
    QDir(folder.path()).mkdir(QStringLiteral("results"));
    results->saveResultsIn(path("results"));
    // The file names carry the mode and the category headers of the logs.
    EXPECT_TRUE(QFile::exists(path("results/reports/OH1AA_CW.txt")));
    EXPECT_TRUE(QFile::exists(path("results/results_CW_SINGLE-OP_LOW.html")));
}
