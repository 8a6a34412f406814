#include "checking/LogCheckUpdater.h"

#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"
#include "grid/LogSheetModel.h"
#include "sheet/row_name.h"

namespace {

// Long enough to let a word be typed into the contest or region box before the whole log is
// checked again.
constexpr int kContextPauseMs = 300;

}  // namespace

LogCheckUpdater::LogCheckUpdater(LogSheetModel& model, ContextSource context, QObject* parent)
    : QObject(parent), model_(model), context_(std::move(context)) {
    contextTimer_.setSingleShot(true);
    contextTimer_.setInterval(kContextPauseMs);
    connect(&contextTimer_, &QTimer::timeout, this, &LogCheckUpdater::checkAllIfContextChanged);

    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) {
                // Changes of the findings' own roles come from here; only text changes count.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                    checkRows(topLeft.row(), bottomRight.row());
                }
            });
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { checkRows(first, last); });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int) { checkRows(first, first - 1); });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        check_.holdBackRowBeingTyped(model_.sheet(), -1);  // a new log: every row is checked
        checkAll();
    });
    // Rows moved in or out are told while the sheet is still moving them; once the step is
    // done, the rows from the move down are checked against the sheet as it stands.
    connect(&model_, &LogSheetModel::changeShown, this, [this](const kobalog::SheetChange& change) {
        if (change.movedCount != 0) {
            checkRows(change.firstRow, change.lastRow);
        }
    });
    model_.setCheck(&check_);
    checkAll();
}

QString LogCheckUpdater::describe(const kobalog::Finding& finding) const {
    return CheckTexts::text(check_.describeFinding(finding, model_.sheet()));
}

QString LogCheckUpdater::rowName(int row) const {
    return cp1252::toQt(kobalog::rowName(model_.sheet(), row));
}

void LogCheckUpdater::contextMayHaveChanged() {
    contextTimer_.start();
}

void LogCheckUpdater::flush() {
    if (contextTimer_.isActive()) {
        checkAllIfContextChanged();
    }
}

void LogCheckUpdater::setCallEvidence(std::shared_ptr<const kobalog::CallEvidence> evidence) {
    // MASTER.SCP read at start, with no earlier log to compare with, changes no finding: a long
    // log is not checked again for it.
    if (check_.setCallEvidence(std::move(evidence))) {
        checkAll();
    }
}

void LogCheckUpdater::rowOpenedByEnter(int row) {
    holdBack(row);
}

void LogCheckUpdater::cursorOnRow(int row) {
    if (check_.rowBeingTyped() >= 0 && row != check_.rowBeingTyped()) {
        holdBack(-1);
    }
}

void LogCheckUpdater::releaseRowBeingTyped() {
    holdBack(-1);
}

void LogCheckUpdater::holdBack(int row) {
    const std::vector<int> changed = check_.holdBackRowBeingTyped(model_.sheet(), row);
    refreshFindingsOf(changed);
    if (!changed.empty()) {
        emit findingsChanged();
    }
}

void LogCheckUpdater::checkAllIfContextChanged() {
    contextTimer_.stop();
    if (context_() != check_.context()) {
        checkAll();
    }
}

void LogCheckUpdater::checkAll() {
    contextTimer_.stop();
    check_.checkAll(model_.sheet(), context_());
    // After a change of context no reset repaints the cells.
    model_.refreshFindings(0, model_.rowCount() - 1);
    emit findingsChanged();
}

void LogCheckUpdater::checkRows(int first, int last) {
    const std::vector<int> changed = check_.rowsChanged(model_.sheet(), first, last);
    refreshFindingsOf(changed);
    if (!changed.empty()) {
        emit findingsChanged();
    }
}

// Neighbouring rows are told as one stretch, and rows in many stretches (a paste of a thousand
// rows, every tenth a dupe) as one from the first to the last: each stretch is an event to a
// screen reader, which works through them all before it speaks the next key.
void LogCheckUpdater::refreshFindingsOf(const std::vector<int>& rows) {
    constexpr std::size_t kMostStretches = 8;
    std::vector<std::pair<int, int>> stretches;
    for (const int row : rows) {
        if (!stretches.empty() && stretches.back().second + 1 == row) {
            stretches.back().second = row;
        } else {
            stretches.emplace_back(row, row);
        }
    }
    if (stretches.size() > kMostStretches) {
        stretches = {{rows.front(), rows.back()}};
    }
    for (const auto& [first, last] : stretches) {
        model_.refreshFindings(first, last);
    }
}
