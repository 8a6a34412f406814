#include "grid/SheetAccessibility.h"

#include <QAccessible>
#include <QLineEdit>

#include "texts/Cp1252.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "sheet/row_name.h"

namespace {

// Beyond this many cells a change (a load, a renumbering) is told as one change of the table,
// so that telling it costs no more than making it.
constexpr int kMostCellsTold = 400;

bool touches(const QList<int>& roles, std::initializer_list<int> wanted) {
    if (roles.isEmpty()) {
        return true;
    }
    for (const int role : wanted) {
        if (roles.contains(role)) {
            return true;
        }
    }
    return false;
}

}  // namespace

SheetAccessibility::SheetAccessibility(LogSheetView* view) : QObject(view), view_(view) {
    connect(view->model(), &QAbstractItemModel::dataChanged, this, &SheetAccessibility::tellChange);
    connect(view, &LogSheetView::cellOpened, this, &SheetAccessibility::nameEditor);
}

QString SheetAccessibility::cellName(int column, int row) {
    return tr("%1, row %2").arg(LogSheetModel::columnTitle(column)).arg(cp1252::toQt(kobalog::rowNumber(row)));
}

void SheetAccessibility::tellChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QList<int>& roles) {
    if (!QAccessible::isActive() || !topLeft.isValid() || !bottomRight.isValid()) {
        return;
    }
    const bool text = touches(roles, {Qt::DisplayRole, Qt::EditRole});
    const bool finding = touches(roles, {Qt::AccessibleDescriptionRole});
    if (!text && !finding) {
        return;
    }
    nameEditor();
    const int rows = bottomRight.row() - topLeft.row() + 1;
    const int columns = bottomRight.column() - topLeft.column() + 1;
    if (rows * columns > kMostCellsTold) {
        QAccessibleTableModelChangeEvent event(view_,
                                               QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setLastRow(bottomRight.row());
        event.setFirstColumn(topLeft.column());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view_);
    if (table == nullptr || table->tableInterface() == nullptr) {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
            if (cell == nullptr) {
                continue;
            }
            if (text) {
                QAccessibleEvent event(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            if (finding) {
                QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
}

void SheetAccessibility::nameEditor() {
    QLineEdit* editor = view_->openEditor();
    const QModelIndex cell = view_->currentIndex();
    if (editor == nullptr || !cell.isValid()) {
        return;
    }
    const QString name = cellName(cell.column(), cell.row());
    if (editor->accessibleName() != name) {
        editor->setAccessibleName(name);
    }
    const QString finding = cell.data(Qt::AccessibleDescriptionRole).toString();
    if (editor->accessibleDescription() != finding) {
        editor->setAccessibleDescription(finding);
    }
}
