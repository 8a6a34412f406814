#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>

class LogSheetView;

// Cell editor of the log sheet: a line edit that writes every change into the cell at once and
// hands each key to the view before its own handling.
class LogSheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LogSheetDelegate(LogSheetView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // Draws the cell, framed when the log check marks it: solid with a corner mark for an
    // error, dotted for a warning; a hint is underlined with dashes.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    LogSheetView* view_;
};

// The log sheet grid. Every key reaches the window's key-down and key-press handlers first, also
// while a cell is open; then Enter, Tab and typing take their grid meaning.
class LogSheetView : public QTableView {
    Q_OBJECT
public:
    explicit LogSheetView(QWidget* parent = nullptr);

    // Key-down handler: receives the Qt key code and may change it; 0 swallows the key.
    std::function<void(int& key)> keyDownHandler;
    // Key-press handler: receives the typed character and may change it; a null character
    // discards it.
    std::function<void(QChar& character)> keyPressHandler;

    // Keys typed into an open cell that the sheet's own commands take (undo, paste) before the
    // cell does; returns true when it used the key up.
    std::function<bool(QKeyEvent* event)> openCellCommandHandler;

    // The open cell editor, or null.
    QLineEdit* openEditor() const { return editor_.data(); }

    // Opens the current cell for editing with its text selected.
    void openCurrentCell();
    // Closes the open cell, keeping its text.
    void closeOpenCell();

    // Handles a key for the grid; returns true when it was used up.
    bool handleKey(QKeyEvent* event, bool fromEditor);

    // Tells a screen reader that the focus is on the current cell, when the sheet has it.
    void tellCurrentCell();

signals:
    // A cell editor was opened, so whatever is typed next is a new edit.
    void cellOpened();
    // Enter was handled: the current cell moved, opened or closed.
    void enterHandled();
    // The focus came back to the sheet (Esc, a page or pane key, a dialog closed) and the
    // current cell's focus was told.
    void focusReturned();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class LogSheetDelegate;
    void moveByTab(bool backward);

    QPointer<QLineEdit> editor_;
    QPersistentModelIndex editorIndex_;
    // The text of the open cell when it was opened, which Esc puts back.
    QString openedText_;
};
