#include "platform/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool sameFolder(const QString& a, const QString& b) {
    const QString first = QFileInfo(a).canonicalFilePath();
    const QString second = QFileInfo(b).canonicalFilePath();
    if (first.isEmpty() || second.isEmpty()) {
        return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
    }
    // Windows' names are the same in any case.
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString workingFolderFor(const QString& current, const QString& programFolder, bool installedCopy,
                         const QString& documents) {
    if (installedCopy && sameFolder(current, programFolder)) {
        return QDir(documents).filePath(QStringLiteral("Kobalog"));
    }
    return current;
}

void enterWorkingFolder() {
#ifdef Q_OS_WIN
    const QString program = QCoreApplication::applicationDirPath();
    const bool installed =
        QFileInfo::exists(QDir(program).filePath(QString::fromLatin1(kUninstallerName)));
    const QString folder = workingFolderFor(
        QDir::currentPath(), program, installed,
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (folder != QDir::currentPath() && QDir().mkpath(folder)) {
        QDir::setCurrent(folder);
    }
#endif
}
