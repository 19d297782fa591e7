import QtQuick
import Corvalen

// The page of the route "whatsNew"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.whatsNew"
    title: Shell.routeTitle("whatsNew")
    symbol: Shell.routeSymbol("whatsNew")
}
