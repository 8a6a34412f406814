/*
 * Shows a failed backup as a wrapped line in the status bar and fits the bar's height to it.
 * Showing, clearing and resizing all end in fitHeight, which measures the text in the same
 * rectangle that paintEvent draws it in; the two must keep the same room and wrapping, or text is
 * cut off.
 */
#include "files/BackupNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace {

// A screen reader announces an alert when it appears, where it reads a label only when asked.
QAccessibleInterface* alertRole(const QString& className, QObject* object) {
    // The string must match the class name. For other classes the null result lets Qt ask its
    // other factories.
    if (className == QLatin1String("BackupNotice") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

}  // namespace

BackupNotice::BackupNotice(QWidget* parent) : AccessibleLabel(parent) {
    // The static makes the factory install once, however many notices are created.
    static const bool roleInstalled = [] {
        QAccessible::installFactory(alertRole);
        return true;
    }();
    (void)roleInstalled;
    setObjectName(QStringLiteral("BackupNotice"));
    // The status bar gives it what room is left; its text asks for none.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
    setAccessibleName(tr("Backup notice"));
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setStyleSheet(
        QStringLiteral("QLabel { color: #8b0000; background: #fff4c2; padding: 0 4px; }"));
    setToolTip(
        tr("The backup Bak.log could not be written. Autosave tries again "
           "every minute; this notice stays until a backup succeeds."));
    hide();
}

void BackupNotice::showFailure(const QString& errorMessage) {
    const QString notice = tr("Autosave failed: %1 Retrying every minute.").arg(errorMessage);
    // A retry that fails with the same message stops here, so the alert is not repeated every
    // minute.
    if (!isHidden() && text() == notice) {
        return;
    }
    setText(notice);
    // Text and visibility must be set before fitHeight, which reads both.
    show();
    fitHeight();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void BackupNotice::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRoom(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

QRect BackupNotice::textRoom() const {
    return contentsRect().adjusted(4, 0, -4, 0);  // the padding of its style sheet
}

void BackupNotice::resizeEvent(QResizeEvent* event) {
    AccessibleLabel::resizeEvent(event);
    // A new width can change the number of wrapped lines.
    fitHeight();
}

void BackupNotice::fitHeight() {
    QWidget* bar = parentWidget();
    if (bar == nullptr) {
        return;
    }
    // Kept at the first call, before this method has changed the height, so it is the height to go
    // back to.
    if (barHeight_ < 0) {
        barHeight_ = bar->height();
    }
    int height = barHeight_;
    if (!isHidden() && textRoom().width() > 0) {
        const QRect wrapped = fontMetrics().boundingRect(textRoom(), Qt::TextWordWrap, text());
        // The bar's height less the notice's is the room around it. With a bar of 24, a notice of
        // 20 and text of 48 this gives 48 + 4 + 2 = 54; once both have grown by 30 it gives 54
        // again.
        height = std::max(height, wrapped.height() + bar->height() - this->height() + 2);
    }
    // Setting the height can resize the notice and lead back here; an unchanged height ends that
    // round.
    if (bar->height() != height) {
        bar->setFixedHeight(height);
    }
}

void BackupNotice::clear() {
    if (isHidden()) {
        return;
    }
    // Hidden first, so that fitHeight gives the bar its own height back.
    hide();
    setText(QString());
    fitHeight();
}
