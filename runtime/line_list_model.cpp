#include "runtime/line_list_model.h"

#include "hosting/runtime_error.h"

#include <limits>

namespace rt {

void LineListModel::append(const QString& line) {
    // A view counts its rows in an int: that is the log's capacity.
    if (count() == std::numeric_limits<int>::max())
        throw RuntimeError(QStringLiteral("Out of memory"));
    const int row = count();
    beginInsertRows({}, row, row);
    lines_.append(line);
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
