#pragma once

#include "AccessibleLabel.h"

// Tells the operator that Autosave could not write the backup, without taking the focus or a
// key: a line in the status bar, announced to a screen reader as an alert, that stays until a
// backup succeeds.
class BackupNotice : public AccessibleLabel {
    Q_OBJECT
public:
    explicit BackupNotice(QWidget* parent = nullptr);

    // Shows the failure; a screen reader hears it once for each new message.
    void showFailure(const QString& errorMessage);
    // Hides the notice once a backup has been written.
    void clear();
};
