/*
 * Keys reach the grid from the table itself or, while a cell is open, from the line edit through
 * the delegate's event filter, and both meet in one handler that runs the window's hooks before
 * Enter, Tab and typing. Text typed into an open cell goes straight to the model, whose change
 * notice comes back to the same line edit; comparisons on both ways end that circle. The delegate
 * sets the view's record of the open cell when it creates an editor, and the view clears it when
 * that editor closes.
 */
#include "grid/LogSheetView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "access/CellFocus.h"
#include "texts/Cp1252.h"
#include "grid/LogSheetModel.h"
#include "sheet/log_sheet.h"

LogSheetDelegate::LogSheetDelegate(LogSheetView* view) : QStyledItemDelegate(view), view_(view) {}

QWidget* LogSheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setValidator(new Cp1252Validator(false, editor));
    // A persistent index follows its cell when rows are inserted or removed while the editor is
    // open; a plain index would go on pointing at the old position.
    QPersistentModelIndex cellIndex(index);
    QAbstractItemModel* model = view_->model();
    // Every change is in the cell at once, so a handler reading the cell sees what was typed.
    connect(editor, &QLineEdit::textChanged, editor, [model, cellIndex](const QString& text) {
        // Filling the editor from the model also fires textChanged. The comparison keeps that from
        // being written back as a change of its own.
        if (cellIndex.isValid() && model->data(cellIndex, Qt::EditRole).toString() != text) {
            model->setData(cellIndex, text, Qt::EditRole);
        }
    });
    // All three are set before cellOpened goes out, so a slot on that signal already finds the
    // editor through openEditor().
    view_->editor_ = editor;
    view_->editorIndex_ = cellIndex;
    view_->openedText_ = index.data(Qt::EditRole).toString();
    emit view_->cellOpened();
    return editor;
}

void LogSheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* lineEdit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Each typed character comes back here through dataChanged. Setting equal text again would
    // throw the text cursor to the end and drop the line edit's own undo history.
    if (lineEdit->text() != text) {
        lineEdit->setText(text);
    }
}

void LogSheetDelegate::setModelData(QWidget* /*editor*/, QAbstractItemModel* /*model*/,
                                    const QModelIndex& /*index*/) const {
    // Nothing to commit: the editor has written every change already.
}

void LogSheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto severity =
        LogSheetModel::severityOf(index.data(LogSheetModel::kFindingSeverityRole));
    if (!severity) {
        return;
    }
    const bool error = *severity == kobalog::Severity::Error;
    // The marks take the palette's text colour and differ in line style and width, so they don't
    // depend on telling colours apart.
    const QColor ink = option.palette.color(QPalette::Text);
    if (*severity == kobalog::Severity::Hint) {
        // A hint: a dashed line under the text, no frame.
        painter->save();
        painter->setPen(QPen(ink, 1, Qt::DashLine));
        const QRect r = option.rect.adjusted(2, 0, -2, -2);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ink, error ? 2 : 1, error ? Qt::SolidLine : Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The insets follow the pen width. In a cell 100 pixels wide, the 1-pixel frame runs from
    // pixel 1 to 98, leaving a pixel free at each side; the 2-pixel one covers 0-1 and 98-99.
    painter->drawRect(option.rect.adjusted(1, 1, error ? -1 : -2, error ? -1 : -2));
    if (error) {
        const QRect r = option.rect;
        QPainterPath corner;
        corner.moveTo(r.topRight() + QPoint(-6, 0));
        corner.lineTo(r.topRight());
        corner.lineTo(r.topRight() + QPoint(0, 6));
        corner.closeSubpath();
        painter->fillPath(corner, ink);
    }
    painter->restore();
}

// Runs before the line edit sees the key: true keeps the key from it, false passes it to Qt's
// delegate, which turns Esc into a close with RevertModelCache.
bool LogSheetDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && object == view_->editor_) {
        if (view_->handleKey(static_cast<QKeyEvent*>(event), true)) {
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

LogSheetView::LogSheetView(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new LogSheetDelegate(this));
    // Typing is not among the triggers, because handleKey opens the cell itself after the key
    // handlers have had their say.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    verticalHeader()->hide();
}

void LogSheetView::openCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(model()->flags(current) & Qt::ItemIsEditable)) {
        return;
    }
    // edit() gets to createEditor, which sets editor_. The second test covers the case where no
    // editor was opened.
    if (!editor_ || editorIndex_ != current) {
        edit(current);
    }
    if (editor_) {
        editor_->selectAll();
        editor_->setFocus();
    }
}

void LogSheetView::closeOpenCell() {
    if (editor_) {
        QLineEdit* editor = editor_;
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        setFocus();
    }
}

