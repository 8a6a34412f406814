// "New" and the opens replace the log on the sheet without a question; the history keeps every log
// they replace, typed rows that are no QSO line included, and every file "Save As..." writes over;
// "Open Previous Log..." brings one back.

#include <QDir>
#include <QFileInfo>

#include "WindowFixture.h"

namespace {

// A log saved elsewhere: one QSO.
const QByteArray kOtherLog =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: NRAU CW\r\n"
    "CALLSIGN: OH7KBL\r\n"
    "QSO:  3519 CW 2017-11-05 0703 OH7KBL       599   001   PS OH2BAH       599   026   UU\r\n"
    "END-OF-LOG:\r\n";

using Rows = std::vector<std::vector<std::string>>;

class ReplacedLogsWindowTest : public WindowTest {
protected:
    // Types a station and three rows: two QSOs and a row with a frequency only.
    TForm1& startWithATypedLog() {
        TForm1& w = start();
        w.CallsignEdit->setText(QStringLiteral("OH2XYZ/P"));
        w.NameEdit->setText(QStringLiteral("Pekka"));
        const char* rows[][9] = {
            {"3512", "0702", "599", "001", "UU", "OH1AA", "599", "005", "PP"},
            {"3520", "0705", "599", "002", "UU", "SM5XYZ", "599", "017", "KE"},
        };
        writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(3); });
        for (int row = 0; row < 2; ++row) {
            for (int column = 1; column < 10; ++column) {
                w.sheetModel().setCellText(column, row, rows[row][column - 1]);
            }
        }
        return w;
    }

    // Columns 1 to 9 of the rows that hold a QSO.
    Rows qsoRows() const {
        Rows rows;
        for (int row = 0; row < window->sheet().rowCount(); ++row) {
            if (window->sheet().cell(kobalog::kColWorkedCall, row).empty()) {
                continue;
            }
            std::vector<std::string> cells;
            for (int column = 1; column < kobalog::kColumnCount; ++column) {
                cells.emplace_back(window->sheet().cell(column, row));
            }
            rows.push_back(std::move(cells));
        }
        return rows;
    }

    QStringList replacedLogEntries() const {
        return QDir(path("Kobalog history")).entryList(QDir::Files, QDir::Name);
    }

    bool sheetIsEmpty() const {
        return window->sheet().rowCount() == 1 &&
               window->sheet().cell(kobalog::kColFrequency, 0).empty() &&
               window->sheet().cell(kobalog::kColWorkedCall, 0).empty();
    }
};

TEST_F(ReplacedLogsWindowTest, NewKeepsTheLogThatOpensBackIntoTheSameRows) {
    TForm1& w = startWithATypedLog();
    const Rows typed = qsoRows();
    ASSERT_EQ(typed.size(), 2u);

    w.mnNew->trigger();
    EXPECT_TRUE(sheetIsEmpty());
    EXPECT_TRUE(interaction.questions.isEmpty());
    EXPECT_TRUE(interaction.errors.isEmpty());
    ASSERT_EQ(replacedLogEntries(), QStringList{"2017-09-17_070205_01_OH2XYZ-P.log"});
    EXPECT_EQ(w.logFiles().cabrilloLines().rowCount(), 1);  // rendered aside, the page is as it was

    // "New" on the emptied sheet has nothing to keep.
    w.mnNew->trigger();
    EXPECT_EQ(replacedLogEntries().size(), 1);

    // "Open Previous Log..." starts in the history folder and brings the log back.
    const QString entry = path("Kobalog history/" + replacedLogEntries().front());
    interaction.openAnswers.push_back(entry);
    w.OpenPrevious1->trigger();
    EXPECT_EQ(interaction.openFolders, QStringList{path("Kobalog history")});
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(qsoRows(), typed);
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("OH2XYZ/P"));
    EXPECT_EQ(w.NameEdit->text(), QStringLiteral("Pekka"));
    EXPECT_EQ(replacedLogEntries().size(), 1);  // the empty sheet it replaced was not worth keeping

    // Opening another previous log replaces this one, which is kept first like any other.
    clockNow += std::chrono::seconds{1};
    interaction.openAnswers.push_back(entry);
    w.OpenPrevious1->trigger();
    EXPECT_EQ(replacedLogEntries().size(), 2);
    EXPECT_TRUE(interaction.questions.isEmpty());
}

TEST_F(ReplacedLogsWindowTest, OpenKeepsTheLogItReplaces) {
    writeFile("other.log", kOtherLog);
    TForm1& w = startWithATypedLog();
    const Rows typed = qsoRows();

    // A cancelled dialog, and a file that is not there, replace nothing and keep nothing.
    w.Open1->trigger();
    interaction.openAnswers.push_back(path("missing.log"));
    w.Open1->trigger();
    EXPECT_EQ(interaction.errors, QStringList{"Cannot open file " + path("missing.log") + "."});
    EXPECT_TRUE(replacedLogEntries().isEmpty());

    interaction.openAnswers.push_back(path("other.log"));
    w.Open1->trigger();
    EXPECT_EQ(w.CallsignEdit->text(), QStringLiteral("OH7KBL"));
    EXPECT_EQ(qsoRows().size(), 1u);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    ASSERT_EQ(replacedLogEntries().size(), 1);
    EXPECT_TRUE(interaction.questions.isEmpty());

    // The kept log comes back through "Open..." too, with the same rows.
    interaction.openAnswers.push_back(path("Kobalog history/" + replacedLogEntries().front()));
    w.Open1->trigger();
    EXPECT_EQ(qsoRows(), typed);
    EXPECT_EQ(replacedLogEntries().size(), 2);  // OH7KBL's log was replaced and is kept as well
    EXPECT_TRUE(replacedLogEntries().back().endsWith("_OH7KBL.log"));
}

