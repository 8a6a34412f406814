/*
 * Shows the log checker's findings in a dockable list and as counts in a status label, and leads
 * from them to the log sheet. A change of findings updates the counts at once but reloads the list
 * only after a pause, and not while the panel is hidden; showing the panel catches up. The list
 * model therefore works on a copy that can lag behind the checker. Choosing a list row or pressing
 * F8 ends in the findingChosen signal; the panel itself does not move the sheet's current cell.
 */
#include "checking/LogCheckPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableView>
#include <algorithm>

#include "access/CellFocus.h"
#include "texts/CheckTexts.h"
#include "widgets/ClickableLabel.h"
#include "checking/LogCheckUpdater.h"
#include "grid/LogSheetModel.h"

namespace {

// The list follows the log once typing pauses, so a key in the log sheet never waits for it.
constexpr int kListPauseMs = 250;

}  // namespace

FindingListModel::FindingListModel(const LogCheckUpdater& checker, QObject* parent)
    : QAbstractTableModel(parent), checker_(checker) {}

void FindingListModel::reload() {
    beginResetModel();
    // The copy keeps the rows stable between reloads, whatever the checker does meanwhile. The
    // reset drops the view's current row, which reloadList puts back.
    findings_ = checker_.check().allFindings();
    endResetModel();
}

int FindingListModel::listRowOf(const kobalog::Finding& finding) const {
    // Needs findings_ sorted by row and then column. The search starts at the finding's cell and
    // runs to the end of its row, comparing only the problem: for a finding at row 4, column 2 and
    // a list with (4,1), (4,2) and (4,5), the last two are looked at.
    const auto it = std::lower_bound(
        findings_.begin(), findings_.end(), finding, [](const auto& a, const auto& b) {
            return std::pair{a.row, a.column()} < std::pair{b.row, b.column()};
        });
    for (auto match = it; match != findings_.end() && match->row == finding.row; ++match) {
        if (match->problem == finding.problem) {
            return static_cast<int>(match - findings_.begin());
        }
    }
    return -1;
}

int FindingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

int FindingListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kListColumnCount;
}

QVariant FindingListModel::data(const QModelIndex& index, int role) const {
    // The tooltip repeats the cell's text, so a text cut off by its column can be read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    const kobalog::Finding& found = finding(index.row());
    switch (index.column()) {
        case kRowColumn:
            return checker_.rowName(found.row);
        case kCellColumn:
            return LogSheetModel::columnTitle(found.column());
        case kSeverityColumn:
            return CheckTexts::severity(found.severity());
        default:
            return checker_.describe(found);
    }
}

QVariant FindingListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case kRowColumn:
            return tr("Row");
        case kCellColumn:
            return tr("Column");
        case kSeverityColumn:
            return tr("Severity");
        default:
            return tr("Finding");
    }
}

