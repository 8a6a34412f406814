/*
 * Fills the log through the sheet, the menu commands or a file, then reads the score back as plain
 * text from ResultMemo. Bringing page 3 of PageControl1 to the front shows the report, and changes
 * made while it is in front have to reach it too. Input files and dialog answers are put in place
 * before the step that uses them. The report is compared as text, so a change to its wording or
 * spacing breaks these tests.
 */
#include <QAction>
#include <algorithm>

#include "WindowFixture.h"
#include "checking/CountryFileLoader.h"

using ScoreWindowTest = WindowTest;

TEST_F(ScoreWindowTest, ScorePageShowsTheReportAndKeepsItOnABadFrequency) {
    TForm1& w = start();
    w.MSGBox1->setCurrentIndex(3);
    const char* rows[][3] = {
        {"3510", "OH2BA", "KE"}, {"3520", "OH2BB", "PP"}, {"7010", "OH2BC", "LA"}};
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(3); });
    for (int row = 0; row < 3; ++row) {
        w.sheetModel().setCellText(1, row, rows[row][0]);
        w.sheetModel().setCellText(6, row, rows[row][1]);
        w.sheetModel().setCellText(9, row, rows[row][2]);
    }
    w.PageControl1->setCurrentIndex(3);
    const QString report = w.ResultMemo->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Band  QSO   Mults  Points\n")))
        << report.toStdString();
    // Three QSOs give 6 points, 2 each, and the total is multipliers times points: 2 * 6 = 12.
    EXPECT_TRUE(report.contains(QStringLiteral("\n All     3      2      6\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Total: 12")));

    // The edit is made with another page in front, so the bad frequency is met on the return to
    // the report.
    w.PageControl1->setCurrentIndex(1);
    w.sheetModel().setCellText(1, 1, "3.5");
    w.PageControl1->setCurrentIndex(3);
    // Frequencies are whole kHz, so "3.5" is refused with exactly one error, and the report keeps
    // its last good text, not a partial count.
    EXPECT_EQ(interaction.errors, QStringList{"'3.5' is not a valid integer value."});
    EXPECT_EQ(w.ResultMemo->toPlainText(), report);
}

// With the "Score" page in front, whatever changes the log changes the report shown.
TEST_F(ScoreWindowTest, ScorePageFollowsUndoNewImportAndOpen) {
    writeFile(
        "two.log",
        "START-OF-LOG: 3.0\r\nCALLSIGN: OH2XYZ\r\n"
        "QSO:  3512 CW 2017-09-17 0702 OH2XYZ        599  001   PP OH1AA         599  005   UU\r\n"
        "QSO:  3520 CW 2017-09-17 0712 OH2XYZ        599  002   PP OH2BB         599  006   KE\r\n"
        "END-OF-LOG:\r\n");
    writeFile("one.adi",
              "<eoh>\n<CALL:5>OH3CC<QSO_DATE:8>20170917<TIME_ON:4>0720<FREQ:5>3.530"
              "<MODE:2>CW<eor>\n");
    TForm1& w = start();
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(2); });
    for (int row = 0; row < 2; ++row) {
        w.sheetModel().setCellText(kobalog::kColFrequency, row, "3510");
        w.sheetModel().setCellText(kobalog::kColWorkedCall, row, row == 0 ? "OH2BA" : "OH2BB");
    }
    // Gives the QSO count of the " All" line: " All     3      2      6" simplifies to "All 3 2
    // 6", whose field 1 is 3. Pending events run first, so an update still queued is seen. A
    // report without that line gives -1, which keeps it apart from a log of 0 QSOs.
    const auto qsos = [&] {
        QApplication::processEvents();
        const QStringList lines = w.ResultMemo->toPlainText().split(QChar('\n'));
        const auto all = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QStringLiteral(" All"));
        });
        return all == lines.end() ? -1 : all->simplified().section(QChar(' '), 1, 1).toInt();
    };
    w.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(qsos(), 2);

    // Undo takes back only the last cell typed; row 2 keeps its frequency but has no call, so it
    // no longer counts.
    w.findChild<QAction*>(QStringLiteral("Undo1"))->trigger();  // the second call
    EXPECT_EQ(qsos(), 1);
    w.mnNew->trigger();
    EXPECT_EQ(qsos(), 0);
    interaction.adifOpenAnswers.push_back(path("one.adi"));
    w.ImportAdif1->trigger();
    EXPECT_EQ(qsos(), 1);
    interaction.openAnswers.push_back(path("two.log"));
    w.Open1->trigger();
    // Two, not three: the opened log replaces the imported QSO.
    EXPECT_EQ(qsos(), 2);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
}

// An NRAU-Baltic log of 2022 as "Open..." reads it: the report names each QSO that scores 0 and
// the rules it assumes, after the described lines.
TEST_F(ScoreWindowTest, ReportListsTheQsosThatScoreNothing) {
    qputenv("KOBALOG_COUNTRY_FILE", KOBALOG_TEST_DATA_DIR "/cty_small.dat");
    auto qso = [](const char* kHz, const char* time, const char* serial, const char* call,
                  const char* region) {
        return QByteArray("QSO: ") + QByteArray(kHz).rightJustified(5, ' ') + " CW 2022-01-09 " +
               time + " OH6XX        599   " + serial + "   UU " +
               QByteArray(call).leftJustified(13, ' ') + "599   005   " + region + "\r\n";
    };
    // Written before start(), which loads Bak.log without any command.
    writeFile("Bak.log", "START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n" +
                             qso("3525", "0905", "001", "OH1AA", "UU") +
                             qso("3530", "0910", "002", "OH1AA", "UU") +
                             qso("3535", "0915", "003", "DL1ABC", "HM") +
                             qso("7065", "0920", "004", "SM5ABC", "VN") +
                             qso("7020", "0925", "005", "SM5ABC", "VN") + "END-OF-LOG:\r\n");
    TForm1& w = start();
    // The countries arrive after start() returns; row 3 can be judged by its country only once
    // they are there.
    QTRY_VERIFY(w.countryFiles().countries() != nullptr);
    w.MSGBox1->setCurrentIndex(14);  // "UU": the own region counts in NRAU-Baltic
    w.PageControl1->setCurrentIndex(3);
    const QStringList lines = w.ResultMemo->toPlainText().split(QChar('\n'));
    // Guards the fixed indexes below, which would run past the end of a shorter report.
    ASSERT_GT(lines.size(), 15);
    // Only rows 1 and 5 score, 2 points each, with UU and VN as multipliers: 2 * 4 = 8. Row 5 is
    // no dupe of row 4, the same call on the same band, because row 4 lies outside the segments.
    EXPECT_EQ(lines[4], " All     5      2      4") << lines.join('|').toStdString();
    EXPECT_EQ(lines[6], "Total: 8");
    EXPECT_EQ(lines[10], "VN ");
    EXPECT_EQ(lines[13], "UU ");
    EXPECT_EQ(
        lines.mid(15),
        (QStringList{"Row 2, OH1AA 3530 0910: 0 points, dupe on this band (first in row 1)",
                     "Row 3, DL1ABC 3535 0915: 0 points, the station is outside the NRAU countries",
                     "Row 4, SM5ABC 7065 0920: 0 points, outside the contest's segments 3510-3560 "
                     "and 7010-7060 kHz",
                     "Rules: NRAU-Baltic (github.com/ly1bwb/nrau-baltic) of 2022, hours "
                     "0900-1100 UTC"}));
    // The variable belongs to the whole process and would outlast this test.
    qputenv("KOBALOG_COUNTRY_FILE", "");
}
