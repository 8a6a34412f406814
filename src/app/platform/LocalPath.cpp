#include "platform/LocalPath.h"

#include <QFile>

std::string localPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}