LogCheckPanel::LogCheckPanel(LogCheckUpdater& checker, QTableView* sheetView, QWidget* parent)
    : QDockWidget(tr("Log check"), parent), checker_(checker), sheetView_(sheetView) {
    setObjectName(QStringLiteral("LogCheckPanel"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    listModel_ = new FindingListModel(checker_, this);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("LogCheckList"));
    list_->setAccessibleName(tr("Log check findings"));
    list_->setModel(listModel_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list instead of walking through its cells.
    list_->setTabKeyNavigation(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(20);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setColumnWidth(FindingListModel::kRowColumn, 130);
    // Wide enough for the longest column title in the program's language.
    int cellColumnWidth = 80;
    for (int column = 0; column < kobalog::kColumnCount; ++column) {
        // With 12 pixels of room added, a widest title of 95 gives 107, while titles up to 68
        // leave the width at 80.
        cellColumnWidth = std::max(
            cellColumnWidth,
            list_->fontMetrics().horizontalAdvance(LogSheetModel::columnTitle(column)) + 12);
    }
    list_->setColumnWidth(FindingListModel::kCellColumn, cellColumnWidth);
    list_->setColumnWidth(FindingListModel::kSeverityColumn, 70);
    list_->installEventFilter(this);
    setWidget(list_);
    connect(list_, &QAbstractItemView::activated, this, &LogCheckPanel::chooseListRow);
    connect(list_, &QAbstractItemView::clicked, this, &LogCheckPanel::chooseListRow);

    // A child of the panel's parent and not of the panel, so closing the panel does not hide the
    // counts.
    statusPanel_ = new ClickableLabel(parent);
    statusPanel_->setObjectName(QStringLiteral("LogCheckStatus"));
    statusPanel_->setAccessibleName(tr("Log check"));
    statusPanel_->setToolTip(
        tr("F7 lists the findings; F8 and Shift+F8 in the log sheet go to them"));
    statusPanel_->setFrameShape(QFrame::Panel);
    statusPanel_->setFrameShadow(QFrame::Sunken);
    statusPanel_->setMinimumWidth(130);
    connect(statusPanel_, &ClickableLabel::clicked, this, [this] {
        show();
        list_->setFocus();
    });

    auto* toggle = new QShortcut(QKeySequence(Qt::Key_F7), parent);
    toggle->setContext(Qt::WindowShortcut);
    connect(toggle, &QShortcut::activated, this, &LogCheckPanel::toggleFocus);
    for (const bool backward : {false, true}) {
        auto* next =
            new QShortcut(QKeySequence(backward ? Qt::SHIFT | Qt::Key_F8 : Qt::Key_F8), sheetView_);
        // F8 works only while the sheet or a child of it has the focus, whereas F7 works in the
        // whole window.
        next->setContext(Qt::WidgetWithChildrenShortcut);
        connect(next, &QShortcut::activated, this, [this, backward] { goToNextFinding(backward); });
    }

    reloadTimer_.setSingleShot(true);
    reloadTimer_.setInterval(kListPauseMs);
    connect(&reloadTimer_, &QTimer::timeout, this, &LogCheckPanel::reloadList);
    connect(&checker_, &LogCheckUpdater::findingsChanged, this, [this] {
        updateCounts();
        if (isVisible()) {
            // Starting a running timer again puts it off: changes at 0, 100 and 200 ms give one
            // reload at 450 ms.
            reloadTimer_.start();
        }
    });
    updateCounts();
}

void LogCheckPanel::toggleFocus() {
    if (isVisible() && list_->hasFocus()) {
        sheetView_->setFocus();
        return;
    }
    // Showing a hidden panel reloads the list in showEvent, so the row count below is up to date.
    show();
    raise();
    // F7 lands on a finding, the first when none was chosen, and that finding is what a screen
    // reader reads; Qt would tell the focus of the list as a whole.
    if (!list_->currentIndex().isValid() && list_->model()->rowCount() > 0) {
        // This emits neither activated nor clicked, so no finding is chosen and the sheet stays
        // where it is.
        list_->setCurrentIndex(list_->model()->index(0, 0));
    }
    list_->setFocus();
    // Queued so that it comes after what Qt tells on the change of focus.
    QMetaObject::invokeMethod(
        this, [this] { CellFocus::tell(list_); }, Qt::QueuedConnection);
}

void LogCheckPanel::goToNextFinding(bool backward) {
    const QModelIndex current = sheetView_->currentIndex();
    // Asks the checker and not the list, so F8 works with the panel hidden or the list behind.
    // Without a current cell the search starts from row 0, column 0.
    const auto next = checker_.check().nextFinding(
        current.isValid() ? current.row() : 0, current.isValid() ? current.column() : 0, backward);
    if (next) {
        emit findingChosen(next->row, next->column());
    }
}

bool LogCheckPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        sheetView_->setFocus();
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

void LogCheckPanel::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    reloadList();  // the list is not kept up to date while hidden
}

void LogCheckPanel::updateCounts() {
    const QString text =
        CheckTexts::counts(checker_.check().errorCount(), checker_.check().warningCount(),
                           checker_.check().hintCount());
    if (statusPanel_->text() != text) {
        statusPanel_->setText(text);
        statusPanel_->setAccessibleDescription(text);
    }
}

void LogCheckPanel::reloadList() {
    // This reload makes one still waiting on the timer needless.
    reloadTimer_.stop();
    const QModelIndex current = list_->currentIndex();
    std::optional<kobalog::Finding> kept;
    if (current.isValid()) {
        // Copied before the reload replaces the findings. If the finding is gone afterwards, the
        // list has no current row, and the next F7 into the list picks the first.
        kept = listModel_->finding(current.row());
    }
    listModel_->reload();
    if (kept) {
        const int row = listModel_->listRowOf(*kept);
        if (row >= 0) {
            list_->setCurrentIndex(listModel_->index(row, FindingListModel::kTextColumn));
        }
    }
}

void LogCheckPanel::chooseListRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const kobalog::Finding& chosen = listModel_->finding(index.row());
    // In a sheet cut to 12 rows, a listed finding with row index 12 is passed over.
    if (chosen.row < sheetView_->model()->rowCount()) {  // the list may be a moment behind
        emit findingChosen(chosen.row, chosen.column());
    }
}
