import QtQuick
import Corvalen

// The page of the route "apps"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.apps"
    title: Shell.routeTitle("apps")
    symbol: Shell.routeSymbol("apps")
}
