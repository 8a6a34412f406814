// Saving, backing up and opening when the disk or the folders let the program down: every failure
// shows the program's own message and loses nothing, neither in the window nor on disk.

#ifndef _WIN32
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "WindowFixture.h"
#include "text/text_file.h"

namespace {

// The previous backup: one QSO, so that a lost QSO or a half-written file shows.
const QByteArray kOldBackup =
    "START-OF-LOG: 3.0\r\n"
    "CONTEST: KALAKUKKOKILPAILU CW\r\n"
    "CALLSIGN: OH7KBL\r\n"
    "CATEGORY-OPERATOR: SINGLE-OP\r\n"
    "CATEGORY-POWER: LOW\r\n"
    "OPERATORS:OH7KBL\r\n"
    "NAME: Kalle Kuopiolainen\r\n"
    "ADDRESS: Puijonkatu 12\r\n"
    "ADDRESS: 70100 Kuopio\r\n"
    "ADDRESS: \r\n"
    "CREATED-BY: Kobalog V0.01\r\n"
    "EMAIL: \r\n"
    "SOAPBOX: \r\n"
    "SOAPBOX: \r\n"
    "SOAPBOX: \r\n"
    "SOAPBOX: \r\n"
    "QSO:  3519 CW 2017-11-05 0703 OH7KBL       599   001   PS OH2BAH       599   026   UU\r\n"
    "END-OF-LOG:\r\n";

// A log saved earlier under another name, which a failed save must leave as it is.
const QByteArray kOldSavedLog = "START-OF-LOG: 3.0\r\nCALLSIGN: OH7KBL\r\nEND-OF-LOG:\r\n";

#ifndef _WIN32
constexpr uid_t kNobody = 65534;
#endif

// Answers the dialogs like FakeInteraction, and lets the world change while a file dialog is
// open, as it can: what the operator picks may be gone when the program comes to use it.
class ChangingWorldInteraction : public FakeInteraction {
public:
    std::function<void()> whileDialogOpen;

    QString chooseFileToOpen(QWidget* parent, const QString& initialFile) override {
        QString answer = FakeInteraction::chooseFileToOpen(parent, initialFile);
        changeTheWorld();
        return answer;
    }
    QString chooseFileToSave(QWidget* parent, const QString& proposedName) override {
        QString answer = FakeInteraction::chooseFileToSave(parent, proposedName);
        changeTheWorld();
        return answer;
    }

private:
    void changeTheWorld() {
        if (whileDialogOpen) {
            std::exchange(whileDialogOpen, {})();
        }
    }
};

// Everything the operator typed: the station data and the log sheet, bar the row numbers that
// every rebuild rewrites.
struct WindowContent {
    QStringList fields;
    std::vector<std::vector<std::string>> cells;
    bool operator==(const WindowContent&) const = default;
};

std::string joined(const QStringList& list) {
    return list.join('|').toStdString();
}

// Each case works in a fresh folder of its own under the fixture's folder, its working folder.
class FaultsWindowTest : public WindowTest {
protected:
    void enterNewWorkFolder() {
        window.reset();
        work = QDir(folder.path()).filePath(QStringLiteral("case-%1").arg(++caseCount));
        ASSERT_TRUE(QDir().mkpath(work));
        QDir::setCurrent(work);
        dialogs.errors.clear();
        dialogs.questions.clear();
    }

    QString at(const QString& name) const { return QDir(work).filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << at(name).toStdString();
        file.write(bytes);
    }

