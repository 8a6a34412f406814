#include "grid/SheetAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

#include "texts/Cp1252.h"
#include "access/Announcer.h"
#include "access/CellFocus.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "sheet/row_name.h"

namespace {

// Beyond this many cell events in one go (a paste, an undo, a load, a renumbering, a new
// contest) the change is told as one change of the table: a screen reader works through every
// event before it speaks the next key, and a row's text and findings take about twenty.
constexpr long long kMostCellsTold = 60;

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

SheetAccessibility::SheetAccessibility(LogSheetView* view, Announcer& announcer)
    : QObject(view), view_(view), announcer_(announcer) {
    connect(view->model(), &QAbstractItemModel::dataChanged, this, &SheetAccessibility::noteChange);
    connect(view, &LogSheetView::cellOpened, this, &SheetAccessibility::nameEditor);
    connect(view, &LogSheetView::enterHandled, this, &SheetAccessibility::speakCurrentCell);
    connect(view, &LogSheetView::focusReturned, this, &SheetAccessibility::speakReturnedCell);
    view->installEventFilter(this);
}

bool SheetAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::FocusOut) {
        focusLeftAt_ = Announcer::clock();
    }
    return QObject::eventFilter(watched, event);
}

QString SheetAccessibility::cellName(int column, int row) {
    return tr("%1, row %2").arg(LogSheetModel::columnTitle(column)).arg(cp1252::toQt(kobalog::rowNumber(row)));
}

void SheetAccessibility::speakCurrentCell() {
    const QModelIndex cell = view_->currentIndex();
    if (!cell.isValid()) {
        return;
    }
    announcer_.announce(CellFocus::spoken(cellName(cell.column(), cell.row()),
                                          cell.data(Qt::EditRole).toString(),
                                          cell.data(Qt::AccessibleDescriptionRole).toString()));
}

void SheetAccessibility::speakReturnedCell() {
    // A screen reader reads a table's focused cell as its row, without the column; the cell is
    // named as after Enter. Not over a message given meanwhile (the Enter that closed the
    // cell, "Opened ..."), which would be cut off.
    constexpr qint64 kStillSpeakingMs = 2000;
    if (!announcer_.spokeSince(focusLeftAt_, kStillSpeakingMs)) {
        speakCurrentCell();
    }
}

void SheetAccessibility::noteChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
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
    if (changed_.empty()) {
        // Told when the event that makes the change is over: a bulk change comes as many.
        QMetaObject::invokeMethod(this, &SheetAccessibility::tellChanges, Qt::QueuedConnection);
    }
    changed_.push_back(
        {topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column(), text, finding});
    changedCells_ += static_cast<long long>(bottomRight.row() - topLeft.row() + 1) *
                     (bottomRight.column() - topLeft.column() + 1) *
                     ((text ? 1 : 0) + (finding ? 1 : 0));
}

void SheetAccessibility::tellChanges() {
    std::vector<Changed> changed;
    changed.swap(changed_);
    const long long cells = changedCells_;
    changedCells_ = 0;
    const int rows = view_->model()->rowCount();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view_);
    if (changed.empty() || !QAccessible::isActive() || table == nullptr ||
        table->tableInterface() == nullptr) {
        return;
    }
    if (cells > kMostCellsTold) {
        Changed all = changed.front();
        for (const Changed& part : changed) {
            all.firstRow = std::min(all.firstRow, part.firstRow);
            all.lastRow = std::max(all.lastRow, part.lastRow);
            all.firstColumn = std::min(all.firstColumn, part.firstColumn);
            all.lastColumn = std::max(all.lastColumn, part.lastColumn);
        }
        QAccessibleTableModelChangeEvent event(view_,
                                               QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(all.firstRow);
        event.setLastRow(std::min(all.lastRow, rows - 1));
        event.setFirstColumn(all.firstColumn);
        event.setLastColumn(all.lastColumn);
        QAccessible::updateAccessibility(&event);
        return;
    }
    for (const Changed& part : changed) {
        // Rows taken out since the change was made are no longer there to tell.
        for (int row = part.firstRow; row <= std::min(part.lastRow, rows - 1); ++row) {
            for (int column = part.firstColumn; column <= part.lastColumn; ++column) {
                QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
                if (cell == nullptr) {
                    continue;
                }
                if (part.text) {
                    QAccessibleEvent event(cell, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&event);
                }
                if (part.finding) {
                    QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
                    QAccessible::updateAccessibility(&event);
                }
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
