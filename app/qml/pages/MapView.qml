import QtQuick
import Corvalen

// The page of the route "map"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.map"
    title: Shell.routeTitle("map")
    symbol: Shell.routeSymbol("map")
}
