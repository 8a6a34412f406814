/*
 * Turns the pages of a tab widget by window-wide shortcuts and takes the keyboard focus along.
 * Each shortcut calls turn() with a step of 1 or -1, and focusIntoPage() lets focusTargetIn()
 * choose the control, a choice that PaneNavigator shares.
 */
#include "access/PageKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>

namespace {

bool takesTabFocus(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible() &&
           widget->isEnabled();
}

}  // namespace

QWidget* focusTargetIn(QWidget* area) {
    // Qt remembers the last focused child even while the focus is elsewhere; it is passed over if
    // since hidden or disabled.
    QWidget* last = area->focusWidget();
    if (last != nullptr && last != area && takesTabFocus(last)) {
        return last;
    }
    if (takesTabFocus(area)) {
        return area;
    }
    for (QWidget* next = area->nextInFocusChain(); next != area; next = next->nextInFocusChain()) {
        if (area->isAncestorOf(next) && takesTabFocus(next)) {
            return next;
        }
    }
    return nullptr;
}

PageKeys::PageKeys(QTabWidget* pages, QWidget* window) : QObject(window), pages_(pages) {
    // Shift+Tab can reach Qt as Backtab or as Tab, so both forms are listed.
    const QList<std::pair<QKeySequence, int>> keys = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turn(step); });
    }
}

void PageKeys::turn(int step) {
    const int count = pages_->count();
    if (count == 0) {
        return;
    }
    // Adding count keeps the index from going negative: of 4 pages, from page 0 a step of -1 gives
    // (-1 + 4) % 4 = 3.
    pages_->setCurrentIndex(((pages_->currentIndex() + step) % count + count) % count);
    focusIntoPage();
}

void PageKeys::focusIntoPage() {
    if (QWidget* target = focusTargetIn(pages_->currentWidget())) {
        target->setFocus(Qt::TabFocusReason);
    }
}
