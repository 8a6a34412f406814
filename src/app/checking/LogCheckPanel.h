#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QTimer>
#include <vector>

#include "check/log_check.h"

class ClickableLabel;
class LogCheckUpdater;
class QTableView;

// The findings of the log check as a list, one finding a row, in the order of the log.
class FindingListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ListColumn { kRowColumn, kCellColumn, kSeverityColumn, kTextColumn, kListColumnCount };

    explicit FindingListModel(const LogCheckUpdater& checker, QObject* parent = nullptr);

    // Takes the findings as they are now.
    void reload();
    const kobalog::Finding& finding(int listRow) const {
        return findings_[static_cast<std::size_t>(listRow)];
    }
    // The list row of a finding, or -1.
    int listRowOf(const kobalog::Finding& finding) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const LogCheckUpdater& checker_;
    std::vector<kobalog::Finding> findings_;
};

// The log check's place in the window: a count of errors and warnings for the status bar, a
// panel listing every finding, and the keys that go to them. F7 opens the list or goes back
// to the log sheet, F8 and Shift+F8 in the log sheet go to the next and previous finding.
class LogCheckPanel : public QDockWidget {
    Q_OBJECT
public:
    // `sheetView` is the log sheet whose cursor the keys start from and return to.
    LogCheckPanel(LogCheckUpdater& checker, QTableView* sheetView, QWidget* parent = nullptr);

    // The status-bar panel with the counts; a click opens the list.
    ClickableLabel* statusPanel() const { return statusPanel_; }
    QTableView* list() const { return list_; }
    FindingListModel& listModel() { return *listModel_; }

    // Shows the panel with the keyboard focus in the list, or, when the list has it, gives the
    // focus back to the log sheet.
    void toggleFocus();
    // Goes to the next (or previous) finding after the log sheet's current cell.
    void goToNextFinding(bool backward);

signals:
    // The operator chose a finding: its cell should become the current cell of the log sheet.
    void findingChosen(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateCounts();
    void reloadList();
    void chooseListRow(const QModelIndex& index);

    LogCheckUpdater& checker_;
    QTableView* sheetView_;
    QTableView* list_;
    FindingListModel* listModel_;
    ClickableLabel* statusPanel_;
    QTimer reloadTimer_;
};
