/*
 * Drives the ADIF export from the file dialog to the bytes on disk. The dialog test answers a real
 * QFileDialog through a callback registered before the call that opens it. The window tests queue
 * their answers in interaction instead, trigger the menu action and then read what was recorded
 * there: proposed paths, errors and notices. An exported file is read back through the core's
 * strict reader, so its syntax is tested along with its values.
 */
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "WindowFixture.h"
#include "adi_reader.h"

namespace {

// A backup with two QSOs on 80 m, the second worked station's call holding a letter beyond ASCII.
const QByteArray kBackup =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: NRAU SSB \r\n"
    "CALLSIGN: N0CALL\r\n"
    "CATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-POWER: LOW\r\n"
    "OPERATORS:N0CALL\r\n"
    "QSO:  3512 PH 2017-09-17 0702 N0CALL        59   001   PP OH2ABC        59   005   UU\r\n"
    "QSO:  7030 PH 2017-09-17 0705 N0CALL        59   002   PP OH2\xC4"
    "BC        59   011   KE\r\n"
    "END-OF-LOG:\r\n";

// A parse failure is recorded with the reader's error and yields an empty File, so a caller that
// asserts the record count stops before it indexes into the records.
kobalog::adi::File readAdi(const QByteArray& bytes) {
    const std::string text = bytes.toStdString();
    kobalog::adi::StrictReader reader(text);
    const std::optional<kobalog::adi::File> file = reader.read();
    EXPECT_TRUE(file.has_value()) << reader.error();
    return file.value_or(kobalog::adi::File{});
}

}  // namespace

TEST(AdifDialog, ListsAdiFilesAndGivesATypedNameTheExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DialogInteraction dialogs;
    const QString proposed = QDir(folder.path()).filePath(QStringLiteral("N0CALL_CW.adi"));
    QStringList filters;
    QStringList selected;
    answerDialog([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        selected = dialog.selectedFiles();
        EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("adi"));
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        dialog.reject();
    });
    // The callback has run by the time this returns, which is why the captured lists can be
    // compared below; rejecting the dialog gives an empty path.
    EXPECT_TRUE(dialogs.chooseAdifFile(nullptr, proposed).isEmpty());
    EXPECT_EQ(filters, QStringList{"*.adi"});
    EXPECT_EQ(selected, QStringList{proposed});

    answerDialog([&](QFileDialog& dialog) {
        // Typed into the name field, as the operator does; the dialog may still be reading the
        // folder, which must not bring the proposed name back.
        auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameField, nullptr);
        QTRY_VERIFY(!dialog.findChild<QFileSystemModel*>()->rootPath().isEmpty());
        // A set root path does not mean that the folder has been read, so events run a little
        // longer before the name is typed.
        QTest::qWait(100);
        nameField->setText(QStringLiteral("contest"));
        // QFileDialog declares accept() protected while QDialog has it public; the call is
        // virtual, so the file dialog's own accept still runs.
        static_cast<QDialog&>(dialog).accept();  // as the Save button does
    });
    EXPECT_EQ(dialogs.chooseAdifFile(nullptr, proposed),
              QDir(folder.path()).filePath(QStringLiteral("contest.adi")));
}

using AdifWindowTest = WindowTest;

TEST_F(AdifWindowTest, ExportWritesTheFileTheDialogNamed) {
    writeFile("Bak.log", kBackup);
    TForm1& w = start();
    ASSERT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();

    interaction.adifAnswers.push_back(QString());  // cancelled: nothing is written
    w.ExportAdif1->trigger();
    // A name is proposed even though the answer is a cancel: callsign and mode of the log, in the
    // folder of Bak.log.
    EXPECT_EQ(interaction.adifProposals, QStringList{path("N0CALL_SSB.adi")});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Bak.log"});

    const QString chosen = path("for the logbook.adi");
    interaction.adifAnswers.push_back(chosen);
    w.ExportAdif1->trigger();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    const kobalog::adi::File file = readAdi(readFile("for the logbook.adi"));
    ASSERT_EQ(file.records.size(), 1u);  // a record without CALL is of no use: left out
    EXPECT_EQ(kobalog::adi::valueOf(file.header, "PROGRAMVERSION"), "0.75");
    EXPECT_EQ(kobalog::adi::valueOf(file.header, "CREATED_TIMESTAMP"), "20170917 070205");
    const kobalog::adi::Fields& first = file.records[0];
    EXPECT_EQ(kobalog::adi::valueOf(first, "CALL"), "OH2ABC");
    EXPECT_EQ(kobalog::adi::valueOf(first, "QSO_DATE"), "20170917");
    // Cabrillo gives kHz and ADIF takes MHz: 3512 becomes 3.512.
    EXPECT_EQ(kobalog::adi::valueOf(first, "FREQ"), "3.512");
    EXPECT_EQ(kobalog::adi::valueOf(first, "MODE"), "SSB");
    // Number and region of the received exchange, 005 and UU, go out as one string with a space
    // between.
    EXPECT_EQ(kobalog::adi::valueOf(first, "SRX_STRING"), "005 UU");
    EXPECT_EQ(kobalog::adi::valueOf(first, "CONTEST_ID"), "NRAU-BALTIC-SSB");
    EXPECT_EQ(interaction.informations,
              QStringList{"The ADIF file was written without these QSOs and fields, which ADIF "
                          "cannot hold as they stand:\nQSO (callsign not ASCII): row #2 "
                          "OH2\u00C4BC 0705"});
    // The Cabrillo text and the backup stay as they were.
    EXPECT_EQ(readFile("Bak.log"), kBackup);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
}

// The save moves the proposed folder to logs, the slash of the callsign becomes a hyphen in the
// file name, and a target in a folder that does not exist must give one error and no notice.
TEST_F(AdifWindowTest, ExportProposesTheFolderOfTheLastSaveAndReportsWriteFailures) {
    TForm1& w = start();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("logs")));
    w.CallsignEdit->setText(QStringLiteral("OH2ABC/P"));
    interaction.saveAnswers.push_back(path("logs/contest.log"));
    w.Save1->trigger();

    const QString missing = path("gone/x.adi");
    interaction.adifAnswers.push_back(missing);
    w.ExportAdif1->trigger();
    EXPECT_EQ(interaction.adifProposals, QStringList{path("logs/OH2ABC-P_CW.adi")});
    EXPECT_EQ(interaction.errors, QStringList{"Cannot create file " + missing + "."});
    EXPECT_TRUE(interaction.informations.isEmpty());
}
