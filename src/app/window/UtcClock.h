#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <string>

#include "text/clock.h"

class AccessibleLabel;
class QAction;
class QTimer;

// The window's one-second clock (the form's Timer1): the instant every command reads, and with
// "Realtime" ticked the UTC time in the status bar, in the logging window and in the QSOs.
class UtcClock : public QObject {
    Q_OBJECT
public:
    // Reads `timeSource` (the system clock when empty); shows the time in the two panels.
    UtcClock(kobalog::TimeSource timeSource, const QAction& realtime, AccessibleLabel& clockPanel,
             AccessibleLabel& hhmmPanel, QObject* parent);

    std::chrono::system_clock::time_point now() const;
    // The time HHMM of the last real-time tick; empty before the first.
    const std::string& utcTimeText() const { return utcTimeText_; }

    void start();
    // One tick: what the timer does every second.
    void tick();

signals:
    void ticked(std::chrono::system_clock::time_point instant);
    // A tick with "Realtime" ticked, after the panels show the time `hhmm`.
    void realTimeShown(const QString& hhmm);

private:
    kobalog::TimeSource timeSource_;
    const QAction& realtime_;
    AccessibleLabel& clockPanel_;
    AccessibleLabel& hhmmPanel_;
    QTimer* timer_;
    std::string utcTimeText_;
};
