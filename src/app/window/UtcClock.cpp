/*
 * Reads the time once per tick, passes that instant on, and shows it as UTC while the real-time
 * action is checked. The timer runs only after start().
 */
#include "window/UtcClock.h"

#include <QAction>
#include <QTimer>

#include "access/AccessibleLabel.h"
#include "texts/Cp1252.h"

UtcClock::UtcClock(kobalog::TimeSource timeSource, const QAction& realtime,
                   AccessibleLabel& clockPanel, AccessibleLabel& hhmmPanel, QObject* parent)
    : QObject(parent),
      timeSource_(std::move(timeSource)),
      realtime_(realtime),
      clockPanel_(clockPanel),
      hhmmPanel_(hhmmPanel),
      timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &UtcClock::tick);
}

std::chrono::system_clock::time_point UtcClock::now() const {
    return timeSource_ ? timeSource_() : std::chrono::system_clock::now();
}

void UtcClock::start() {
    timer_->start();
}

void UtcClock::tick() {
    const auto instant = now();
    // Sent before the check, so listeners get the instant even with real time off.
    emit ticked(instant);
    if (!realtime_.isChecked()) {
        return;
    }
    const kobalog::TimeOfDay utc = kobalog::utcTimeOfDay(instant);
    clockPanel_.setText(cp1252::toQt(kobalog::clockText(utc)));
    // Stored before realTimeShown goes out, so a slot reading utcTimeText() finds the same time;
    // with real time off the last value stays.
    utcTimeText_ = kobalog::hhmmText(utc);
    hhmmPanel_.setText(cp1252::toQt(utcTimeText_));
    emit realTimeShown(cp1252::toQt(utcTimeText_));
}
