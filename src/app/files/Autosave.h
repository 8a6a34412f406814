#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "text/clock.h"
#include "text/text_file.h"

class BackupNotice;
class QAction;

// Autosave: while its menu item is ticked, writes the backup Bak.log once a minute when the log
// or the station data changed since the last backup. A failed write shows the notice in the
// status bar, never a box, and is tried again a minute later.
class Autosave : public QObject {
    Q_OBJECT
public:
    // Writes to `backupName`; `renderedLog` gives the log's Cabrillo lines as they are now.
    Autosave(QString backupName, const QAction& switchedOn, BackupNotice& notice,
             const kobalog::TextFileWriter& fileWriter, kobalog::TimeSource timeSource,
             std::function<std::vector<std::string>()> renderedLog, QObject* parent);

    // Counts every change of these as a change of the log: the sheet model, edits, memos and
    // combo boxes (an editable one by its text, another one by its choice).
    void watch(std::initializer_list<QObject*> controls);
    // Notes a change the watched controls do not tell of.
    void markChanged() { changedSinceBackup_ = true; }
    // Starts counting from `instant` with nothing changed, as after the log the program started
    // with.
    void startFrom(std::chrono::system_clock::time_point instant);
    // One tick of the clock: writes the backup when it is due.
    void tick(std::chrono::system_clock::time_point instant);

private:
    void writeBackup(const std::vector<std::string>& lines);

    QString backupName_;
    const QAction& switchedOn_;
    BackupNotice& notice_;
    const kobalog::TextFileWriter& fileWriter_;
    kobalog::TimeSource timeSource_;
    std::function<std::vector<std::string>()> renderedLog_;
    bool changedSinceBackup_ = false;
    std::chrono::system_clock::time_point lastBackup_;
};
