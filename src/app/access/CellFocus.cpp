/*
 * Words a table cell for speech and moves a screen reader's focus to it. tell() does nothing
 * unless accessibility is active and the view has both a current cell and the keyboard focus.
 */
#include "access/CellFocus.h"

#include <QAbstractItemView>
#include <QAccessible>

#include "access/Announcer.h"

QString CellFocus::spoken(const QString& cellName, const QString& text, const QString& finding) {
    const QString cell =
        text.trimmed().isEmpty() ? tr("%1: blank").arg(cellName) : tr("%1: %2").arg(cellName, text);
    return Announcer::withFinding(cell, finding);
}

void CellFocus::tell(QAbstractItemView* view) {
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !current.isValid() || !view->hasFocus()) {
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    if (table == nullptr || table->tableInterface() == nullptr) {
        return;
    }
    // The focus event is sent for the cell's own interface; sent for the view, it would name the
    // table.
    if (QAccessibleInterface* cell =
            table->tableInterface()->cellAt(current.row(), current.column())) {
        QAccessibleEvent event(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
