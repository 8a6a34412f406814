#pragma once

#include <QCoreApplication>
#include <QString>

class QAbstractItemView;

// The current cell of a table as a screen reader hears it. Qt tells the focus of a table that
// takes it as the table's ("table with 13 rows"), and the focus of a cell editor after its caret,
// which a screen reader then passes over; these tell the cell itself.
class CellFocus {
    Q_DECLARE_TR_FUNCTIONS(CellFocus)
public:
    // "Time, row 3: 1408" or "Time, row 3: blank", the cell's finding after it.
    static QString spoken(const QString& cellName, const QString& text, const QString& finding);

    // Tells a screen reader that the focus is on the view's current cell, when the view has it.
    static void tell(QAbstractItemView* view);
};
