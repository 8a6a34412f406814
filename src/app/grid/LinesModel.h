#pragma once

#include <QAbstractListModel>

#include "text/text_file.h"

// Shows the lines of a text in a list view, converted only when painted. The text belongs to the
// window; the model only reads it.
class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    LinesModel(const kobalog::TextLines& text, QObject* parent);

    // Around a replacement of the text: the view lets go of the old lines, then reads the new.
    void beginReplace() { beginResetModel(); }
    void endReplace() { endResetModel(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const kobalog::TextLines& text_;
};
