import QtQuick
import Corvalen

// The page of the route "overview"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.overview"
    title: Shell.routeTitle("overview")
    symbol: Shell.routeSymbol("overview")
}
