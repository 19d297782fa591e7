// The routes of one sidebar section as a list model: the views read each row's route, identifier, title,
// symbol name and glyph. The rows are fixed once made. GUI thread.
#pragma once

#include <QAbstractListModel>

#include <span>
#include <vector>

#include "route.h"

namespace corvalen {

class RouteListModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

  public:
    enum Role { RouteRole = Qt::UserRole + 1, IdRole, TitleRole, SymbolRole, GlyphRole };

    // Every route in sidebar order.
    explicit RouteListModel(QObject* parent = nullptr);
    // The given routes in the given order (Route::main(), Route::tools()).
    RouteListModel(std::span<const Route> routes, QObject* parent = nullptr);

    int count() const { return static_cast<int>(routes_.size()); }
    // The route of a row; overview for a row that does not exist.
    Q_INVOKABLE corvalen::Route routeAt(int row) const;
    // The row of a route, or -1 when this section does not hold it.
    Q_INVOKABLE int indexOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    std::vector<Route> routes_;
};

}  // namespace corvalen
