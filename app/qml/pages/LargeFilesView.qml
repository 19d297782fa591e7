import QtQuick
import Corvalen

// The page of the route "largeFiles"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.largeFiles"
    title: Shell.routeTitle("largeFiles")
    symbol: Shell.routeSymbol("largeFiles")
}
