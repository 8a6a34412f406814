#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "check/log_check.h"

class LogSheetModel;

// Keeps the log check up to date with the log sheet: every change of the sheet model re-checks
// the rows it touched, a load or "New" the whole sheet, and the cells show the findings.
class LogCheckUpdater : public QObject {
    Q_OBJECT
public:
    using ContextSource = std::function<kobalog::CheckContext()>;

    // `context` reads the station data the check needs (mode, contest, own region).
    LogCheckUpdater(LogSheetModel& model, ContextSource context, QObject* parent = nullptr);

    const kobalog::LogCheck& check() const { return check_; }
    // Returns the text of a finding as the operator reads it.
    QString describe(const kobalog::Finding& finding) const;
    // Returns the name of a sheet row as every message gives it.
    QString rowName(int row) const;

    // The station data the check reads may have changed: re-checks the whole sheet once typing
    // pauses, and only when the data really changed.
    void contextMayHaveChanged();
    // Runs a pending re-check at once.
    void flush();
    // Checks the calls against known calls and earlier logs from now on: the whole sheet anew.
    void setCallEvidence(std::shared_ptr<const kobalog::CallEvidence> evidence);

    // Enter has opened `row` and the cursor is on it: a row being typed is not yet an error, so
    // its findings wait until the cursor leaves it or the log is saved.
    void rowOpenedByEnter(int row);
    // The cursor has moved to `row`: a row being typed that it left is checked.
    void cursorOnRow(int row);
    // The log was saved: the row being typed is checked as it stands.
    void releaseRowBeingTyped();

signals:
    // The findings changed (their number, their rows or their texts).
    void findingsChanged();

private:
    void checkAll();
    void checkAllIfContextChanged();
    void checkRows(int first, int last);
    void holdBack(int row);
    // Tells the views the findings of `rows`, in ascending order, changed.
    void refreshFindingsOf(const std::vector<int>& rows);

    LogSheetModel& model_;
    ContextSource context_;
    kobalog::LogCheck check_;
    QTimer contextTimer_;
};
