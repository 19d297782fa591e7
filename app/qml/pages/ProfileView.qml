import QtQuick
import Corvalen

// The page of the route "profile"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.profile"
    title: Shell.routeTitle("profile")
    symbol: Shell.routeSymbol("profile")
}
