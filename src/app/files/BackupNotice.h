#pragma once

#include "access/AccessibleLabel.h"

// Tells the operator that Autosave could not write the backup, without taking the focus or a
// key: a line in the status bar, announced to a screen reader as an alert, that stays until a
// backup succeeds. It takes the room the status bar has and never widens the window: a message
// longer than that room wraps, and the status bar grows upwards while it shows, so that the
// message is read whole.
class BackupNotice : public AccessibleLabel {
    Q_OBJECT
public:
    explicit BackupNotice(QWidget* parent = nullptr);

    // Shows the failure; a screen reader hears it once for each new message.
    void showFailure(const QString& errorMessage);
    // Hides the notice once a backup has been written.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives the status bar the height the wrapped message needs, or its own height back.
    void fitHeight();
    QRect textRoom() const;

    int barHeight_ = -1;
};
