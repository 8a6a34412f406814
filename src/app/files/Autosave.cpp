/*
 * Decides at each clock tick whether the log needs a backup, and writes it. Signals of the watched
 * controls only set a flag; tick compares that flag, the menu item and the time since the last
 * attempt, and renders the log only when a backup is due.
 */
#include "files/Autosave.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <utility>

#include "files/BackupNotice.h"
#include "widgets/Interaction.h"
#include "platform/LocalPath.h"
#include "grid/LogSheetModel.h"
#include "text/error.h"

namespace {

constexpr std::chrono::minutes kAutosaveInterval{1};

}  // namespace

Autosave::Autosave(QString backupName, const QAction& switchedOn, BackupNotice& notice,
                   const kobalog::TextFileWriter& fileWriter, kobalog::TimeSource timeSource,
                   std::function<std::vector<std::string>()> renderedLog, QObject* parent)
    : QObject(parent),
      backupName_(std::move(backupName)),
      switchedOn_(switchedOn),
      notice_(notice),
      fileWriter_(fileWriter),
      timeSource_(std::move(timeSource)),
      renderedLog_(std::move(renderedLog)) {}

void Autosave::watch(std::initializer_list<QObject*> controls) {
    for (QObject* control : controls) {
        // An object of none of these types, or a null pointer, matches no cast and is passed over
        // silently.
        if (auto* model = qobject_cast<LogSheetModel*>(control)) {
            connect(model, &LogSheetModel::logChanged, this, &Autosave::markChanged);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, this, &Autosave::markChanged);
        } else if (auto* memo = qobject_cast<QTextEdit*>(control)) {
            connect(memo, &QTextEdit::textChanged, this, &Autosave::markChanged);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // In an editable box typed text need not change the index, so its text is watched
            // instead.
            if (combo->isEditable()) {
                connect(combo, &QComboBox::editTextChanged, this, &Autosave::markChanged);
            } else {
                connect(combo, &QComboBox::currentIndexChanged, this, &Autosave::markChanged);
            }
        }
    }
}

// Without this call lastBackup_ is the clock's epoch, and the first change would be due at the
// next tick.
void Autosave::startFrom(std::chrono::system_clock::time_point instant) {
    lastBackup_ = instant;
    changedSinceBackup_ = false;
}

void Autosave::tick(std::chrono::system_clock::time_point instant) {
    // After a backup at 12:00:00 a tick at 12:00:59 returns and one at 12:01:00 goes on.
    if (!switchedOn_.isChecked() || !changedSinceBackup_ ||
        instant - lastBackup_ < kAutosaveInterval) {
        return;
    }
    try {
        writeBackup(renderedLog_());
    } catch (const kobalog::Error& error) {
        // The change flag stays set, so moving the time alone makes the next try wait a full
        // minute instead of coming at the next tick.
        lastBackup_ = instant;
        // A box would take the Enter meant for the log sheet at a moment the operator did not
        // choose; the notice takes no key.
        notice_.showFailure(errorMessage(error));
    }
}

void Autosave::writeBackup(const std::vector<std::string>& lines) {
    // The write comes first: if it throws, the flag and the notice stay as they were.
    fileWriter_.write(localPath(backupName_), lines);
    changedSinceBackup_ = false;
    notice_.clear();
    lastBackup_ = timeSource_();
}
