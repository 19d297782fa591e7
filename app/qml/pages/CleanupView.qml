import QtQuick
import Corvalen

// The page of the route "cleanup"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.cleanup"
    title: Shell.routeTitle("cleanup")
    symbol: Shell.routeSymbol("cleanup")
}
