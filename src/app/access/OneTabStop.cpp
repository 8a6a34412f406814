/*
 * Filters the key presses of one control so that Tab and Shift+Tab carry the focus past all its
 * parts. The filter works out the direction, neighbour() walks Qt's focus chain for the next
 * control in the same window, and the key is then swallowed.
 */
#include "access/OneTabStop.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

bool takesTab(const QWidget* widget, const QWidget* window) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible() &&
           widget->isEnabled() && widget->window() == window;
}

// The control Tab (or Shift+Tab) reaches from `from`, as Qt's own focus chain orders them.
QWidget* neighbour(QWidget* from, bool backward) {
    const QWidget* window = from->window();
    QWidget* next = backward ? from->previousInFocusChain() : from->nextInFocusChain();
    while (next != from && next != nullptr) {
        // The control's inner widgets are in the chain too and must be passed over. The chain is a
        // ring, so coming back to `from` means nothing else takes Tab.
        if (!from->isAncestorOf(next) && takesTab(next, window)) {
            return next->focusProxy() != nullptr ? next->focusProxy() : next;
        }
        next = backward ? next->previousInFocusChain() : next->nextInFocusChain();
    }
    return nullptr;
}

}  // namespace

OneTabStop::OneTabStop(QWidget* control) : QObject(control) {
    control->installEventFilter(this);
}

bool OneTabStop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return QObject::eventFilter(watched, event);
    }
    // Shift+Tab usually arrives as Key_Backtab, but may come as Key_Tab with Shift held.
    const bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    if (QWidget* next = neighbour(static_cast<QWidget*>(watched), backward)) {
        next->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    // Swallowed even without a neighbour, or the control would step to its next part.
    return true;
}
