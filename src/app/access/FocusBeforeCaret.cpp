#include "access/FocusBeforeCaret.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// A cell editor is spoken as the cell it edits, and a combo box's field as the combo box.
bool speaksForItself(const QLineEdit* field) {
    for (const QWidget* up = field->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(up) != nullptr ||
            qobject_cast<const QComboBox*>(up) != nullptr) {
            return false;
        }
        if (up->isWindow()) {
            break;
        }
    }
    return true;
}

// What the operator does to a field: it must find the field as the focus leaves it.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusOut:
            return true;
        default:
            return false;
    }
}

}  // namespace

FocusBeforeCaret::FocusBeforeCaret(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool FocusBeforeCaret::eventFilter(QObject* watched, QEvent* event) {
    if (giving_) {
        return false;
    }
    if (held_ != nullptr && watched == held_ && isInput(event->type())) {
        giveHeldFocus();
        return false;
    }
    // An application's filter sees the focus coming before the field does; Qt tells a screen
    // reader of it once the field has been told.
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && QApplication::focusWidget() == field && speaksForItself(field)) {
            giveHeldFocus();
            held_ = field;
            reason_ = static_cast<QFocusEvent*>(event)->reason();
            QMetaObject::invokeMethod(this, &FocusBeforeCaret::giveHeldFocus, Qt::QueuedConnection);
            return true;
        }
    }
    return false;
}

void FocusBeforeCaret::giveHeldFocus() {
    const QPointer<QLineEdit> field = held_;
    held_ = nullptr;
    if (field == nullptr || QApplication::focusWidget() != field) {
        return;
    }
    giving_ = true;
    QFocusEvent focusIn(QEvent::FocusIn, reason_);
    QCoreApplication::sendEvent(field, &focusIn);
    giving_ = false;
}
