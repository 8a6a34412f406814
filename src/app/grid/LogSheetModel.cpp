/*
 * Presents the log sheet as an editable table and keeps the views in step with it. Edits go
 * through edits_, which reports back to showMove for rows that shift and to showChange for the
 * finished change; these turn the reports into Qt's row, reset and data signals. shownRows_ is the
 * row count the views have been told of, and it may differ from the sheet's until those signals
 * catch up. Findings come from check_ and only colour and describe cells, without touching the
 * log.
 */
#include "grid/LogSheetModel.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <array>

#include "sheet/row_name.h"
#include "texts/CheckTexts.h"
#include "texts/Cp1252.h"

namespace {

// Indexed by column number, so the order must match the sheet's columns. The texts are only marked
// here and translated in columnTitle at each call.
const std::array<const char*, kobalog::kColumnCount> kHeaderTexts = {
    "#",
    QT_TRANSLATE_NOOP("LogSheetModel", "F kHz"),
    QT_TRANSLATE_NOOP("LogSheetModel", "Time"),
    QT_TRANSLATE_NOOP("LogSheetModel", "RST"),
    QT_TRANSLATE_NOOP("LogSheetModel", "TNr"),
    QT_TRANSLATE_NOOP("LogSheetModel", "MSG"),
    QT_TRANSLATE_NOOP("LogSheetModel", "Call Worked"),
    QT_TRANSLATE_NOOP("LogSheetModel", "RST"),
    QT_TRANSLATE_NOOP("LogSheetModel", "RNr"),
    QT_TRANSLATE_NOOP("LogSheetModel", "RMSG")};

// A tint of the palette's base colour, so that the cell text stays readable in light and dark
// palettes; the delegate adds a frame, so colour is never the only sign.
QColor findingTint(kobalog::Severity severity) {
    const QColor base = QApplication::palette().color(QPalette::Base);
    const QColor hue = severity == kobalog::Severity::Error     ? QColor(220, 40, 40)
                       : severity == kobalog::Severity::Warning ? QColor(230, 170, 0)
                                                                : QColor(60, 130, 220);
    // A hint is the mildest: a fainter tint.
    const double kShare = severity == kobalog::Severity::Hint ? 0.2 : 0.35;
    // A weighted mean of each channel. On a white base an error gives about (243, 180, 180), since
    // 255 * 0.65 + 220 * 0.35 is 243 and 255 * 0.65 + 40 * 0.35 is 180; a hint gives about (216,
    // 230, 248).
    return QColor::fromRgbF(
        static_cast<float>(base.redF() * (1 - kShare) + hue.redF() * kShare),
        static_cast<float>(base.greenF() * (1 - kShare) + hue.greenF() * kShare),
        static_cast<float>(base.blueF() * (1 - kShare) + hue.blueF() * kShare));
}

// The roles whose values depend on findings; refreshFindings announces these alone, so the views
// need not take the cell texts as changed.
const QList<int> kFindingRoles = {Qt::ToolTipRole, Qt::AccessibleDescriptionRole,
                                  Qt::BackgroundRole, LogSheetModel::kFindingSeverityRole};

}  // namespace

QString LogSheetModel::columnTitle(int column) {
    return tr(kHeaderTexts[static_cast<std::size_t>(column)]);
}

LogSheetModel::LogSheetModel(kobalog::LogSheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet), edits_(sheet), shownRows_(sheet.rowCount()) {
    edits_.setListener([this](const kobalog::SheetChange& change) { showChange(change); });
    edits_.setMoveListener([this](int at, int count, bool done) { showMove(at, count, done); });
}

// Needs two calls with the same at and count: done false before the rows shift, done true after. A
// positive count puts rows in, a negative one takes them out.
void LogSheetModel::showMove(int at, int count, bool done) {
    // Told as rows put in or taken out, the views keep the current cell and the selection on
    // the rows they were on.
    if (count > 0) {
        if (!done) {
            beginInsertRows({}, at, at + count - 1);
        } else {
            shownRows_ += count;
            endInsertRows();
        }
        return;
    }
    // Cut to the rows the views know. With 10 shown rows, at 7 and count -5, last is min(12, 10) -
    // 1 = 9, so rows 7 to 9 go and 7 remain. shownRows_ changes only in the second call, so both
    // calls reach the same last.
    const int last = std::min(at - count, shownRows_) - 1;
    if (last < at) {
        return;
    }
    if (!done) {
        beginRemoveRows({}, at, last);
    } else {
        shownRows_ -= last - at + 1;
        endRemoveRows();
    }
}

void LogSheetModel::setCellText(int column, int row, std::string text) {
    // A local cursor, so a move of it by the edit does not reach the caller. The text must already
    // be in the sheet's cp1252 bytes; unlike setData, nothing checks it here.
    kobalog::Cursor cell{column, row};
    edits_.apply(cell, [&](kobalog::LogSheet& sheet, kobalog::Cursor&) {
        sheet.setCell(column, row, text);
    });
}

void LogSheetModel::showChange(const kobalog::SheetChange& change) {
    using Kind = kobalog::SheetChange::Kind;
    if (change.kind == Kind::NewLog) {
        // Another log: the views read it anew rather than row by row.
        beginResetModel();
        shownRows_ = sheet_.rowCount();
        endResetModel();
        emit logChanged();
        return;
    }
    // The count comes first: emitChanged cuts its range to shownRows_ and would drop rows just
    // added.
    syncRowCount();
    emitChanged(change.firstRow, change.lastRow, 0, kobalog::kColumnCount - 1,
                {Qt::DisplayRole, Qt::EditRole});
    emit logChanged();
    emit changeShown(change);
}

