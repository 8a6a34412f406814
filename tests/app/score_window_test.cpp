#include "WindowFixture.h"

using ScoreWindowTest = WindowTest;

TEST_F(ScoreWindowTest, ScorePageShowsTheReportAndKeepsItOnABadFrequency) {
    TForm1& w = start();
    w.BuildMultTable();  // the Finnish table, as after a load
    w.MSGBox1->setCurrentIndex(3);
    const char* rows[][2] = {{"3510", "KE"}, {"3520", "PP"}, {"7010", "LA"}};
    w.sheet().setRowCount(3);
    for (int row = 0; row < 3; ++row) {
        w.sheetModel().setCellText(1, row, rows[row][0]);
        w.sheetModel().setCellText(6, row, "OH2BB");
        w.sheetModel().setCellText(9, row, rows[row][1]);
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
