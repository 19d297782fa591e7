// The badges of the sidebar's rows ("1.2 GB", "52") and the same as a screen reader reads them, with what
// they count ("52 large files"). Any thread.
#pragma once

#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>

#include "route.h"

namespace corvalen::RouteBadges {

// What a row's badge shows: a size or a count.
struct Figure {
    int64_t value = 0;
    bool isCount = false;
};

// The badge: the size as bytes, or the count.
QString text(const Figure& figure);
// The badge of `route` with what it counts; the plain badge for a route that names nothing.
QString spoken(Route route, const Figure& figure);

// Route id -> text (or spoken text) for every route `figureOf` gives a figure.
QVariantMap texts(const std::function<std::optional<Figure>(Route)>& figureOf);
QVariantMap spokenTexts(const std::function<std::optional<Figure>(Route)>& figureOf);

}  // namespace corvalen::RouteBadges
