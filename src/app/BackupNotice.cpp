#include "BackupNotice.h"

#include <QAccessible>

BackupNotice::BackupNotice(QWidget* parent) : AccessibleLabel(parent) {
    setObjectName(QStringLiteral("BackupNotice"));
    setAccessibleName(QStringLiteral("Backup notice"));
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(
        QStringLiteral("QLabel { color: #8b0000; background: #fff4c2; padding: 0 4px; }"));
    setToolTip(
        QStringLiteral("The backup Bak.log could not be written. Autosave tries again "
                       "every minute; this notice stays until a backup succeeds."));
    hide();
}

void BackupNotice::showFailure(const QString& errorMessage) {
    const QString notice =
        QStringLiteral("Autosave failed: %1 Retrying every minute.").arg(errorMessage);
    if (!isHidden() && text() == notice) {
        return;
    }
    setText(notice);
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void BackupNotice::clear() {
    if (isHidden()) {
        return;
    }
    hide();
    setText(QString());
}
