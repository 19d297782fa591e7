/*
 * Serves a fixed list of routes to Qt's item views, one row per route, and translates between rows
 * and identifiers. The constructor copies the routes and nothing changes them afterwards, so the
 * model sends no row or data signals.
 */
#include "route_list_model.h"

namespace corvalen {

RouteListModel::RouteListModel(QObject* parent) : RouteListModel(Route::allCases(), parent) {}

// The span is copied into the vector, so the caller's array need not outlive the model.
RouteListModel::RouteListModel(std::span<const Route> routes, QObject* parent)
    : QAbstractListModel(parent), routes_(routes.begin(), routes.end()) {}

Route RouteListModel::routeAt(int row) const {
    if (row < 0 || row >= count()) return Route();
    return routes_[static_cast<size_t>(row)];
}

// Two cases give -1: text that is no route's raw value, and a route these rows lack. "help" parses
// as a route, but a model of Route::tools() runs through its rows without a match.
int RouteListModel::indexOf(const QString& id) const {
    const std::optional<Route> route = Route::fromRaw(id.toStdString());
    if (!route) return -1;
    for (size_t i = 0; i < routes_.size(); ++i)
        if (routes_[i] == *route) return static_cast<int>(i);
    return -1;
}

// A valid parent is a row of this flat list, which has no children.
int RouteListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RouteListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Route route = routes_[static_cast<size_t>(index.row())];
    switch (role) {
        case RouteRole:
            return QVariant::fromValue(route);
        case IdRole:
            return route.id();
        case Qt::DisplayRole:
        case TitleRole:
            return route.title();
        case SymbolRole:
            return route.symbol();
        case GlyphRole:
            return route.glyph();
        default:
            return {};
    }
}

QHash<int, QByteArray> RouteListModel::roleNames() const {
    return {{RouteRole, "route"},
            {IdRole, "routeId"},
            {TitleRole, "title"},
            {SymbolRole, "symbol"},
            {GlyphRole, "glyph"}};
}

}  // namespace corvalen
