/*
 * Runs the contest check inside the window and reads its findings back as a screen reader would,
 * through the accessible description of a cell. Each test writes a Bak.log, starts the window,
 * gives the country file time to load and flushes the check before it looks at the marks. The
 * fixture points an environment variable at the test data, and a test that wants another file
 * changes it before start().
 */
#include <QAccessible>

#include "WindowFixture.h"
#include "checking/CountryFileLoader.h"
#include "checking/LogCheckPanel.h"
#include "checking/LogCheckUpdater.h"

namespace {

// The window with the small country file of the tests in place of the installed one.
class ContestCheckWindowTest : public WindowTest {
protected:
    // The path is set after the base fixture's own set-up, so that it is the one in force when a
    // test calls start().
    void SetUp() override {
        WindowTest::SetUp();
        qputenv("KOBALOG_COUNTRY_FILE", KOBALOG_TEST_DATA_DIR "/cty_small.dat");
    }
    void TearDown() override {
        qputenv("KOBALOG_COUNTRY_FILE", "");
        WindowTest::TearDown();
    }

    // What a screen reader hears for a cell of the log sheet.
    QString spokenDescription(int column, int row) const {
        // Arguments come column first, as in the sheet's setCell, while cellAt takes the row
        // first. Rows count from 0, so row 0 is the QSO that messages call #1.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->SG1);
        QAccessibleInterface* cellInterface = table->tableInterface()->cellAt(row, column);
        return cellInterface ? cellInterface->text(QAccessible::Description) : QString();
    }
};

TEST_F(ContestCheckWindowTest, NrauLogMarksTheForeignCallTheLateQsoAndTheMistypedPrefix) {
    writeFile("Bak.log", QByteArray("START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n"
                                    "QSO:  3525 CW 2017-01-08 0630 OH6XX        599   001   PP "
                                    "OH1AA        599   005   UU\r\n"
                                    "QSO:  3530 CW 2017-01-08 0632 OH6XX        599   002   PP "
                                    "DL1ABC       599   012   HM\r\n"
                                    "QSO:  3540 CW 2017-01-08 0845 OH6XX        599   003   PP "
                                    "SM5ABC       599   031   VN\r\n"
                                    "QSO:  7020 CW 2017-01-08 0700 OH6XX        599   004   PP "
                                    "0H2ABC       599   007   UU\r\nEND-OF-LOG:\r\n"));
    TForm1& form = start();
    // Loading goes on after start() returns, so events run until the countries are there; a check
    // flushed earlier would know no prefixes.
    QTRY_VERIFY(form.countryFiles().countries() != nullptr);
    form.checkUpdater().flush();

    const QString foreign =
        "Warning: DL1ABC is in Germany: QSOs outside the NRAU countries score 0";
    EXPECT_EQ(spokenDescription(kobalog::kColWorkedCall, 1), foreign);
    EXPECT_EQ(form.sheetModel().index(1, kobalog::kColWorkedCall).data(Qt::ToolTipRole), foreign);
    EXPECT_TRUE(spokenDescription(kobalog::kColRcvdRegion, 1).isEmpty());

    // From 0630 to 0845 is 2 hours 15 minutes, past the 2 hours counted from the first QSO.
    EXPECT_EQ(
        spokenDescription(kobalog::kColTime, 2),
        "Warning: Time 0845 is more than 2 hours after the first QSO at 0630 (#1 OH1AA 0630): "
        "outside the contest's 2 hours, the QSO scores nothing");
    EXPECT_TRUE(spokenDescription(kobalog::kColWorkedCall, 2).isEmpty());  // VN is Swedish

    EXPECT_EQ(spokenDescription(kobalog::kColWorkedCall, 3),
              "Error: 0H2ABC: no country has the prefix 0H (a zero for the letter O?)");
    // The time of row 3 steps back from row 2; that is the only other finding.
    EXPECT_EQ(form.logCheckPanel().statusPanel()->text(), "1 error, 3 warnings");

    // Mending the prefix takes its mark away at once.
    form.setCurrentCell(kobalog::kColWorkedCall, 3);
    writeSheet(form, [&](kobalog::LogSheet& sheet) {
        sheet.setCell(kobalog::kColWorkedCall, 3, "OH2ABC");
    });
    // No flush comes before this: the mark has to be gone as soon as the sheet is written.
    EXPECT_TRUE(spokenDescription(kobalog::kColWorkedCall, 3).isEmpty());
}

TEST_F(ContestCheckWindowTest, WithoutTheCountryFileTheRestOfTheCheckGoesOn) {
    qputenv("KOBALOG_COUNTRY_FILE", KOBALOG_TEST_DATA_DIR "/no-such-cty.dat");
    writeFile("Bak.log", QByteArray("START-OF-LOG: 3.0\r\nCONTEST: NRAU CW\r\nCALLSIGN: OH6XX\r\n"
                                    "QSO:  3525 CW 2017-01-08 0630 OH6XX        599   001   PP "
                                    "0H2ABC       599   005   UU\r\n"
                                    "QSO:  3525 CW 2017-01-08 0640 OH6XX        599   002   PP "
                                    "0H2ABC       599   006   UU\r\nEND-OF-LOG:\r\n"));
    TForm1& form = start();
    // There is no loaded state to wait for here, so a fixed time lets the attempt fail before the
    // check runs.
    QTest::qWait(100);
    form.checkUpdater().flush();
    EXPECT_EQ(form.countryFiles().countries(), nullptr);
    EXPECT_EQ(spokenDescription(kobalog::kColWorkedCall, 1),
              "Error: Dupe: 0H2ABC already worked on 80 m in this part (#1 0H2ABC 0630)");
    // Only the dupe counts: without countries the prefix 0H of both rows passes unremarked.
    EXPECT_EQ(form.logCheckPanel().statusPanel()->text(), "1 error, 0 warnings");
}

}  // namespace