void LogSheetModel::refreshFindings(int first, int last) {
    emitChanged(first, last, kobalog::kColFrequency, kobalog::kColumnCount - 1, kFindingRoles);
}

void LogSheetModel::syncRowCount() {
    const int wanted = sheet_.rowCount();
    if (wanted > shownRows_) {
        // The difference is taken up at the end of the table: from 10 to 12 rows, rows 10 and 11
        // are inserted. After a showMove that already matched the counts, nothing happens here.
        beginInsertRows({}, shownRows_, wanted - 1);
        shownRows_ = wanted;
        endInsertRows();
    } else if (wanted < shownRows_) {
        beginRemoveRows({}, wanted, shownRows_ - 1);
        shownRows_ = wanted;
        endRemoveRows();
    }
}

void LogSheetModel::emitChanged(int first, int last, int firstColumn, int lastColumn,
                                const QList<int>& roles) {
    // Callers may pass a range reaching past the table; one that lies wholly outside it emits
    // nothing.
    first = std::max(first, 0);
    last = std::min(last, shownRows_ - 1);
    if (first <= last) {
        emit dataChanged(index(first, firstColumn), index(last, lastColumn), roles);
    }
}

void LogSheetModel::completeLoad(kobalog::Cursor& cursor,
                                 const kobalog::SheetEdits::Action& write) {
    edits_.apply(cursor, write);
    // Cleared after the write, so that the write just applied is covered too.
    edits_.clear();
}

void LogSheetModel::refreshAll() {
    // For a sheet changed as a whole: the count is read again inside the reset, and changeShown is
    // not emitted because there is no single change to show.
    edits_.clear();
    beginResetModel();
    shownRows_ = sheet_.rowCount();
    endResetModel();
    emit logChanged();
}

int LogSheetModel::rowCount(const QModelIndex& parent) const {
    // Not the sheet's own count: Qt expects the old number until the begin call of an insertion or
    // removal has been made.
    return parent.isValid() ? 0 : shownRows_;
}

int LogSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kobalog::kColumnCount;
}

QVariant LogSheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The "#" column is no text of the log: each row shows the number messages name it by.
            if (index.column() == kobalog::kColNumber) {
                return cp1252::toQt(kobalog::rowNumber(index.row()));
            }
            return cp1252::toQt(sheet_.cell(index.column(), index.row()));
        case Qt::BackgroundRole:
            if (index.column() == kobalog::kColNumber) {
                return QApplication::palette().brush(QPalette::Button);
            }
            return findingData(index, role);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
        case kFindingSeverityRole:
            return findingData(index, role);
        case Qt::ForegroundRole:
            // The fixed column is disabled for the operator but drawn in the normal text colour.
            if (index.column() == kobalog::kColNumber) {
                return QApplication::palette().brush(QPalette::ButtonText);
            }
            return {};
        default:
            return {};
    }
}

QVariant LogSheetModel::severityData(kobalog::Severity severity) {
    return static_cast<int>(severity);
}

std::optional<kobalog::Severity> LogSheetModel::severityOf(const QVariant& data) {
    // An invalid value means no finding. Without this test toInt() would give 0 and pass for a
    // severity.
    if (!data.isValid()) {
        return std::nullopt;
    }
    return static_cast<kobalog::Severity>(data.toInt());
}

QVariant LogSheetModel::findingData(const QModelIndex& index, int role) const {
    // Until a check is set, cells have no tint, tooltip or severity.
    if (check_ == nullptr) {
        return {};
    }
    const auto severity = check_->severityAt(index.row(), index.column());
    if (!severity) {
        return {};
    }
    switch (role) {
        case Qt::BackgroundRole:
            return findingTint(*severity);
        case kFindingSeverityRole:
            return severityData(*severity);
        default:
            break;
    }
    // Left are the tooltip and the accessible description, which share one text with a line for
    // each finding of the cell.
    QStringList texts;
    for (const kobalog::Finding& finding : check_->findingsAt(index.row(), index.column())) {
        texts << CheckTexts::severity(finding.severity()) + QStringLiteral(": ") +
                     CheckTexts::text(check_->describeFinding(finding, sheet_));
    }
    return texts.join(QChar('\n'));
}

bool LogSheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.column() == kobalog::kColNumber) {
        return false;
    }
    const QString text = value.toString();
    // Text that cp1252 cannot hold is refused whole, leaving the cell as it was, rather than
    // stored with characters lost.
    if (!cp1252::isRepresentable(text)) {
        return false;
    }
    const std::string bytes = cp1252::fromQt(text);
    // An editor closed without a change still succeeds but makes no edit, so logChanged is not
    // emitted for it.
    if (bytes != sheet_.cell(index.column(), index.row())) {
        edits_.typeCell({index.column(), index.row()}, index.column(), index.row(), bytes);
    }
    return true;
}

Qt::ItemFlags LogSheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() == kobalog::kColNumber) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant LogSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // columnTitle indexes its array unchecked, so the section must be within range before the
    // call.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kobalog::kColumnCount) {
        return columnTitle(section);
    }
    return {};
}
