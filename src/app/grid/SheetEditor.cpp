#include "grid/SheetEditor.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <algorithm>

#include "texts/Cp1252.h"
#include "widgets/Interaction.h"
#include "grid/LogSheetModel.h"
#include "grid/LogSheetView.h"
#include "sheet/sheet_edit.h"
#include "text/error.h"

namespace {

std::string clipboardUtf8() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}

bool isRedoKey(const QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

}  // namespace

SheetEditor::SheetEditor(LogSheetModel& model, LogSheetView* view, Interaction& interaction,
                         QWidget* window)
    : QObject(window),
      model_(model),
      view_(view),
      interaction_(interaction),
      window_(window),
      menu_(new QMenu(tr("&Edit"), window)) {
    menu_->setObjectName(QStringLiteral("Edit1"));
    const auto separate = [this] {
        menu_->addSeparator();
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        view_->addAction(separator);
    };
    undo_ = addCommand("Undo1", tr("Undo"), {QKeySequence::Undo}, [this] { undo(); });
    redo_ = addCommand(
        "Redo1", tr("Redo"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        [this] { redo(); });
    separate();
    addCommand("Cut1", tr("Cut"), {QKeySequence::Cut}, [this] { cut(); });
    addCommand("Copy1", tr("Copy"), {QKeySequence::Copy}, [this] { copy(); });
    addCommand("Paste1", tr("Paste"), {QKeySequence::Paste}, [this] { paste(); });
    addCommand("Delete1", tr("Delete"),
               {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
               [this] { deleteSelection(); });
    separate();
    addCommand("InsertRow1", tr("Insert Row"), {QKeySequence(Qt::CTRL | Qt::Key_Plus)},
               [this] { insertRow(); });
    addCommand("DeleteRow1", tr("Delete Row"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
               [this] { deleteRows(); });
    separate();
    addCommand("Find1", tr("Find..."), {QKeySequence::Find}, [this] { find(); });
    addCommand("FindNext1", tr("Find Next"), {QKeySequence(Qt::Key_F3)},
               [this] { findNext(false); });
    addCommand("FindPrevious1", tr("Find Previous"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
               [this] { findNext(true); });
    separate();
    addCommand("RenumberSerials1", tr("Renumber sent serials from here"),
               {QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { renumberSentSerials(); });

    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    view_->openCellCommandHandler = [this](QKeyEvent* event) { return openCellKey(event); };
    connect(view_, &LogSheetView::cellOpened, this, [this] { model_.edits().seal(); });
    connect(&model_, &LogSheetModel::changeShown, this, &SheetEditor::follow);
    connect(&model_, &QAbstractItemModel::modelReset, this, &SheetEditor::updateCommands);
    updateCommands();
}

QAction* SheetEditor::addCommand(const char* objectName, const QString& text,
                                 const QList<QKeySequence>& shortcuts,
                                 const std::function<void()>& command) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(shortcuts);
    // Only while the log sheet has the keyboard: the other fields keep their own keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, command);
    menu_->addAction(action);
    view_->addAction(action);
    return action;
}

template <typename Body>
void SheetEditor::guarded(Body&& body) {
    try {
        body();
    } catch (const kobalog::Error& error) {
        interaction_.showError(window_, errorMessage(error));
    }
}

bool SheetEditor::openCellKey(QKeyEvent* event) {
    // Undo and redo act on the sheet's history, also in an open cell, so that one history
    // holds every change.
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return true;
    }
    if (isRedoKey(event)) {
        redo();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    return false;
}

void SheetEditor::follow(const kobalog::SheetChange& change) {
    if (change.cursor) {
        moveTo(*change.cursor);
    }
    updateCommands();
}

void SheetEditor::updateCommands() {
    undo_->setEnabled(model_.edits().canUndo());
    redo_->setEnabled(model_.edits().canRedo());
}

kobalog::Cursor SheetEditor::currentCell() const {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        return {};
    }
    return {std::max(current.column(), 1), current.row()};
}

kobalog::CellBlock SheetEditor::selectedBlock() const {
    const kobalog::Cursor current = currentCell();
    kobalog::CellBlock block{current.column, current.row, current.column, current.row};
    const QItemSelection selection = view_->selectionModel()->selection();
    bool first = true;
    for (const QItemSelectionRange& range : selection) {
        if (first) {
            block = {range.left(), range.top(), range.right(), range.bottom()};
            first = false;
            continue;
        }
        block.firstColumn = std::min(block.firstColumn, range.left());
        block.firstRow = std::min(block.firstRow, range.top());
        block.lastColumn = std::max(block.lastColumn, range.right());
        block.lastRow = std::max(block.lastRow, range.bottom());
    }
    block.firstColumn = std::max(block.firstColumn, 1);
    return block;
}

void SheetEditor::moveTo(const kobalog::Cursor& cursor) {
    const QModelIndex target = model_.index(cursor.row, cursor.column);
    if (target.isValid() && target != view_->currentIndex()) {
        view_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    }
    view_->scrollTo(target);
}

void SheetEditor::selectBlock(const kobalog::CellBlock& block) {
    const QModelIndex topLeft = model_.index(block.firstRow, block.firstColumn);
    const QModelIndex bottomRight =
        model_.index(std::min(block.lastRow, model_.rowCount() - 1),
                     std::min(block.lastColumn, kobalog::kColumnCount - 1));
    if (topLeft.isValid() && bottomRight.isValid()) {
        view_->selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                        QItemSelectionModel::ClearAndSelect);
    }
}

void SheetEditor::undo() {
    model_.edits().undo();
}

void SheetEditor::redo() {
    model_.edits().redo();
}

void SheetEditor::copy() {
    if (QLineEdit* editor = view_->openEditor()) {
        editor->copy();
        return;
    }
    const std::string text = kobalog::blockText(model_.sheet(), selectedBlock());
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SheetEditor::cut() {
    if (QLineEdit* editor = view_->openEditor()) {
        editor->cut();
        return;
    }
    copy();
    deleteSelection();
}

void SheetEditor::paste() {
    guarded([&] {
        const std::string clipboard = clipboardUtf8();
        if (QLineEdit* editor = view_->openEditor()) {
            editor->insert(cp1252::toQt(kobalog::cellTextFromClipboard(clipboard)));
            return;
        }
        const kobalog::TextBlock block = kobalog::readTextBlock(clipboard);
        const kobalog::Cursor at = currentCell();
        model_.edits().pasteBlock(at, block);
        if (!block.rows.empty() && block.width > 0) {
            selectBlock({at.column, at.row, at.column + block.width - 1,
                         at.row + static_cast<int>(block.rows.size()) - 1});
        }
    });
}

void SheetEditor::deleteSelection() {
    if (QLineEdit* editor = view_->openEditor()) {
        editor->del();
        return;
    }
    model_.edits().clearBlock(currentCell(), selectedBlock());
}

void SheetEditor::insertRow() {
    view_->closeOpenCell();
    const kobalog::Cursor cursor = currentCell();
    model_.edits().insertRows(cursor, cursor.row, 1);
}

void SheetEditor::deleteRows() {
    view_->closeOpenCell();
    const kobalog::CellBlock block = selectedBlock();
    model_.edits().deleteRows(currentCell(), block.firstRow, block.lastRow - block.firstRow + 1);
}

void SheetEditor::renumberSentSerials() {
    view_->closeOpenCell();
    guarded([&] {
        const kobalog::Cursor cursor = currentCell();
        model_.edits().renumberSentSerials(cursor, cursor.row);
    });
}

void SheetEditor::find() {
    const auto text = interaction_.askText(window_, tr("Find:"), lastFound_);
    if (!text || text->trimmed().isEmpty()) {
        return;
    }
    lastFound_ = *text;
    findNext(false);
}

void SheetEditor::findNext(bool backward) {
    if (lastFound_.isEmpty()) {
        find();
        return;
    }
    std::optional<kobalog::Cursor> found;
    if (cp1252::isRepresentable(lastFound_)) {
        found =
            kobalog::findText(model_.sheet(), cp1252::fromQt(lastFound_), currentCell(), backward);
    }
    if (!found) {
        interaction_.showInformation(window_,
                                     tr("'%1' is not in the log sheet.").arg(lastFound_.trimmed()));
        return;
    }
    // Found from the menu on another page, the cell is shown.
    for (QWidget* page = view_; page != nullptr; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
            tabs != nullptr && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
        }
    }
    view_->closeOpenCell();
    moveTo(*found);
    view_->setFocus();
}
