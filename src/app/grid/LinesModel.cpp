/*
 * Serves a text it does not own as a flat, read-only list, reading size and lines afresh at each
 * call, so the text may change only between beginReplace and endReplace.
 */
#include "grid/LinesModel.h"

#include "texts/Cp1252.h"

LinesModel::LinesModel(const kobalog::TextLines& text, QObject* parent)
    : QAbstractListModel(parent), text_(text) {}

int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(text_.size());
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(text_.size())) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return cp1252::toQt(text_[static_cast<std::size_t>(index.row())]);
    }
    return {};
}
