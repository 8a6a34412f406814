#pragma once

#include <QElapsedTimer>
#include <QLabel>

// A status-bar message that a screen reader speaks when it is given: a QSO logged, a file
// saved, calls offered. The last message stays on show for the eye.
class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    // Shows `message` and has it spoken, also when it repeats the last one.
    void announce(const QString& message);
    // Has `message` spoken unless it is the message last given.
    void announceChange(const QString& message);
    // Whether a message was given since `since` (a time of `clock()`) and is at most `recent`
    // milliseconds old, so that it is likely still being spoken.
    bool spokeSince(qint64 since, qint64 recent) const;
    // The milliseconds of the announcers' clock, which runs from the program's start.
    static qint64 clock();

    // "QSO 12 logged: OH3ZZ, 59 015 UU", of the sheet row (counted from 0) a QSO was logged
    // into, named by its number in the "#" column.
    static QString qsoLogged(int row, const QString& call, const QString& report,
                             const QString& number, const QString& region);
    // The message followed by the finding it comes with, when there is one.
    static QString withFinding(const QString& message, const QString& finding);

private:
    qint64 announcedAt_ = -1;
};