    QByteArray bytesOf(const QString& name) const {
        QFile file(at(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A session after the previous backup: the old log is loaded and a second QSO typed in.
    TForm1& startAndLogASecondQso() {
        put("Bak.log", kOldBackup);
        window = std::make_unique<TForm1>(dialogs, [this] { return clockNow; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_EQ(window->CallsignEdit->text(), QStringLiteral("OH7KBL"));
        const char* qso[] = {"3525", "0709", "599", "002", "PS", "OH6LI", "599", "053", "EP"};
        for (int column = 1; column < kobalog::kColumnCount; ++column) {
            window->sheetModel().setCellText(column, 1, qso[column - 1]);
        }
        return *window;
    }

    void passAMinute() { clockNow += std::chrono::seconds{61}; }

    WindowContent content() const {
        const TForm1& w = *window;
        WindowContent c;
        c.fields = {w.CallsignEdit->text(),
                    w.ContestComboBox->currentText(),
                    w.CategoryComboBox->currentText(),
                    w.OperatorsEdit->text(),
                    w.NameEdit->text(),
                    w.AddressEdit1->text(),
                    w.AddressEdit2->text(),
                    w.AddressEdit3->text(),
                    w.EmailEdit->text(),
                    w.SoapboxMemo->toPlainText(),
                    w.MSGBox1->currentText(),
                    w.DateEdit->text()};
        for (int row = 0; row < window->sheet().rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = kobalog::kColFrequency; column < kobalog::kColumnCount; ++column) {
                cells.emplace_back(window->sheet().cell(column, row));
            }
            c.cells.push_back(std::move(cells));
        }
        return c;
    }

    // Every file and folder under `root`, each file with its bytes, so that a changed byte or a
    // leftover temporary file shows.
    static std::vector<std::string> disk(const QString& root) {
        std::vector<std::string> entries;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            QFile file(entry);
            const QByteArray bytes = it.fileInfo().isDir()            ? QByteArray("<folder>")
                                     : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                      : QByteArray("<unreadable>");
            entries.push_back(QDir(root).relativeFilePath(entry).toStdString() + " = " +
                              bytes.toStdString());
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    // The file holds the window's log: every worked call of the sheet, and the closing line.
    void expectHoldsTheWindowsLog(const QString& file) const {
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = saved.readAll();
        int qsos = 0;
        for (int row = 0; row < window->sheet().rowCount(); ++row) {
            const std::string_view call = window->sheet().cell(kobalog::kColWorkedCall, row);
            if (!call.empty()) {
                ++qsos;
                EXPECT_TRUE(bytes.contains(
                    " " + QByteArray(call.data(), static_cast<qsizetype>(call.size())) + " "))
                    << call << " missing from " << file.toStdString();
            }
        }
        EXPECT_EQ(bytes.count("\r\nQSO: "), qsos);
        EXPECT_TRUE(bytes.endsWith("\r\nEND-OF-LOG:\r\n"));
    }

    // After a failure the operator can still save the whole log somewhere else.
    void expectTheLogCanStillBeSaved() {
        const QString rescue =
            QDir(elsewhere.path()).filePath(QStringLiteral("rescue-%1.log").arg(caseCount));
        const auto errorsBefore = dialogs.errors.size();
        dialogs.saveAnswers.push_back(rescue);
        window->Save1->trigger();
        EXPECT_EQ(dialogs.errors.size(), errorsBefore) << joined(dialogs.errors);
        expectHoldsTheWindowsLog(rescue);
    }

    ChangingWorldInteraction dialogs;
    QTemporaryDir elsewhere;
    QString work;
    int caseCount = 0;
};

// The four ways the window writes a file.
enum class Route { kSaveAs, kCloseBackup, kAutosave, kHistory };

TEST_F(FaultsWindowTest, FullDiskIsSaidAndKeepsTheOldFileAndTheWindow) {
    // The length of the text every save below writes, to cut it at its start, middle and end.
    enterNewWorkFolder();
    startAndLogASecondQso();
    dialogs.saveAnswers.push_back(at("probe.log"));
    window->Save1->trigger();
    const QByteArray probe = bytesOf("probe.log");
    const auto fullSize = static_cast<std::size_t>(probe.size());
    ASSERT_GT(fullSize, 400u);

    const std::pair<Route, const char*> routes[] = {{Route::kSaveAs, "Save As"},
                                                    {Route::kCloseBackup, "backup at the close"},
                                                    {Route::kAutosave, "autosave"},
                                                    {Route::kHistory, "history before New"}};
    for (const auto& [route, routeName] : routes) {
        for (std::size_t cut : {std::size_t{0}, fullSize / 2, fullSize - 1}) {
            SCOPED_TRACE(std::string(routeName) + ", cut after " + std::to_string(cut) + " bytes");
            enterNewWorkFolder();
            put("saved.log", kOldSavedLog);
            if (route == Route::kSaveAs) {
                // The history cannot keep saved.log either; the operator replaces it all the same.
                put("Kobalog history", "a file where the history folder belongs");
            }
            TForm1& w = startAndLogASecondQso();
            const WindowContent typed = content();
            const auto before = disk(work);
            // Runs the route; the close and New are answered "No" (keep the window and the sheet)
            // unless the write succeeds.
            auto write = [&] {
                switch (route) {
                    case Route::kSaveAs:
                        dialogs.yesNoAnswers.push_back(true);
                        dialogs.saveAnswers.push_back(at("saved.log"));
                        w.Save1->trigger();
                        break;
                    case Route::kCloseBackup:
                        w.close();
                        break;
                    case Route::kAutosave:
                        passAMinute();
                        w.clock().tick();
                        break;
                    case Route::kHistory:
                        w.mnNew->trigger();
                        break;
                }
            };
            // Autosave, the close and the history say it their own way, without an error box.
            const bool shownInErrorBox = route == Route::kSaveAs;

            w.fileWriter().setFailureAfterBytes(cut);
            write();
            // The disk is said to be full, and saved.log, which was there, to be intact.
            EXPECT_EQ(dialogs.errors,
                      shownInErrorBox
                          ? QStringList{"The disk is full: " + at("saved.log") +
                                        " was not written, and the file as it was before is "
                                        "intact."}
                          : QStringList());
            EXPECT_EQ(disk(work), before);
            EXPECT_EQ(content(), typed);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(dialogs.questions.size(), route == Route::kAutosave ? 0 : 1);
            if (route == Route::kHistory || route == Route::kCloseBackup) {
                EXPECT_TRUE(dialogs.questions.value(0).contains("The disk is full: "));
            }
            EXPECT_EQ(w.backupNotice().isVisible(), route == Route::kAutosave);

            // Once the disk takes bytes again, the same route writes the whole log.
            w.fileWriter().setFailureAfterBytes(std::nullopt);
            dialogs.errors.clear();
            write();
            EXPECT_TRUE(dialogs.errors.isEmpty()) << joined(dialogs.errors);
            EXPECT_FALSE(w.backupNotice().isVisible());
            if (route == Route::kHistory) {
                const QStringList kept = QDir(at("Kobalog history")).entryList(QDir::Files);
                ASSERT_EQ(kept.size(), 1);
                EXPECT_EQ(bytesOf("Kobalog history/" + kept.front()), probe);
                EXPECT_EQ(w.sheet().cell(kobalog::kColWorkedCall, 1), "");  // New went on
                continue;
            }
            const QString target = route == Route::kSaveAs ? "saved.log" : "Bak.log";
            EXPECT_EQ(static_cast<std::size_t>(bytesOf(target).size()), fullSize);
            expectHoldsTheWindowsLog(at(target));
            EXPECT_EQ(w.isVisible(), route != Route::kCloseBackup);
        }
    }
}

TEST_F(FaultsWindowTest, VanishedOrBlockedPlacesGiveTheProgramsMessageAndLoseNothing) {
    struct Hazard {
        const char* name;
        // Changes the world while the window runs with the second QSO typed in.
        std::function<void()> change;
        // Changes it while the file dialog of the action is open (may be empty).
        std::function<void()> changeWhileDialogOpen;
        // What the operator then does; returns the message the program must show in its error box
        // or its backup notice, or nothing when it asks instead.
        std::function<QString()> act;
    };
    auto replaceByFolder = [this](const QString& name) {
        QFile::remove(at(name));
        ASSERT_TRUE(QDir(work).mkpath(name + "/kept"));
        QFile file(at(name + "/kept/QSOs.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the content of a folder in the file's place\n");
    };
    // The close asks once, saying why, and shows no error box besides.
    auto closeKeepingTheWindow = [this] {
        window->close();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(dialogs.questions.size(), 1);
        EXPECT_TRUE(dialogs.questions.value(0).contains("Cannot create file Bak.log."));
        return QString();
    };
    auto saveAs = [this](const QString& file) {
        dialogs.saveAnswers.push_back(file);
        window->Save1->trigger();
    };
    auto open = [this](const QString& file) {
        dialogs.openAnswers.push_back(file);
        window->Open1->trigger();
    };
    auto cannotCreate = [this](const QString& name) {
        return "Cannot create file " + at(name) + ".";
    };
    auto cannotOpen = [this](const QString& name) { return "Cannot open file " + at(name) + "."; };
    // The operator is asked whether to go on without the history, and answers no.
    auto historyRefused = [this] {
        ASSERT_EQ(dialogs.questions.size(), 1);
        const QString question = dialogs.questions.front();
        EXPECT_TRUE(
            question.startsWith("The log on the sheet could not be kept in the history: "
                                "Cannot create file Kobalog history/"))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith("_OH7KBL.log. Go on without keeping it?"))
            << question.toStdString();
    };

    const Hazard hazards[] = {
        {"Bak.log replaced by a folder, then the close",
         [&] { replaceByFolder("Bak.log"); },
         {},
         closeKeepingTheWindow},
        {"Bak.log replaced by a folder, then an autosave",
         [&] { replaceByFolder("Bak.log"); },
         {},
         [&] {
             passAMinute();
             window->clock().tick();
             return QStringLiteral(
                 "Autosave failed: Cannot create file Bak.log. Retrying every minute.");
         }},
#ifndef _WIN32  // Windows does not let the folder a program works in be deleted
        {"the working folder deleted, then the close",
         [&] { ASSERT_TRUE(QDir(work).removeRecursively()); },
         {},
         closeKeepingTheWindow},
#endif
        {"Save As onto a folder",
         [&] { replaceByFolder("OH7KBL_CW.log"); },
         {},
         [&] {
             saveAs(at("OH7KBL_CW.log"));
             return cannotCreate("OH7KBL_CW.log");
         }},
        {"Save As into a folder deleted while the dialog is open",
         [&] { ASSERT_TRUE(QDir(work).mkdir("contest")); },
         [&] { ASSERT_TRUE(QDir(at("contest")).removeRecursively()); },
         [&] {
             saveAs(at("contest/OH7KBL_CW.log"));
             return cannotCreate("contest/OH7KBL_CW.log");
         }},
        {"Save As over a file replaced by a folder while the dialog is open",
         [&] { put("OH7KBL_CW.log", kOldSavedLog); }, [&] { replaceByFolder("OH7KBL_CW.log"); },
         [&] {
             saveAs(at("OH7KBL_CW.log"));
             return cannotCreate("OH7KBL_CW.log");
         }},
        {"Open of a file deleted while the dialog is open", [&] { put("other.log", kOldBackup); },
         [&] { ASSERT_TRUE(QFile::remove(at("other.log"))); },
         [&] {
             open(at("other.log"));
             return cannotOpen("other.log");
         }},
        {"Open of a file replaced by a folder while the dialog is open",
         [&] { put("other.log", kOldBackup); }, [&] { replaceByFolder("other.log"); },
         [&] {
             open(at("other.log"));
             return cannotOpen("other.log");
         }},
        {"the history folder's place taken by a file, then New",
         [&] { put("Kobalog history", "a file in the history folder's place"); },
         {},
         [&] {
             window->mnNew->trigger();
             historyRefused();
             return QString();
         }},
        {"the history folder's place taken by a file, then Open",
         [&] {
             put("Kobalog history", "a file in the history folder's place");
             put("other.log", kOldSavedLog);
         },
         {},
         [&] {
             open(at("other.log"));
             historyRefused();
             return QString();
         }},
    };
    for (const Hazard& hazard : hazards) {
        SCOPED_TRACE(hazard.name);
        enterNewWorkFolder();
        startAndLogASecondQso();
        hazard.change();
        const WindowContent typed = content();
        // Whatever the hazard leaves on disk stays as it is, with no temporary file beside it.
        std::vector<std::string> before = disk(folder.path());
        if (hazard.changeWhileDialogOpen) {
            dialogs.whileDialogOpen = [&] {
                hazard.changeWhileDialogOpen();
                before = disk(folder.path());
            };
        }

        const QString message = hazard.act();
        QStringList shown = dialogs.errors;
        if (window->backupNotice().isVisible()) {
            shown << window->backupNotice().text();
        }
        EXPECT_EQ(shown, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(content(), typed);
        EXPECT_EQ(disk(folder.path()), before);
        expectTheLogCanStillBeSaved();
    }
}

// A file that was loaded and then deleted or replaced is written anew by the next save: the
// window's log is what the operator asked to keep.
TEST_F(FaultsWindowTest, FileChangedBetweenLoadAndSaveGetsTheWindowsLog) {
    struct Change {
        const char* name;
        std::function<void(const QString& file)> apply;
    };
    const Change changes[] = {
        {"deleted", [](const QString& file) { QFile::remove(file); }},
        {"replaced by another file",
         [this](const QString& file) {
             QFile::remove(file);
             put(QFileInfo(file).fileName(), kOldSavedLog);
         }},
        {"emptied", [this](const QString& file) { put(QFileInfo(file).fileName(), {}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        enterNewWorkFolder();
        TForm1& w = startAndLogASecondQso();
        put("opened.log", kOldBackup);
        dialogs.openAnswers.push_back(at("opened.log"));
        w.Open1->trigger();
        w.sheetModel().setCellText(kobalog::kColFrequency, 1, "7012");
        w.sheetModel().setCellText(kobalog::kColWorkedCall, 1, "OH8NW");
        change.apply(at("opened.log"));
        dialogs.saveAnswers.push_back(at("opened.log"));
        w.Save1->trigger();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << joined(dialogs.errors);
        expectHoldsTheWindowsLog(at("opened.log"));
        EXPECT_TRUE(bytesOf("opened.log").contains(" OH8NW "));

        change.apply(at("Bak.log"));  // loaded at the start, changed behind the window's back
        w.close();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << joined(dialogs.errors);
        EXPECT_FALSE(w.isVisible());
        expectHoldsTheWindowsLog(at("Bak.log"));
    }
}

#ifndef _WIN32
constexpr const char* kUnprivilegedRun = "KOBALOG_TEST_UNPRIVILEGED_RUN";
constexpr int kCannotDropRights = 77;

// Runs `body` as a user without the rights of root, where permission bits bite. As root the test
// runs again in a new process of this program that hands `ownedFolders` over to that user and
// drops to it: a forked copy of a process that has painted with Qt would hang on the painting
// threads it no longer has. Returns false when no such user can be had.
bool runWithoutRootRights(const QStringList& ownedFolders, const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    if (std::getenv(kUnprivilegedRun) != nullptr) {
        for (const QString& owned : ownedFolders) {
            if (::chown(owned.toLocal8Bit().constData(), kNobody, kNobody) != 0) {
                std::_Exit(kCannotDropRights);
            }
        }
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            std::_Exit(kCannotDropRights);
        }
        // Changing the user makes the process undumpable, and LeakSanitizer's check at the exit
        // then cannot look at the process's own threads.
        ::prctl(PR_SET_DUMPABLE, 1);
        body();
        return true;
    }

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        ::setenv(kUnprivilegedRun, "1", 1);
        ::execl("/proc/self/exe", "app_tests", filter.c_str(), static_cast<char*>(nullptr));
        std::_Exit(kCannotDropRights);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRights) {
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run as an unprivileged user failed (its messages are above), status " << status;
    return true;
}

TEST_F(FaultsWindowTest, WriteProtectedFolderKeepsEverything) {
    const bool ran = runWithoutRootRights({folder.path(), elsewhere.path()}, [this] {
        enterNewWorkFolder();
        put("saved.log", kOldSavedLog);
        put("other.log", kOldBackup);
        ASSERT_TRUE(QDir(work).mkdir("Kobalog history"));
        put("Kobalog history/2017-09-16_120000_01_OH7KBL.log", kOldSavedLog);
        TForm1& w = startAndLogASecondQso();
        const QByteArray history = at("Kobalog history").toLocal8Bit();
        ASSERT_EQ(::chmod(history.constData(), 0555), 0);
        ASSERT_EQ(::chmod(work.toLocal8Bit().constData(), 0555), 0);
        if (::access(work.toLocal8Bit().constData(), W_OK) == 0) {
            ::chmod(work.toLocal8Bit().constData(), 0755);
            ::chmod(history.constData(), 0755);
            GTEST_SKIP() << "this user writes into write-protected folders";
        }
        const WindowContent typed = content();
        const auto before = disk(work);

        // The old file itself is writable; replaced though the history cannot keep it.
        dialogs.yesNoAnswers.push_back(true);
        dialogs.saveAnswers.push_back(at("saved.log"));
        w.Save1->trigger();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_TRUE(dialogs.questions.front().contains("could not be kept in the history"));
        dialogs.questions.clear();
        dialogs.saveAnswers.push_back(at("new.log"));
        w.Save1->trigger();
        passAMinute();
        w.clock().tick();
        EXPECT_TRUE(w.backupNotice().isVisible());
        // The read-only history cannot keep the log: New and Open ask, and "No" keeps the sheet.
        w.mnNew->trigger();
        dialogs.openAnswers.push_back(at("other.log"));
        w.Open1->trigger();
        EXPECT_EQ(dialogs.questions.size(), 2);
        for (const QString& question : dialogs.questions) {
            EXPECT_TRUE(
                question.startsWith("The log on the sheet could not be kept in the "
                                    "history: Cannot create file Kobalog history/"))
                << question.toStdString();
        }
        EXPECT_EQ(content(), typed);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(dialogs.errors, (QStringList{"Cannot create file " + at("saved.log") + ".",
                                               "Cannot create file " + at("new.log") + "."}));
        EXPECT_TRUE(dialogs.questions.value(2).contains("Cannot create file Bak.log."));
        EXPECT_EQ(disk(work), before);
        EXPECT_EQ(content(), typed);
        expectTheLogCanStillBeSaved();
        ::chmod(work.toLocal8Bit().constData(), 0755);
        ::chmod(history.constData(), 0755);
    });
    if (!ran) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
}

#else
TEST_F(FaultsWindowTest, WriteProtectedFolderKeepsEverything) {
    GTEST_SKIP() << "Windows protects folders by access lists alone, which Wine does not keep";
}
#endif

}  // namespace
