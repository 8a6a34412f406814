#pragma once

#include <QAbstractTableModel>
#include <string>

#include "log_check.h"
#include "log_sheet.h"

// The log sheet as a Qt table model over the core's cell store. The core rules change the sheet
// directly; `refreshRows` then tells the views what changed, so a key costs the same on any size.
class LogSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The worst finding of a cell: 0 none, 1 a warning, 2 an error, 3 a hint (for the cell's
    // frame).
    static constexpr int kFindingSeverityRole = Qt::UserRole + 1;

    explicit LogSheetModel(kobalog::LogSheet& sheet, QObject* parent = nullptr);

    // The header text of a column: "#", "F kHz", "Time", ...
    static QString columnTitle(int column);

    // Shows the findings of `check` on the cells: tint, tooltip and accessible description.
    void setCheck(const kobalog::LogCheck* check) { check_ = check; }
    // Tells the views that the findings of rows first..last changed.
    void refreshFindings(int first, int last);

    kobalog::LogSheet& sheet() { return sheet_; }

    // Writes one cell and tells the views.
    void setCellText(int column, int row, std::string text);

    // Tells the views that the row count may have changed and rows first..last may hold new text.
    void refreshRows(int first, int last);

    // Tells the views that the row numbers of rows first..last (column 0) may have changed.
    void refreshRowNumbers(int first, int last);

    // Tells the views that everything may have changed (after a load or "New").
    void refreshAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Emitted whenever a cell or the row count changed.
    void logChanged();

private:
    void syncRowCount();
    // Tells the views that the given columns of the shown rows first..last changed in `roles`.
    void emitChanged(int first, int last, int firstColumn, int lastColumn, const QList<int>& roles);

    QVariant findingData(const QModelIndex& index, int role) const;

    kobalog::LogSheet& sheet_;
    const kobalog::LogCheck* check_ = nullptr;
    int shownRows_;
};