// The order matters: key-down handler, open-cell commands, Enter, Tab, then printable text. A key
// code changed by the handler counts only for the Enter and Tab tests; the character comes from
// the event's own text, and a false result sends the unchanged event on to Qt.
bool LogSheetView::handleKey(QKeyEvent* event, bool fromEditor) {
    // Taken before the handler runs, since the handler may move the current cell and Enter has to
    // notice that.
    const QModelIndex before = currentIndex();
    int key = event->key();
    if (keyDownHandler) {
        keyDownHandler(key);
    }
    if (key == 0) {
        return true;
    }
    if (fromEditor && openCellCommandHandler && openCellCommandHandler(event)) {
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter keeps its grid meaning after the handler: a move leaves the new cell open,
        // otherwise Enter opens a closed cell and closes an open one.
        const bool moved = currentIndex() != before;
        if (!moved && fromEditor && editor_) {
            closeOpenCell();
        } else {
            openCurrentCell();
        }
        emit enterHandled();
        return true;
    }
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && plain) {
        moveByTab(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    const QString text = event->text();
    // Control characters fail isPrint, and a character outside the basic plane arrives as two
    // QChars, so both are left to Qt.
    if (plain && text.size() == 1 && text.front().isPrint()) {
        QChar character = text.front();
        if (keyPressHandler) {
            keyPressHandler(character);
        }
        if (character.isNull()) {
            return true;
        }
        // Opening selects the whole text, so the first character typed on a closed cell replaces
        // its content; in an open cell it goes in at the text cursor.
        if (!fromEditor) {
            openCurrentCell();
        }
        // Without an editor, as on a cell that is not editable, the character is dropped but still
        // counts as used up.
        if (editor_) {
            editor_->insert(QString(character));
        }
        return true;
    }
    return false;
}

void LogSheetView::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event, false)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Needs a LogSheetModel as the view's model, because of the unchecked cast. With no current cell,
// the search for the target starts from column 1 of row 0.
void LogSheetView::moveByTab(bool backward) {
    auto* sheetModel = static_cast<LogSheetModel*>(model());
    const QModelIndex current = currentIndex();
    kobalog::Cursor cursor{current.isValid() ? current.column() : 1,
                           current.isValid() ? current.row() : 0};
    const kobalog::Cursor target = kobalog::tabTarget(sheetModel->sheet(), cursor, backward);
    closeOpenCell();
    setCurrentIndex(model()->index(target.row, target.column));
}

QModelIndex LogSheetView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex target = QTableView::moveCursor(action, modifiers);
    // The row-number column is never current.
    if (target.isValid() && target.column() == kobalog::kColNumber) {
        target = model()->index(target.row(), kobalog::kColFrequency);
    }
    return target;
}

void LogSheetView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // A cell written by the program while it is open shows the written text.
    if (editor_ && editorIndex_.isValid() && editorIndex_.row() >= topLeft.row() &&
        editorIndex_.row() <= bottomRight.row() && editorIndex_.column() >= topLeft.column() &&
        editorIndex_.column() <= bottomRight.column()) {
        itemDelegate()->setEditorData(editor_, editorIndex_);
    }
}

// Esc arrives as RevertModelCache, while closeOpenCell passes NoHint and so keeps the text. If a
// cell held "599" when opened and now holds "5", Esc writes "599" back. That has to come before
// the reset below, which forgets the cell's index.
void LogSheetView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == editor_ && hint == QAbstractItemDelegate::RevertModelCache &&
        editorIndex_.isValid() && editorIndex_.data(Qt::EditRole).toString() != openedText_) {
        // Esc takes the edit back: a key typed over a filled cell by mistake loses nothing.
        model()->setData(editorIndex_, openedText_, Qt::EditRole);
    }
    // Cleared before the base call, which for some hints opens the next cell at once; clearing
    // afterwards would lose the new editor.
    if (editor == editor_) {
        editor_ = nullptr;
        editorIndex_ = QPersistentModelIndex();
    }
    QTableView::closeEditor(editor, hint);
}

void LogSheetView::tellCurrentCell() {
    CellFocus::tell(this);
}

void LogSheetView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Qt tells the table's focus after this handler; the cell's is told after that, so that a
    // screen reader names the cell (after Esc, Ctrl+Tab, F6 or a dialog) rather than the table.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked when the queued call runs, not when it was posted: by then a cell may have
            // been opened or the focus may have moved on.
            if (!editor_ && hasFocus()) {
                tellCurrentCell();
                emit focusReturned();
            }
        },
        Qt::QueuedConnection);
}
