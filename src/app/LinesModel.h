#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

// A list of code page 1252 text lines shown in a list view, converted only when painted.
class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& lines() const { return lines_; }
    // Replaces every line.
    void setLines(std::vector<std::string> lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<std::string> lines_;
};
