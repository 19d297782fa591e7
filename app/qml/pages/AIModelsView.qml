import QtQuick
import Corvalen

// The page of the route "aiModels"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.aiModels"
    title: Shell.routeTitle("aiModels")
    symbol: Shell.routeSymbol("aiModels")
}
