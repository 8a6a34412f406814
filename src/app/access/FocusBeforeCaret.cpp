#include "access/FocusBeforeCaret.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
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

}  // namespace

FocusBeforeCaret::FocusBeforeCaret(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool FocusBeforeCaret::eventFilter(QObject* watched, QEvent* event) {
    // An application's filter sees the focus coming before the field does.
    if (event->type() == QEvent::FocusIn && QAccessible::isActive()) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && QApplication::focusWidget() == field && speaksForItself(field)) {
            QAccessibleEvent focus(field, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    return QObject::eventFilter(watched, event);
}
