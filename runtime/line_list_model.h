#pragma once

#include "runtime/line_store.h"

#include <QAbstractListModel>
#include <QString>

namespace rt {

// The event log's lines for a view: they only grow, and millions of them cost little
// more than their text.
class LineListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void append(const QString& line);
    int count() const { return static_cast<int>(lines_.size()); }
    QString line(int row) const { return lines_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    LineStore lines_;
};

} // namespace rt
