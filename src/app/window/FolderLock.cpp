#include "window/FolderLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {

constexpr int kAnswerWaitMs = 2000;

}  // namespace

QString FolderLock::lockFileName(const QString& folder) {
    return QDir(folder).absoluteFilePath(QStringLiteral("Kobalog.lock"));
}

FolderLock::FolderLock(const QString& folder, QObject* parent)
    : QObject(parent), lock_(lockFileName(folder)) {
    // Socket names are one namespace for the machine: the folder's canonical path, hashed.
    const QString canonical = QDir(folder).canonicalPath();
    serverName_ =
        QStringLiteral("kobalog-") +
        QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1)
                                .toHex()
                                .left(24));
    lock_.setStaleLockTime(0);  // only a lock whose process is gone is stale
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit raiseRequested();
        }
    });
}

FolderLock::Claim FolderLock::claim() {
    if (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) {
            return Claim::Taken;
        }
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        return socket.waitForConnected(kAnswerWaitMs) ? Claim::OtherRaised : Claim::OtherSilent;
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(serverName_)) {
        // A socket left by a crash: the lock is ours, so the name is too.
        QLocalServer::removeServer(serverName_);
        server_.listen(serverName_);
    }
    return Claim::Taken;
}

QString FolderLock::alreadyRunsText(const QString& folder) {
    return tr("Kobalog already runs in this folder (%1).").arg(QDir::toNativeSeparators(folder));
}
