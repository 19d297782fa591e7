import QtQuick
import Corvalen

// The page of the route "history"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.history"
    title: Shell.routeTitle("history")
    symbol: Shell.routeSymbol("history")
}
