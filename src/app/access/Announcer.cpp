/*
 * Shows status messages in a label and prompts a screen reader to speak them, stamping each with a
 * clock shared by all announcers. The constructor installs the accessible roles first, so that the
 * label is presented as a notification whose name is its text.
 */
#include "access/Announcer.h"

#include <QAccessible>

#include "access/AccessibleRoles.h"
#include "sheet/row_name.h"

Announcer::Announcer(QWidget* parent) : QLabel(parent) {
    installAccessibleRoles();
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // A long message may be cut off, but does not force the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
    hide();
}

void Announcer::announce(const QString& message) {
    announcedAt_ = clock();
    // The text must be in place before show(), since it is what gets read then.
    setText(message);
    setToolTip(message);
    // A notification is spoken as it appears; shown again, it is spoken again.
    hide();
    show();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Announcer::announceChange(const QString& message) {
    if (message != text() || isHidden()) {
        announce(message);
    }
}

bool Announcer::spokeSince(qint64 since, qint64 recent) const {
    // Before the first message the time is -1, which fails against any time taken from clock().
    // With a message at 5000 and `recent` 2000, the answer turns false after 7000.
    return announcedAt_ >= since && clock() - announcedAt_ <= recent;
}

qint64 Announcer::clock() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

QString Announcer::qsoLogged(int row, const QString& call, const QString& report,
                             const QString& number, const QString& region) {
    return tr("QSO %1 logged: %2, %3 %4 %5")
        .arg(QString::fromStdString(kobalog::rowNumber(row)), call.trimmed(), report, number,
             region);
}

QString Announcer::withFinding(const QString& message, const QString& finding) {
    if (finding.isEmpty()) {
        return message;
    }
    // A cell's findings come one a line; spoken, a line end is no pause.
    return tr("%1. %2").arg(message, QString(finding).replace(QChar('\n'), QStringLiteral(". ")));
}
