// Where Kobalog works: the folder it was started in, unless that is an installed copy's own
// folder, which is no place for the user's logs.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/WorkingFolder.h"

TEST(WorkingFolder, OnlyAnInstalledCopyStartedInItsOwnFolderMovesToDocuments) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    const QString program = top.filePath(QStringLiteral("Programs/Kobalog"));
    const QString logs = top.filePath(QStringLiteral("M\u00E4kel\u00E4 logs"));
    const QString documents = top.filePath(QStringLiteral("Documents"));
    // Only the program's folder and the logs' folder are made. The documents folder stays a mere
    // path, so the two rows that expect a folder inside it do not need it to exist beforehand.
    ASSERT_TRUE(top.mkpath(program) && top.mkpath(logs));
    const QString inDocuments = QDir(documents).filePath(QStringLiteral("Kobalog"));

    struct Case {
        const char* what;
        QString current;
        bool installed;
        QString expected;
    };
    // The second row's path goes up from Programs/Kobalog and down into it again, with a slash at
    // the end. It is the same folder under a different text, so comparing the two strings as they
    // stand would not match them.
    const Case cases[] = {
        {"installed, started in its folder", program, true, inDocuments},
        {"installed, the folder written another way", program + QStringLiteral("/../Kobalog/"),
         true, inDocuments},
        {"installed, started in a folder of logs", logs, true, logs},
        {"portable, started in its folder", program, false, program},
        {"portable, started in a folder of logs", logs, false, logs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(workingFolderFor(c.current, program, c.installed, documents), c.expected);
    }
}
