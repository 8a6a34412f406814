#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>

#include "check/log_check.h"
#include "sheet/log_sheet.h"
#include "sheet/sheet_edit.h"

// The log sheet as a Qt table model over the core's cell store. Every change goes through the
// sheet's edits, which record it for undo and say which rows it touched; the model tells the
// views just those rows, so a key costs the same on any size of log.
class LogSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The worst finding of a cell (for the cell's frame): the Severity as an int, nothing for a
    // clean cell. Read it with severityOf.
    static constexpr int kFindingSeverityRole = Qt::UserRole + 1;
    static QVariant severityData(kobalog::Severity severity);
    static std::optional<kobalog::Severity> severityOf(const QVariant& data);

    explicit LogSheetModel(kobalog::LogSheet& sheet, QObject* parent = nullptr);

    // The header text of a column: "#", "F kHz", "Time", ...
    static QString columnTitle(int column);

    // Shows the findings of `check` on the cells: tint, tooltip and accessible description.
    void setCheck(const kobalog::LogCheck* check) { check_ = check; }
    // Tells the views that the findings of rows first..last changed.
    void refreshFindings(int first, int last);

    // The sheet as it stands, read-only: every write goes through edits().
    const kobalog::LogSheet& sheet() const { return sheet_; }
    // The one way to change the sheet: each change is a step of the undo history and shows here.
    kobalog::SheetEdits& edits() { return edits_; }

    // Writes one cell as one step of the undo history.
    void setCellText(int column, int row, std::string text);

    // Writes what comes with a log just put on the sheet (the typed rows kept beside it) through
    // the edits, so that the views are told, and as part of that log: no step to undo.
    void completeLoad(kobalog::Cursor& cursor, const kobalog::SheetEdits::Action& write);

    // Tells the views that everything may have changed, and starts a fresh undo history: the
    // log on the sheet is another one.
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
    // Emitted after the views were told of a change made through edits().
    void changeShown(const kobalog::SheetChange& change);

private:
    void showChange(const kobalog::SheetChange& change);
    void showMove(int at, int count, bool done);
    void syncRowCount();
    // Tells the views that the given columns of the shown rows first..last changed in `roles`.
    void emitChanged(int first, int last, int firstColumn, int lastColumn, const QList<int>& roles);

    QVariant findingData(const QModelIndex& index, int role) const;

    kobalog::LogSheet& sheet_;
    kobalog::SheetEdits edits_;
    const kobalog::LogCheck* check_ = nullptr;
    int shownRows_;
};
