// A short list of the Overview page (tiles, recommendations, changes, file types, hotspots, categories) as a
// list model: one row per entry, one role per named value. A new list with as many rows as before changes
// only the rows and roles that differ, so a hover that moves a highlight keeps the delegates (and their
// hover state); any other change resets the model. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace corvalen {

class OverviewRows final : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    // `roles`: the names of the values of a row, in the order setRows takes them.
    explicit OverviewRows(QList<QByteArray> roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    // Each row's values in the order of the roles.
    void setRows(std::vector<QVariantList> rows);
    // A value by row and role name; an invalid value for a row or role that does not exist.
    Q_INVOKABLE QVariant value(int row, const QString& role) const;

  signals:
    void countChanged();

  private:
    QList<QByteArray> roles_;
    std::vector<QVariantList> rows_;
};

}  // namespace corvalen
