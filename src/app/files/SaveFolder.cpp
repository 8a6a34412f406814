/*
 * Remembers the last saved file's folder as an absolute path, so a changed working folder cannot
 * shift the proposal.
 */
#include "files/SaveFolder.h"

#include <QDir>
#include <QFileInfo>

void SaveFolder::rememberSavedFile(const QString& fileName) {
    lastSaveFolder_ = QFileInfo(fileName).absolutePath();
}

QString SaveFolder::proposedPath(const QString& fileName) const {
    return QDir(lastSaveFolder_.isEmpty() ? QDir::currentPath() : lastSaveFolder_)
        .filePath(fileName);
}
