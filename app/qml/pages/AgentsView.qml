import QtQuick
import Corvalen

// The page of the route "agents"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.agents"
    title: Shell.routeTitle("agents")
    symbol: Shell.routeSymbol("agents")
}
