#include "checking/CountryFileLoader.h"
#include "WindowFixture.h"

using ScoreWindowTest = WindowTest;

TEST_F(ScoreWindowTest, ScorePageShowsTheReportAndKeepsItOnABadFrequency) {
    TForm1& w = start();
    w.BuildMultTable();  // the Finnish table, as after a load
    w.MSGBox1->setCurrentIndex(3);
    const char* rows[][3] = {
        {"3510", "OH2BA", "KE"}, {"3520", "OH2BB", "PP"}, {"7010", "OH2BC", "LA"}};
    w.sheet().setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        w.sheetModel().setCellText(1, row, rows[row][0]);
        w.sheetModel().setCellText(6, row, rows[row][1]);
        w.sheetModel().setCellText(9, row, rows[row][2]);
    }
    w.PageControl1->setCurrentIndex(3);
    const QString report = w.ResultMemo->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Band  QSO   Mults  Points\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\n All     3      2      6\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Total: 12")));

    w.PageControl1->setCurrentIndex(1);
    w.sheetModel().setCellText(1, 1, "3.5");
    w.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(interaction.errors, QStringList{"'3.5' is not a valid integer value."});
    EXPECT_EQ(w.ResultMemo->toPlainText(), report);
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
    writeFile("Bak.log", "START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n" +
                             qso("3525", "0905", "001", "OH1AA", "UU") +
                             qso("3530", "0910", "002", "OH1AA", "UU") +
                             qso("3535", "0915", "003", "DL1ABC", "HM") +
                             qso("7065", "0920", "004", "SM5ABC", "VN") +
                             qso("7020", "0925", "005", "SM5ABC", "VN") + "END-OF-LOG:\r\n");
    TForm1& w = start();
    QTRY_VERIFY(w.countryFiles().countries() != nullptr);
    w.MSGBox1->setCurrentIndex(14);  // "UU": the own region counts in NRAU-Baltic
    w.PageControl1->setCurrentIndex(3);
    const QStringList lines = w.ResultMemo->toPlainText().split(QChar('\n'));
    ASSERT_GT(lines.size(), 15);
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
    qputenv("KOBALOG_COUNTRY_FILE", "");
}
