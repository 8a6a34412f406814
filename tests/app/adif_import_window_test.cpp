/*
 * Tests the ADIF import from the menu to the sheet, the station fields, the Cabrillo text and the
 * history, plus the file dialog by itself. Most tests put a phone log in place as Bak.log, which
 * the window loads at its start, so that a replaced or an untouched log can be told by its calls
 * and dates. They write an ADIF file into the same folder, queue its path in the fake interaction,
 * trigger the import and compare what the window shows. The errors are checked after every import,
 * as the fake records them without stopping the test.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>

#include "WindowFixture.h"

namespace {

// Two phone QSOs of 2017, unlike the imported records in calls, year and mostly in mode. The
// contest name ends in a space, and the tests expect "NRAU SSB " with that space in the combo box.
const QByteArray kBackup =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: NRAU SSB \r\n"
    "CALLSIGN: N0CALL\r\n"
    "OPERATORS:N0CALL\r\n"
    "QSO:  3612 PH 2017-09-17 0702 N0CALL        59   001   PP OH2ABC        59   005   UU\r\n"
    "QSO:  7060 PH 2017-09-17 0705 N0CALL        59   002   PP SM5ABC        59   011   VN\r\n"
    "END-OF-LOG:\r\n";

// Builds one record; an empty argument leaves its field out, which is how a test gets a record
// without a call or a contest. The received exchange is the same in every record, serial 005 and
// region UU. The station's call OH9XX differs from the N0CALL of the backup log, so a test can see
// which of them the window keeps.
QByteArray adifRecord(const char* call, const char* date, const char* time, const char* freq,
                      const char* mode, const char* contest) {
    QByteArray record;
    const auto field = [&](const char* name, const char* value) {
        // ADIF puts the length of the value into the tag: field("call", "OH2A") writes
        // "<call:4>OH2A ".
        if (*value != '\0') {
            record += QByteArray("<") + name + ":" + QByteArray::number(qstrlen(value)) + ">" +
                      value + " ";
        }
    };
    field("call", call);
    field("qso_date", date);
    field("time_on", time);
    field("freq", freq);
    field("mode", mode);
    field("contest_id", contest);
    field("srx_string", "005 UU");
    field("station_callsign", "OH9XX");
    return record + "<eor>\n";
}

// Gives the first action whose text matches exactly, or nullptr, so a changed menu text shows up
// as a missing action.
QAction* menuAction(QWidget& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

TEST(AdifImportDialog, OpensAnExistingAdiOrAdifFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("logbook.adif"));
    // The dialog accepts existing files only, so an empty one is created first.
    QFile(file).open(QIODevice::WriteOnly);
    DialogInteraction dialogs;
    // Set up before the dialog opens, as chooseAdifFileToOpen does not return until the dialog is
    // closed.
    answerDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_TRUE(dialog.nameFilters().constFirst().contains(QStringLiteral("*.adif")));
        dialog.selectFile(file);
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(dialogs.chooseAdifFileToOpen(nullptr, file), file);
}

using AdifImportWindowTest = WindowTest;

// A year's logbook with two NRAU contests inside, imported through the menu.
TEST_F(AdifImportWindowTest, TakesTheContestChosenOntoTheSheetAsOneUndoStep) {
    writeFile("Bak.log", kBackup);
    QByteArray logbook = "Logbook export\n<adif_ver:5>3.1.4\n<eoh>\n";
    // Five records: one without a contest, two CW QSOs with the later one first, one SSB QSO, and
    // a CW record without a call. Only the two complete CW QSOs should reach the sheet.
    logbook += adifRecord("DL1ABC", "20260105", "1200", "14.074", "FT8", "");
    logbook += adifRecord("OH2B", "20260111", "0710", "7.020", "CW", "NRAU-BALTIC-CW");
    logbook += adifRecord("OH2A", "20260111", "0640", "3.520", "CW", "NRAU-BALTIC-CW");
    logbook += adifRecord("OH2C", "20260111", "0905", "3.610", "SSB", "NRAU-BALTIC-SSB");
    logbook += adifRecord("", "20260111", "0720", "3.530", "CW", "NRAU-BALTIC-CW");
    writeFile("year.adi", logbook);
    TForm1& w = start();

    // "Import ADIF..." follows "Open..." in the File menu.
    const QList<QAction*> fileMenu = w.File1->actions();
    const qsizetype open = fileMenu.indexOf(w.Open1);
    ASSERT_GE(open, 0);
    // Checked before the next action is read, as indexOf gives -1 for a missing one and "Open..."
    // could be the last entry.
    ASSERT_LT(open + 1, fileMenu.size());
    EXPECT_EQ(fileMenu[open + 1]->text(), QStringLiteral("Import ADIF..."));

    // Both answers must be queued before trigger(), which runs the whole import. Index 0 picks the
    // first contest of the list, NRAU CW.
    interaction.adifOpenAnswers.push_back(path("year.adi"));
    interaction.itemAnswers.push_back(0);
    fileMenu[open + 1]->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    ASSERT_EQ(interaction.itemLists.size(), 1);
    // The CW record without a call is not counted: three records name that contest, but two QSOs
    // are offered.
    EXPECT_EQ(interaction.itemLists[0], (QStringList{"NRAU CW (2 QSOs)", "NRAU SSB (1 QSO)"}));
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU CW"));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("CW"));
    // The mode went from PH to CW, and the report with it to the three digits used in CW.
    EXPECT_EQ(w.RSTEdit->text(), QStringLiteral("599"));
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("N0CALL"));  // typed before: it stays
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2026-01-11"));
    // Two QSOs and one more row; the count is 3 again after the undo, when the log of two phone
    // QSOs is back.
    EXPECT_EQ(w.sheet().rowCount(), 3);
    // OH2A was worked at 0640 and OH2B at 0710, so the rows follow the time and not the order in
    // the file. The frequency 3.520 MHz stands as 3520 kHz.
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), QStringLiteral("OH2A"));
    EXPECT_EQ(cell(kobalog::kColFrequency, 0), QStringLiteral("3520"));
    // The field "005 UU" is split into the serial and the region, each in its own column.
    EXPECT_EQ(cell(kobalog::kColRcvdSerial, 1), QStringLiteral("005"));
    EXPECT_EQ(cell(kobalog::kColRcvdRegion, 1), QStringLiteral("UU"));
    ASSERT_FALSE(interaction.informations.isEmpty());
    // All five records of the file are counted, also those of other contests and the one without a
    // call.
    EXPECT_TRUE(interaction.informations.last().startsWith(
        QStringLiteral("2 QSOs of 5 records came onto the log sheet.\n")))
        << interaction.informations.last().toStdString();
    // The replaced log went to the history, as "Open..." keeps it.
    EXPECT_EQ(QDir(path("Kobalog history")).entryList(QDir::Files).size(), 1);

    QAction* undo = menuAction(w, QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    // One undo has to bring back rows and station fields together; a second step would show here
    // as a mix of both logs.
    undo->trigger();
    EXPECT_EQ(w.sheet().rowCount(), 3);
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), QStringLiteral("OH2ABC"));
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 1), QStringLiteral("SM5ABC"));
    // The station data of the log before the import comes back in the same step: the QSO lines
    // carry its date again.
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-17"));
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU SSB "));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    // The Cabrillo text is read after the change to this page; keep that order, as the other tests
    // do.
    w.PageControl1->setCurrentIndex(2);
    EXPECT_TRUE(w.logFiles().cabrilloText().joined().find("PH 2017-09-17 ") != std::string::npos);

    // Redo has to restore the station data as well as the rows, so both are checked again.
    menuAction(w, QStringLiteral("Redo"))->trigger();
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), QStringLiteral("OH2A"));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2026-01-11"));
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU CW"));
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
}

// The imported contest's mode holds at once everywhere it is read, also where nothing else on
// the page changed with it: a phone log whose report the operator had set to 599, and QSOs of
// the same day.
TEST_F(AdifImportWindowTest, TheImportedContestsModeHoldsAtOnce) {
    QByteArray backup = kBackup;
    // Both QSO lines get the date of the imported record, so the import leaves the date field as
    // it is.
    backup.replace("2017-09-17", "2026-01-11");
    writeFile("Bak.log", backup);
    writeFile("cw.adi",
              "<eoh>\n" + adifRecord("OH2A", "20260111", "0640", "3.520", "CW", "NRAU-BALTIC-CW"));
    TForm1& w = start();
    ASSERT_EQ(w.stationSetup().mode, "PH");
    // 599 is already the report for CW, so the import does not change this field either and the
    // mode has to take effect by itself.
    w.RSTEdit->setText(QStringLiteral("599"));

    interaction.adifOpenAnswers.push_back(path("cw.adi"));
    // The file holds a single contest, so no choice is queued. Should the window ask all the same,
    // the empty queue would answer as a cancelled box and the checks below would fail.
    w.ImportAdif1->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("CW"));
    EXPECT_EQ(w.stationSetup().mode, "CW");
    EXPECT_EQ(w.stationSetup().contest, "NRAU CW");
    // The proposed file name contains the mode, so it would show a mode that is out of date.
    EXPECT_EQ(w.defaultLogName(), "N0CALL_CW.log");
    w.PageControl1->setCurrentIndex(2);
    const auto lines = w.logFiles().cabrilloText().lines();
    // Header lines come before the QSO lines, so the first QSO line is searched for. The assertion
    // on the end must come before qso is used.
    const auto qso = std::find_if(lines.begin(), lines.end(),
                                  [](std::string_view line) { return line.starts_with("QSO:"); });
    ASSERT_NE(qso, lines.end());
    // The first 14 characters reach through the mode: the tag, the frequency set to the right in
    // its column, and "CW" with the space after it.
    EXPECT_EQ(qso->substr(0, 14), "QSO:  3520 CW ");
}

TEST_F(AdifImportWindowTest, RefusesATextFileAndChangesNothing) {
    writeFile("Bak.log", kBackup);
    // Words such as "Contest" and "CW" do not make it a log: the text has no ADIF tag.
    writeFile("notes.txt", "Contest on Sunday: 80 m CW, then SSB.\n");
    TForm1& w = start();

    interaction.adifOpenAnswers.push_back(path("notes.txt"));
    w.ImportAdif1->trigger();
    // The whole list is compared, so a second error message would fail the test too.
    EXPECT_EQ(interaction.errors, QStringList{"'notes.txt' is not an ADIF file."});
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 0), QStringLiteral("OH2ABC"));
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU SSB "));
    // Without a history folder it is certain that the refusal came before the current log was put
    // away.
    EXPECT_FALSE(QDir(path("Kobalog history")).exists());
}

TEST_F(AdifImportWindowTest, AnExportedLogComesBackAsItWas) {
    writeFile("Bak.log", kBackup);
    TForm1& w = start();
    interaction.adifAnswers.push_back(path("back.adi"));
    w.ExportAdif1->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    // Collects the cells of the first two rows in pairs, column by column from the frequency on.
    // It reads the sheet at every call, so the same lambda serves before and after the import.
    const auto twoRows = [&] {
        QStringList cells;
        for (int column = kobalog::kColFrequency; column < kobalog::kColumnCount; ++column) {
            cells << cell(column, 0) << cell(column, 1);
        }
        return cells;
    };
    const QStringList before = twoRows();
    // A new log is begun between export and import, so that the comparison is not made with a
    // sheet that was never touched.
    w.mnNew->trigger();

    interaction.adifOpenAnswers.push_back(path("back.adi"));
    w.ImportAdif1->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    // Every cell has to survive the way through ADIF, including the serials with their leading
    // zeros, such as 001.
    EXPECT_EQ(twoRows(), before);
    EXPECT_EQ(w.ContestComboBox->currentText(), QStringLiteral("NRAU SSB "));
    EXPECT_EQ(w.ModeLabel->text(), QStringLiteral("PH"));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2017-09-17"));
}

// N1MM Logger+ writes tens of Hz and the sent number without a region: the QSOs come in whole kHz
// with the own region sent, and the score and the Cabrillo line take them as they are.
TEST_F(AdifImportWindowTest, AnN1mmLogComesInWholeKilohertzWithTheOwnRegionSent) {
    writeFile("Bak.log", kBackup);
    // Differs from adifRecord in what the import has to cope with: tags in capitals, a time with
    // seconds, and serial and region in separate fields instead of one exchange text. No sent
    // region is written.
    const auto n1mm = [](const char* call, const char* freq, const char* stx) {
        QByteArray record;
        const auto field = [&](const char* name, const char* value) {
            record += QByteArray("<") + name + ":" + QByteArray::number(qstrlen(value)) + ">" +
                      value + " ";
        };
        field("CALL", call);
        field("QSO_DATE", "20260111");
        field("TIME_ON", "070215");
        field("FREQ", freq);
        field("BAND", "40m");
        field("MODE", "SSB");
        field("STX", stx);
        field("SRX", "5");
        field("APP_N1MM_EXCHANGE1", "UU");
        field("CONTEST_ID", "NRAU-BALTIC-SSB");
        return record + "<EOR>\n";
    };
    writeFile("n1mm.adi", "N1MM Logger+ ADIF Export\n<EOH>\n" + n1mm("OH2ABC", "7.10950", "1") +
                              n1mm("OH3ABC", "7.05025", "2"));
    TForm1& w = start();
    const QString ownRegion = QString::fromStdString(w.stationSetup().ownRegion());
    // An empty region would let the row check below pass without a region having been filled in.
    ASSERT_FALSE(ownRegion.isEmpty());

    interaction.adifOpenAnswers.push_back(path("n1mm.adi"));
    w.ImportAdif1->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    // 7.10950 MHz is 7109.5 kHz and becomes 7110; the time 070215 loses its seconds; the numbers 1
    // and 5 are padded to 001 and 005. The sent region comes from the station's own data.
    EXPECT_EQ(rowTexts(0, kobalog::kColFrequency),
              (QStringList{"7110", "0702", "", "001", ownRegion, "OH2ABC", "", "005", "UU"}));
    // 7.05025 MHz is 7050.25 kHz and goes down to 7050, so with the row above both directions of
    // rounding are covered.
    EXPECT_EQ(cell(kobalog::kColFrequency, 1), "7050");

    w.PageControl1->setCurrentIndex(3);
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    // Both QSOs count on 40 m, so the rounded frequencies are still taken as belonging to the
    // band.
    EXPECT_TRUE(w.ResultMemo->toPlainText().contains(" 40m     2"))
        << w.ResultMemo->toPlainText().toStdString();
    w.PageControl1->setCurrentIndex(2);
    const auto lines = w.logFiles().cabrilloText().lines();
    const auto qso = std::find_if(lines.begin(), lines.end(),
                                  [](std::string_view line) { return line.starts_with("QSO:"); });
    ASSERT_NE(qso, lines.end());
    // The SSB of the record is written as PH, and the line carries the same rounded frequency and
    // shortened time as the sheet. The 29 characters end with the time.
    EXPECT_EQ(qso->substr(0, 29), "QSO:  7110 PH 2026-01-11 0702");
}

// A record whose frequency or date cannot be read comes in all the same: the frequency empty for
// the check to mark, the date the log's, and the summary names both.
TEST_F(AdifImportWindowTest, ARecordWithAnUnreadableFrequencyOrDateComesInMarked) {
    // The first record is sound, the second has a comma in its frequency and the third has dashes
    // in its date. There is no header before the records, and no Bak.log is written for this test.
    writeFile("damaged.adi",
              adifRecord("OH2ABC", "20260111", "070215", "7.060", "SSB", "NRAU-BALTIC-SSB") +
                  adifRecord("OH3ABC", "20260111", "0705", "7,065", "SSB", "NRAU-BALTIC-SSB") +
                  adifRecord("OH4ABC", "2026-01-11", "0710", "7.070", "SSB", "NRAU-BALTIC-SSB"));
    TForm1& w = start();
    interaction.adifOpenAnswers.push_back(path("damaged.adi"));
    w.ImportAdif1->trigger();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    ASSERT_FALSE(interaction.informations.isEmpty());
    // The numbers in the summary count records from 1, while the sheet's rows below count from 0:
    // record 2 is row 1.
    EXPECT_TRUE(interaction.informations.last().endsWith(
        "Taken with the cell left empty, as a value could not be read:\n"
        "record 2 (OH3ABC): FREQ '7,065' is not a frequency in MHz\n"
        "record 3 (OH4ABC): QSO_DATE '2026-01-11' is not a date"))
        << interaction.informations.last().toStdString();
    // Damaged records count as taken, so the summary tells of 3 and not of 1.
    EXPECT_TRUE(interaction.informations.last().startsWith("3 QSOs of 3 records"));
    // The frequency is empty but the time beside it is kept, so one unreadable value does not cost
    // the rest of the record.
    EXPECT_EQ(rowTexts(1, kobalog::kColFrequency).mid(0, 2), (QStringList{"", "0705"}));
    EXPECT_EQ(cell(kobalog::kColWorkedCall, 2), QStringLiteral("OH4ABC"));
    // The unreadable date leaves the other cells of its record alone.
    EXPECT_EQ(cell(kobalog::kColFrequency, 2), QStringLiteral("7070"));
    EXPECT_EQ(w.DateEdit->text(), QStringLiteral("2026-01-11"));
    // The mark may come a little after the import, so the tooltip is polled until it appears or
    // the wait runs out.
    QTRY_VERIFY(w.sheetModel()
                    .index(1, kobalog::kColFrequency)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Error")));
}
