/*
 * Looks up calls like the one being typed and shows them in a floating list under the callsign
 * field or the sheet's cell. Edits of the field and new evidence from the loader go through
 * callEdited(), edits of the sheet through sheetCellChanged(); both end in showBelow(), which
 * hides the list when there is nothing to offer. The event filter lets Down and Up pick from the
 * list while it shows and hides it when the focus leaves or the window changes.
 */
#include "checking/CallSuggestions.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "checking/EarlierLogsLoader.h"
#include "checking/LogCheckUpdater.h"
#include "grid/LogSheetView.h"
#include "check/call_evidence.h"
#include "sheet/log_sheet.h"

namespace {

// Fewer letters match too many calls to be of use.
constexpr int kFewestTypedLetters = 2;
constexpr int kMostShownCalls = 12;
// A list this short is told again as it changes.
constexpr int kFewCallsTold = 3;

}  // namespace

PartialCallList::PartialCallList(QWidget* window) : QListWidget(window) {
    setObjectName(QStringLiteral("PartialCallList"));
    setAccessibleName(tr("Known calls"));
    // The list is a window of its own, so it can reach beyond its parent's edges. These flags and
    // the focus policy keep the typing in the field: if the list took the focus, the field's
    // FocusOut would hide it at once.
    setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
}

void PartialCallList::showBelow(QWidget* anchor, const QRect& area, const QStringList& calls) {
    if (calls.isEmpty() || anchor == nullptr || !anchor->isVisible()) {
        hide();
        return;
    }
    // Read before show(), after which the list would no longer count as hidden.
    const bool appearing = isHidden();
    clear();
    addItems(calls);
    // The first row's height stands for all rows: 5 calls at 18 pixels need 90 plus the frame. The
    // items must already be in the list for the size hints to mean anything.
    const int rowHeight = sizeHintForRow(0);
    const int width = std::max(area.width(), sizeHintForColumn(0) + 2 * frameWidth() + 8);
    resize(width, rowHeight * static_cast<int>(calls.size()) + 2 * frameWidth());
    move(anchor->mapToGlobal(area.bottomLeft() + QPoint(0, 1)));
    show();
    // A list that narrows from 12 calls to 5 stays silent; at 3 it is told, and again at each
    // change while it stays that short.
    if (appearing || calls.size() <= kFewCallsTold) {
        emit callsOffered(calls);
    }
}

CallSuggestions::CallSuggestions(EarlierLogsLoader& loader, const LogCheckUpdater& checker,
                                 QLineEdit* callEdit, QLineEdit* exchangeEdit, LogSheetView* sheet,
                                 QWidget* window)
    : QObject(window),
      loader_(loader),
      checker_(checker),
      callEdit_(callEdit),
      exchangeEdit_(exchangeEdit),
      sheet_(sheet),
      list_(new PartialCallList(window)) {
    connect(callEdit_, &QLineEdit::textChanged, this, &CallSuggestions::callEdited);
    connect(&loader_, &EarlierLogsLoader::evidenceChanged, this, &CallSuggestions::callEdited);
    connect(sheet_->model(), &QAbstractItemModel::dataChanged, this,
            &CallSuggestions::sheetCellChanged);
    // The offer belongs to the cell being typed in, so moving to another one ends it.
    connect(sheet_->selectionModel(), &QItemSelectionModel::currentChanged, list_, &QWidget::hide);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (callEdit_->isVisible() && list_->isVisible()) {
            pick(list_->row(item));
            callEdit_->setFocus();
        }
    });
    for (QObject* watched : {static_cast<QObject*>(callEdit_), static_cast<QObject*>(sheet_),
                             static_cast<QObject*>(window)}) {
        watched->installEventFilter(this);
    }
}

std::string CallSuggestions::sheetKey() const {
    return kobalog::sheetLogKey(checker_.check().context());
}

void CallSuggestions::callEdited() {
    const QString call = callEdit_->text().trimmed();
    // Done before the picking test, so that a call picked from the list also brings up its region.
    exchangeEdit_->setPlaceholderText(call.isEmpty() ? QString()
                                                     : loader_.lastRegionOf(call, sheetKey()));
    // The field can change without typing, and evidence can arrive while the focus is elsewhere;
    // neither should open the list. While pick() sets the text, a rebuild would clear the list and
    // lose the row that the arrows stand on.
    if (callEdit_->hasFocus() && !picking_) {
        list_->showBelow(callEdit_, callEdit_->rect(),
                         call.size() < kFewestTypedLetters
                             ? QStringList()
                             : loader_.callsLike(call, kMostShownCalls));
    }
}

void CallSuggestions::sheetCellChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    const QModelIndex current = sheet_->currentIndex();
    // Cells also change without being typed in. The list is offered just when an editor is open on
    // a callsign cell and the changed range covers that cell.
    const bool typedHere =
        sheet_->openEditor() != nullptr && current.column() == kobalog::kColWorkedCall &&
        topLeft.row() <= current.row() && current.row() <= bottomRight.row() &&
        topLeft.column() <= current.column() && current.column() <= bottomRight.column();
    if (!typedHere) {
        return;
    }
    const QString call = current.data(Qt::EditRole).toString().trimmed();
    list_->showBelow(sheet_->viewport(), sheet_->visualRect(current),
                     call.size() < kFewestTypedLetters ? QStringList()
                                                       : loader_.callsLike(call, kMostShownCalls));
}

void CallSuggestions::pick(int row) {
    if (row < 0 || row >= list_->count()) {
        return;
    }
    list_->setCurrentRow(row);
    // setText() runs callEdited() before it returns, so the flag has to be set around the call.
    picking_ = true;
    callEdit_->setText(list_->item(row)->text());
    picking_ = false;
}

bool CallSuggestions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == callEdit_ && event->type() == QEvent::KeyPress && list_->isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            const int row = list_->currentRow();
            // A freshly filled list has no current row (-1), so either arrow picks row 0 first. At
            // the ends the choice stays put: in a list of 12, Down on row 11 picks 11 again.
            pick(key == Qt::Key_Down ? std::min(row + 1, list_->count() - 1)
                                     : std::max(row - 1, 0));
            return true;
        }
    }
    // These events may come from the field, the sheet or the window. The list is placed in screen
    // coordinates and does not follow when they move or change size, so it is hidden until the
    // next edit.
    switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            list_->hide();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
