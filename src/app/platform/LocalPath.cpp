#include "platform/LocalPath.h"

#include <QFile>

std::string localPath(const QString& fileName) {
#ifdef Q_OS_WIN
    // The core takes UTF-8 on Windows and opens with the UTF-16 calls: the ANSI code page
    // could not name C:\Users\Mäkelä on a Greek or Japanese Windows.
    return fileName.toStdString();
#else
    return QFile::encodeName(fileName).toStdString();
#endif
}
