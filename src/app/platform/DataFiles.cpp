#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

QString fieldDataFile(const QString& name) {
#ifdef Q_OS_WIN
    const QStringList folders = {
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
#else
    const QStringList folders = {QStringLiteral("/usr/share/hamradio-files")};
#endif
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return QDir(folders.front()).filePath(name);
}
