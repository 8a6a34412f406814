/*
 * Lets tests drive the real main window without a person at the screen. WindowTest moves each test
 * into its own temporary working folder, start() then builds the window on a settable clock and a
 * FakeInteraction, and keys are sent to whatever has the focus. A test queues its answers before
 * it triggers an action, because the window asks while the action runs, and afterwards it reads
 * the recorded messages and the cells. Files the window should find at its start have to be
 * written before start().
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "access/AccessibleLabel.h"
#include "files/BackupNotice.h"
#include "files/LogFiles.h"
#include "grid/LinesModel.h"
#include "grid/LogSheetModel.h"
#include "text/clock.h"
#include "widgets/Interaction.h"
#include "window/TForm1.h"
#include "window/UtcClock.h"

// Writes the window's sheet through its edits, as the rows that come with a load are written:
// the views are told, and the writing is no step to undo.
inline void writeSheet(TForm1& w, const std::function<void(kobalog::LogSheet&)>& write) {
    // The load is given the current cell as its cursor, and the callback leaves the cursor it
    // receives alone.
    kobalog::Cursor cursor = w.currentCell();
    w.sheetModel().completeLoad(cursor,
                                [&](kobalog::LogSheet& sheet, kobalog::Cursor&) { write(sheet); });
}

// Runs `answer` on the real file dialog once it is shown modally.
inline void answerDialog(std::function<void(QFileDialog&)> answer) {
    // Call this before the code that opens the dialog: that call blocks, and the timer fires
    // inside the dialog's own event loop. The timer has no parent and lives until a file dialog is
    // found.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, as an answer that processes events could otherwise
            // be started a second time. deleteLater is needed because the timer is still emitting
            // the signal that runs this lambda.
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start(10);
}

// Answers the window's dialogs and boxes from queues and records every error shown.
class FakeInteraction : public Interaction {
public:
    QStringList errors;
    QStringList questions;
    // Answers are used from the front, one for each question, so queue them in the order in which
    // the window will ask.
    std::deque<bool> yesNoAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    QStringList openInitialFiles;
    QStringList openFolders;
    QStringList saveProposals;
    std::deque<QString> adifAnswers;
    QStringList adifProposals;
    QStringList informations;
    QStringList prompts;
    std::deque<QString> textAnswers;
    std::deque<QString> adifOpenAnswers;
    QStringList itemQuestions;
    QList<QStringList> itemLists;
    std::deque<std::optional<int>> itemAnswers;

    void showError(QWidget*, const QString& message) override { errors << message; }
    bool askYesNo(QWidget*, const QString& question) override {
        questions << question;
        // With no answer queued the reply is no, so an unexpected question does not stop the test;
        // it can be found in questions.
        if (yesNoAnswers.empty()) {
            return false;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    QString chooseFileToOpen(QWidget*, const QString& initialFile) override {
        openInitialFiles << initialFile;
        return pop(openAnswers);
    }
    // Shares openAnswers with chooseFileToOpen; which of the two was asked shows in openFolders
    // and openInitialFiles.
    QString chooseFileToOpenIn(QWidget*, const QString& folder) override {
        openFolders << folder;
        return pop(openAnswers);
    }
    QString chooseFileToSave(QWidget*, const QString& proposedName) override {
        saveProposals << proposedName;
        return pop(saveAnswers);
    }
    QString chooseAdifFile(QWidget*, const QString& proposedFile) override {
        adifProposals << proposedFile;
        return pop(adifAnswers);
    }
    // The file proposed is not recorded, unlike in the other choosers.
    QString chooseAdifFileToOpen(QWidget*, const QString&) override { return pop(adifOpenAnswers); }
    std::optional<int> chooseItem(QWidget*, const QString& question,
                                  const QStringList& items) override {
        // Question and list are stored together, so the same index in both belongs to one box. The
        // answer is an index into items, and nullopt stands for a cancelled box.
        itemQuestions << question;
        itemLists << items;
        if (itemAnswers.empty()) {
            return std::nullopt;
        }
        const std::optional<int> answer = itemAnswers.front();
        itemAnswers.pop_front();
        return answer;
    }
    void showInformation(QWidget*, const QString& message) override { informations << message; }
    std::optional<QString> askText(QWidget*, const QString& prompt, const QString&) override {
        prompts << prompt;
        // An empty queue gives nullopt, a cancelled box, which differs from a queued empty string,
        // a text left empty. The text proposed by the window is ignored.
        if (textAnswers.empty()) {
            return std::nullopt;
        }
        QString answer = textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }

private:
    // Without a queued answer this gives a null string, as a cancelled file dialog does.
    static QString pop(std::deque<QString>& answers) {
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A window started in an empty working folder, with a clock the test sets.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousDir = QDir::currentPath();
        // Relative file names now lead into the temporary folder, so a test neither finds nor
        // changes files of the folder it was started from. The old folder is kept for TearDown.
        QDir::setCurrent(folder.path());
    }

    void TearDown() override {
        // A test may end without having called start(). The window goes before the working folder
        // is changed back, so anything it still writes by a relative name stays in the temporary
        // folder.
        if (window) {
            window->hide();
            window.reset();
        }
        QDir::setCurrent(previousDir);
    }

    // Creates and shows the window, with the keyboard focus where the start puts it.
    TForm1& start() {
        // The clock reads clockNow at every call, so a test can move the time on while the window
        // is open.
        window = std::make_unique<TForm1>(interaction, [this] { return clockNow; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    // Writes a file into the working folder.
    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder.path()).filePath(name));
        // The assertion leaves this helper alone; the test is marked as failed but goes on after
        // the call.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(QDir(folder.path()).filePath(name));
        // A missing file and an empty one both give an empty array, so this cannot show that a
        // file exists.
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return file.readAll();
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Types text into whatever has the keyboard focus, as the operator does.
    static void type(const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 128) {
                // Without a widget QTest sends the key to the one that has the focus. The cast
                // picks the overload for widgets, as a bare nullptr would fit the one for windows
                // too.
                QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
            } else {
                // QTest knows only ASCII keys; other characters come as their typed text.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &press);
                QApplication::sendEvent(QApplication::focusWidget(), &release);
            }
        }
        // Events queued by the keys are handled here, so the test can check their effect right
        // after the call.
        QApplication::processEvents();
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        QApplication::processEvents();
    }

    // Takes the column first, while the model's index takes the row first.
    QString cell(int column, int row) const {
        return window->sheetModel().index(row, column).data().toString();
    }

    // The texts of a row as the grid shows them, from `firstColumn` on.
    QStringList rowTexts(int row, int firstColumn = 0) const {
        QStringList texts;
        for (int column = firstColumn; column < kobalog::kColumnCount; ++column) {
            texts << cell(column, row);
        }
        return texts;
    }

    FakeInteraction interaction;
    QTemporaryDir folder;
    QString previousDir;
    // 07:02:05 on 17 September 2017; a test may set another time before or after start().
    std::chrono::system_clock::time_point clockNow =
        std::chrono::sys_days{std::chrono::year{2017} / 9 / 17} + std::chrono::hours{7} +
        std::chrono::minutes{2} + std::chrono::seconds{5};
    // Declared last so that it is destroyed first, while the interaction and the clock it uses
    // still exist.
    std::unique_ptr<TForm1> window;
};
