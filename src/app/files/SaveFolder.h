#pragma once

#include <QString>

// The folder the save dialogs ("Save As...", "Export ADIF...") open in: that of the last log
// saved, else the working folder, never the folder another dialog happened to show last (the
// history folder after "Open Previous Log...").
class SaveFolder {
public:
    // Notes the file "Save As..." wrote.
    void rememberSavedFile(const QString& fileName);

    // Returns the full path of `fileName` in the folder to propose.
    QString proposedPath(const QString& fileName) const;

private:
    QString lastSaveFolder_;
};
