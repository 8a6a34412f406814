// One Kobalog per folder: the real program started twice in one folder, and two locks in one
// process.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "window/FolderLock.h"

namespace {

QProcess* startProgram(const QString& folder) {
    auto* program = new QProcess;
    program->setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->start(QStringLiteral(KOBALOG_PROGRAM), {});
    return program;
}

}  // namespace

TEST(FolderLock, ASecondStartInTheFolderLeavesTheFirstAloneAndAStaleLockIsTakenOver) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lockFile = FolderLock::lockFileName(folder.path());

    std::unique_ptr<QProcess> first(startProgram(folder.path()));
    ASSERT_TRUE(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockFile), 20000);

    std::unique_ptr<QProcess> second(startProgram(folder.path()));
    ASSERT_TRUE(second->waitForFinished(20000));  // no window of its own, no question
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();  // a crash: the lock file stays behind
    first->waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    std::unique_ptr<QProcess> third(startProgram(folder.path()));
    ASSERT_TRUE(third->waitForStarted());
    EXPECT_FALSE(third->waitForFinished(3000));  // it runs: the stale lock was taken over
    third->kill();
    third->waitForFinished();
}

TEST(FolderLock, ALaterClaimAsksTheHolderForItsWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FolderLock holder(folder.path());
    QSignalSpy raised(&holder, &FolderLock::raiseRequested);
    ASSERT_EQ(holder.claim(), FolderLock::Claim::Taken);

    FolderLock later(folder.path());
    EXPECT_EQ(later.claim(), FolderLock::Claim::OtherRaised);
    QTRY_COMPARE(raised.count(), 1);
}
