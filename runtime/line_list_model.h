#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace rt {

// Lines of text that only grow. Kept as plain strings so that millions of them cost
// little more than their text.
class LineListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void append(const QString& line);
    int count() const { return static_cast<int>(lines_.size()); }
    const QString& line(int row) const { return lines_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<QString> lines_;
};

} // namespace rt
