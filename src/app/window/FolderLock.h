#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One Kobalog per working folder: two would both load Bak.log, and the last to close would write
// over what the first one wrote. The first start takes the folder's lock file and listens on a
// local socket named after the folder; a later start finds the lock taken and asks the running
// one to come to the front instead. A lock left by a crashed Kobalog is taken over.
class FolderLock : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Taken,        // this is the folder's Kobalog
        OtherRaised,  // another one runs there and was asked to come to the front
        OtherSilent,  // another one holds the lock but does not answer
    };

    explicit FolderLock(const QString& folder, QObject* parent = nullptr);

    // Takes the folder for this process, or tells the one that has it. A folder where no lock
    // file can be made (read-only, say) is taken without one.
    Claim claim();

    // What a later start tells when the folder's Kobalog does not answer.
    static QString alreadyRunsText(const QString& folder);

    // The lock file in the folder.
    static QString lockFileName(const QString& folder);

signals:
    // A later start in the folder asked for the window.
    void raiseRequested();

private:
    QString serverName_;
    QLockFile lock_;
    QLocalServer server_;
};