// What a close keeps in Bak.rows, "New" keeps in the history entry, and the entry brings it back.
TEST_F(ReplacedLogsWindowTest, NewKeepsTheTypedRowsThatAreNoQsoLine) {
    TForm1& w = startWithATypedLog();
    w.sheetModel().setCellText(kobalog::kColTime, 2, "0710");  // no frequency: no QSO line
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 2, "OH3CC");
    w.sheetModel().setCellText(kobalog::kColTime, 3, "0712");  // the fourth row: a time only
    writeSheet(w, [&](kobalog::LogSheet& sheet) { sheet.setRowCount(5); });
    w.sheetModel().refreshAll();
    const QStringList third = rowTexts(2, 1);
    const QStringList fourth = rowTexts(3, 1);
    QTest::qWait(700);  // the side file is written
    ASSERT_TRUE(QFileInfo::exists(path("Bak.rows")));

    w.mnNew->trigger();
    EXPECT_TRUE(sheetIsEmpty());
    ASSERT_EQ(replacedLogEntries().size(), 1);
    const QString entry = path("Kobalog history/" + replacedLogEntries().front());
    EXPECT_TRUE(readFile("Kobalog history/" + replacedLogEntries().front())
                    .contains("X-KOBALOG-TYPED-ROW: 2\t\t0710\t"));
    QTest::qWait(700);
    EXPECT_FALSE(QFileInfo::exists(path("Bak.rows")));  // gone only once the entry holds them

    interaction.openAnswers.push_back(entry);
    w.OpenPrevious1->trigger();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(rowTexts(2, 1), third);
    EXPECT_EQ(rowTexts(3, 1), fourth);
    EXPECT_EQ(qsoRows().size(), 3u);  // two QSOs and the typed row with a call
}

// Every log of one call and mode proposes the same name: the file it replaces goes into the
// history, named after it, once for each save over it.
TEST_F(ReplacedLogsWindowTest, SaveAsOverAFileKeepsTheOldOneInTheHistory) {
    writeFile("OH2XYZ_CW.log", kOtherLog);
    TForm1& w = startWithATypedLog();

    interaction.saveAnswers.push_back(path("OH2XYZ_CW.log"));
    w.Save1->trigger();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_TRUE(readFile("OH2XYZ_CW.log").contains("OH1AA"));
    ASSERT_EQ(replacedLogEntries(), QStringList{"2017-09-17_070205_01_OH2XYZ_CW.log"});
    EXPECT_EQ(readFile("Kobalog history/" + replacedLogEntries().front()), kOtherLog);

    interaction.saveAnswers.push_back(path("OH2XYZ_CW.log"));
    w.Save1->trigger();
    EXPECT_EQ(replacedLogEntries().size(), 2);
    interaction.saveAnswers.push_back(path("new.log"));
    w.Save1->trigger();
    EXPECT_EQ(replacedLogEntries().size(), 2);  // a new file replaces nothing
    EXPECT_TRUE(interaction.questions.isEmpty());

    // The real dialog asks before it replaces a file.
    DialogInteraction dialogs;
    bool confirms = false;
    answerDialog([&](QFileDialog& dialog) {
        confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        dialog.reject();
    });
    EXPECT_TRUE(dialogs.chooseFileToSave(&w, path("OH2XYZ_CW.log")).isEmpty());
    EXPECT_TRUE(confirms);
}

TEST_F(ReplacedLogsWindowTest, FiftyFirstLogRemovesTheOldest) {
    TForm1& w = start();
    for (int i = 0; i < 51; ++i) {
        w.sheetModel().setCellText(kobalog::kColFrequency, 0, std::to_string(3500 + i));
        w.mnNew->trigger();
        clockNow += std::chrono::minutes{1};
    }
    const QStringList entries = replacedLogEntries();
    ASSERT_EQ(entries.size(), 50);
    EXPECT_EQ(entries.front(), QStringLiteral("2017-09-17_070305_01.log"));  // the 2nd kept
    EXPECT_EQ(entries.back(), QStringLiteral("2017-09-17_075205_01.log"));
    EXPECT_TRUE(interaction.questions.isEmpty()) << interaction.questions.join('|').toStdString();
}

TEST_F(ReplacedLogsWindowTest, HistoryThatCannotBeWrittenAsksOnceAndYesGoesOn) {
    writeFile("Kobalog history", "a file where the history folder belongs");
    TForm1& w = startWithATypedLog();
    const Rows typed = qsoRows();

    w.mnNew->trigger();  // answered no
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_EQ(interaction.questions.front(),
              "The log on the sheet could not be kept in the history: Cannot create file "
              "Kobalog history/2017-09-17_070205_01_OH2XYZ-P.log. Go on without keeping it?");
    EXPECT_TRUE(interaction.errors.isEmpty());
    EXPECT_EQ(qsoRows(), typed);

    interaction.yesNoAnswers.push_back(true);
    w.mnNew->trigger();
    EXPECT_EQ(interaction.questions.size(), 2);
    EXPECT_TRUE(interaction.errors.isEmpty());
    EXPECT_TRUE(sheetIsEmpty());
}

}  // namespace
