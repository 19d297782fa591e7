/*
 * Serves rows of plain values to QML, with each role numbered as Qt::UserRole plus the value's
 * column. data(), roleNames() and setRows() share this numbering, so a value's place in its row
 * decides the name it appears under.
 */
#include "pages/overview_rows.h"

#include <utility>

namespace corvalen {

OverviewRows::OverviewRows(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {}

int OverviewRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant OverviewRows::data(const QModelIndex& index, int role) const {
    // Also rejects a row past the end, so the access to rows_ below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int column = role - Qt::UserRole;
    const QVariantList& row = rows_[static_cast<size_t>(index.row())];
    if (column < 0 || column >= row.size()) return {};
    return row[column];
}

QHash<int, QByteArray> OverviewRows::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + i, roles_[i]);
    return names;
}

void OverviewRows::setRows(std::vector<QVariantList> rows) {
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        // Sent after the reset, so listeners read the new count.
        emit countChanged();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        QList<int> changed;
        for (int column = 0; column < roles_.size(); ++column) {
            // A column missing from a short row counts as an invalid value, so one that appears or
            // vanishes is reported as changed.
            const QVariant before = column < rows_[i].size() ? rows_[i][column] : QVariant();
            const QVariant after = column < rows[i].size() ? rows[i][column] : QVariant();
            if (before != after) changed.append(Qt::UserRole + column);
        }
        // Stored before the signal, since views may call data() while handling it.
        rows_[i] = std::move(rows[i]);
        if (!changed.isEmpty()) {
            const QModelIndex at = index(static_cast<int>(i));
            emit dataChanged(at, at, changed);
        }
    }
}

QVariant OverviewRows::value(int row, const QString& role) const {
    const int column = static_cast<int>(roles_.indexOf(role.toUtf8()));
    if (row < 0 || row >= count() || column < 0) return {};
    return data(index(row), Qt::UserRole + column);
}

}  // namespace corvalen
