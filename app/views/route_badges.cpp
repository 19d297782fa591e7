/*
 * Turns a sidebar figure into its short badge or its spoken phrase, and builds the maps of both by
 * asking `figureOf` about each route in turn.
 */
#include "views/route_badges.h"

#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen::RouteBadges {

QString text(const Figure& figure) {
    return figure.isCount ? countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld"), figure.value)
                          : bytes(figure.value);
}

// The route alone picks the unit here, and isCount matters only in the default case. A figure for
// the cleanup route is read as bytes even when isCount is set, so the caller's figure must match
// its route.
QString spoken(Route route, const Figure& figure) {
    switch (route.value()) {
        case Route::cleanup:
            return Corvalen::tr("%1 to clean up").arg(bytes(figure.value));
        case Route::map:
            return Corvalen::tr("%1 scanned").arg(bytes(figure.value));
        case Route::largeFiles:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld large files"), figure.value);
        case Route::history:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld scans"), figure.value);
        case Route::aiModels:
            return Corvalen::tr("%1 in AI models").arg(bytes(figure.value));
        case Route::duplicates:
            return Corvalen::tr("%1 in extra copies").arg(bytes(figure.value));
        case Route::apps:
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld apps"), figure.value);
        default:
            return text(figure);
    }
}

QVariantMap texts(const std::function<std::optional<Figure>(Route)>& figureOf) {
    QVariantMap map;
    // A route without a figure gets no entry at all, while a figure of 0 still gets its text.
    for (const Route& route : Route::allCases())
        if (std::optional<Figure> figure = figureOf(route)) map.insert(route.id(), text(*figure));
    return map;
}

QVariantMap spokenTexts(const std::function<std::optional<Figure>(Route)>& figureOf) {
    QVariantMap map;
    // Asks the same way as texts(), so one `figureOf` gives both maps the same ids.
    for (const Route& route : Route::allCases())
        if (std::optional<Figure> figure = figureOf(route)) map.insert(route.id(), spoken(route, *figure));
    return map;
}

}  // namespace corvalen::RouteBadges
