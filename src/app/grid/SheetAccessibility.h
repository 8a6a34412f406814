#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>

class LogSheetView;

// Keeps what a screen reader hears of the log sheet true. Each change of a cell's text or
// finding is told as an accessibility event of that cell (Qt's view tells only changes of one
// cell, so a typed cell, Enter, a paste or a new finding went unheard), and the open cell
// editor is named after the cell it edits ("Call Worked, row 3") with the cell's finding.
class SheetAccessibility : public QObject {
    Q_OBJECT
public:
    explicit SheetAccessibility(LogSheetView* view);

    // The accessible name of the editor of a cell: its column title and row.
    static QString cellName(int column, int row);

private:
    void tellChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                    const QList<int>& roles);
    void nameEditor();

    LogSheetView* view_;
};
