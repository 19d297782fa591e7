import QtQuick
import Corvalen

// The page of the route "help"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.help"
    title: Shell.routeTitle("help")
    symbol: Shell.routeSymbol("help")
}
