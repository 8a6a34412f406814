#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "sheet/log_sheet.h"
#include "sheet/sheet_block.h"

class Interaction;
class LogSheetModel;
class LogSheetView;
class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace kobalog {
class Error;
struct SheetChange;
}  // namespace kobalog

// The log sheet's editing commands as a spreadsheet user expects them: undo and redo, cut, copy
// and paste of blocks through the real clipboard, Delete on a selection, rows inserted and
// deleted, find, and the renumbering of sent serials. They sit in an "Edit" menu and in the
// grid's context menu with their shortcuts, and each change is one step of the sheet's history.
class SheetEditor : public QObject {
    Q_OBJECT
public:
    SheetEditor(LogSheetModel& model, LogSheetView* view, Interaction& interaction,
                QWidget* window);

    // The "Edit" menu, for the window's menu bar.
    QMenu* editMenu() const { return menu_; }

    void undo();
    void redo();
    void cut();
    void copy();
    // Pastes the clipboard: into the open cell when one is open, else as a block at the
    // current cell.
    void paste();
    void deleteSelection();
    void insertRow();
    void deleteRows();
    void find();
    void findNext(bool backward);
    void renumberSentSerials();

private:
    QAction* addCommand(const char* objectName, const QString& text,
                        const QList<QKeySequence>& shortcuts, const std::function<void()>& command);
    bool openCellKey(QKeyEvent* event);
    void follow(const kobalog::SheetChange& change);
    void updateCommands();
    kobalog::Cursor currentCell() const;
    // The selected block, or the current cell alone when nothing is selected.
    kobalog::CellBlock selectedBlock() const;
    void moveTo(const kobalog::Cursor& cursor);
    void selectBlock(const kobalog::CellBlock& block);
    // Runs a command; an error it raises is shown in the error box.
    template <typename Body>
    void guarded(Body&& body);

    LogSheetModel& model_;
    LogSheetView* view_;
    Interaction& interaction_;
    QWidget* window_;
    QMenu* menu_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QString lastFound_;
};
