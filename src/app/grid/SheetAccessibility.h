#pragma once

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <vector>

class Announcer;
class LogSheetView;

// Keeps what a screen reader hears of the log sheet true. Each change of a cell's text or
// finding is told as an accessibility event of that cell (Qt's view tells only changes of one
// cell, so a typed cell, Enter, a paste or a new finding went unheard); the open cell editor is
// named after the cell it edits ("Call Worked, row 3") with the cell's finding; and the cell
// Enter leaves the cursor on is spoken, as the arrows' cell is.
class SheetAccessibility : public QObject {
    Q_OBJECT
public:
    SheetAccessibility(LogSheetView* view, Announcer& announcer);

    // The accessible name of the editor of a cell: its column title and row.
    static QString cellName(int column, int row);

    // Has the current cell spoken: its name, its text and its finding.
    void speakCurrentCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cells whose text or finding changed, told once the changes of one event are all in.
    struct Changed {
        int firstRow;
        int lastRow;
        int firstColumn;
        int lastColumn;
        bool text;
        bool finding;
    };

    void noteChange(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                    const QList<int>& roles);
    void tellChanges();
    void nameEditor();
    void speakReturnedCell();

    LogSheetView* view_;
    Announcer& announcer_;
    std::vector<Changed> changed_;
    long long changedCells_ = 0;
    qint64 focusLeftAt_ = 0;
};
