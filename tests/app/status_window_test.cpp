// What the status bar tells the operator and a screen reader: the panels' texts, and the notice of
// an Autosave that failed, which takes no key.

#include <QAccessible>
#include <QDir>
#include <utility>

#include "WindowFixture.h"

namespace {

// What a screen reader reads of a widget: its name and its description.
std::pair<QString, QString> spoken(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr) {
        return {};
    }
    return {accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)};
}

using StatusWindowTest = WindowTest;

TEST_F(StatusWindowTest, PanelsAndContestDateReadAsWhatTheyAreAndWhatTheyShow) {
    TForm1& w = start();
    EXPECT_EQ(spoken(w.statusPanel(1)), std::pair(QStringLiteral("UTC time"), QString()));

    w.Realtime1->trigger();
    w.DateTimePicker->setDate(QDate(2017, 11, 5));
    w.clock().tick();
    EXPECT_EQ(w.statusPanel(1)->text(), QStringLiteral("07:02:05"));
    EXPECT_EQ(spoken(w.statusPanel(1)),
              std::pair(QStringLiteral("UTC time"), QStringLiteral("07:02:05")));
    EXPECT_EQ(spoken(w.statusPanel(2)),
              std::pair(QStringLiteral("UTC time as HHMM"), QStringLiteral("0702")));
    EXPECT_EQ(spoken(w.DateEdit),
              std::pair(QStringLiteral("Contest date text"), QStringLiteral("2017-11-05")));

    clockNow += std::chrono::seconds{1};
    w.clock().tick();
    EXPECT_EQ(spoken(w.statusPanel(1)).second, QStringLiteral("07:02:06"));

    // The key code panel and the exchange echo follow the operator's keys.
    w.RSTEdit->setFocus();
    w.RSTEdit->end(false);
    type(QStringLiteral("a"));
    EXPECT_EQ(spoken(w.statusPanel(3)),
              std::pair(QStringLiteral("Last key code"), QStringLiteral("97")));
    w.CBLogon->setChecked(true);
    w.MsgEdit->setFocus();
    type(QStringLiteral("15P"));
    EXPECT_EQ(spoken(w.statusPanel(0)).second, w.statusPanel(0)->text());
    EXPECT_FALSE(w.statusPanel(0)->text().isEmpty());
}

TEST_F(StatusWindowTest, FailingAutosaveShowsANoticeThatTakesNoKey) {
    QDir(folder.path()).mkdir("Bak.log");  // a folder in the backup's place
    TForm1& w = start();
    w.AUCB->setChecked(true);
    w.sheetModel().setCellText(kobalog::kColWorkedCall, 0, "OH2ABC");
    EXPECT_FALSE(w.backupNotice().isVisible());

    clockNow += std::chrono::seconds{61};
    w.clock().tick();
    QApplication::processEvents();
    EXPECT_TRUE(interaction.errors.isEmpty()) << interaction.errors.join('|').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(w.backupNotice().isVisible());
    const QString notice =
        QStringLiteral("Autosave failed: Cannot create file Bak.log. Retrying every minute.");
    EXPECT_EQ(w.backupNotice().text(), notice);
    EXPECT_EQ(spoken(&w.backupNotice()), std::pair(QStringLiteral("Backup notice"), notice));

    // The Enter typed next is the log sheet's: it fills the band frequency and moves on.
    EXPECT_EQ(QApplication::focusWidget(), w.SG1);
    press(Qt::Key_Return);
    EXPECT_EQ(cell(kobalog::kColFrequency, 0), QStringLiteral("3500"));
    EXPECT_EQ(w.currentCell(), (kobalog::Cursor{2, 0}));

    // Failing again says nothing new; the notice stays.
    clockNow += std::chrono::seconds{61};
    w.clock().tick();
    EXPECT_TRUE(w.backupNotice().isVisible());

    // The next backup that succeeds takes the notice away.
    ASSERT_TRUE(QDir(path("Bak.log")).removeRecursively());
    w.sheetModel().setCellText(kobalog::kColFrequency, 0, "3510");
    clockNow += std::chrono::seconds{61};
    w.clock().tick();
    EXPECT_TRUE(readFile("Bak.log").contains("OH2ABC"));
    EXPECT_FALSE(w.backupNotice().isVisible());
    EXPECT_TRUE(interaction.errors.isEmpty());

    // The close request asks its own question, which says why.
    ASSERT_TRUE(QFile::remove(path("Bak.log")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Bak.log"));
    w.close();
    EXPECT_TRUE(interaction.errors.isEmpty());
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_TRUE(interaction.questions.front().contains("Cannot create file Bak.log."));
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
