import QtQuick
import Corvalen

// The page of the route "systemData"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.systemData"
    title: Shell.routeTitle("systemData")
    symbol: Shell.routeSymbol("systemData")
}
