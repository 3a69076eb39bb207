#include "runtime/line_list_model.h"

namespace rt {

void LineListModel::append(const QString& line) {
    const int row = count();
    beginInsertRows({}, row, row);
    lines_.push_back(line);
    endInsertRows();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    return line(index.row());
}

} // namespace rt
