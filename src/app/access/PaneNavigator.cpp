/*
 * Cycles the keyboard focus through the window's panes with F6 and Shift+F6. move() asks for the
 * panes afresh, drops those that are hidden or have nothing to focus, finds the one holding the
 * focus and steps from there.
 */
#include "access/PaneNavigator.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "access/PageKeys.h"

PaneNavigator::PaneNavigator(QWidget* window, std::function<QList<QWidget*>()> panes)
    : QObject(window), panes_(std::move(panes)) {
    for (const int step : {1, -1}) {
        auto* shortcut =
            new QShortcut(QKeySequence(step > 0 ? Qt::Key_F6 : Qt::SHIFT | Qt::Key_F6), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { move(step); });
    }
}

void PaneNavigator::move(int step) {
    QList<QWidget*> panes;
    for (QWidget* pane : panes_()) {
        if (pane != nullptr && pane->isVisible() && focusTargetIn(pane) != nullptr) {
            panes << pane;
        }
    }
    if (panes.isEmpty()) {
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < panes.size(); ++i) {
        if (focus != nullptr && (panes[i] == focus || panes[i]->isAncestorOf(focus))) {
            // The search goes on after a match, so if panes are nested the one listed later
            // counts.
            at = i;
        }
    }
    const int count = static_cast<int>(panes.size());
    // With the focus in no pane, F6 starts at the first and Shift+F6 at the last. Of 3 panes, a
    // step of -1 from pane 0 gives 2.
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    focusTargetIn(panes[next])->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
