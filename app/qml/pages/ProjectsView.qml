import QtQuick
import Corvalen

// The page of the route "projects"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.projects"
    title: Shell.routeTitle("projects")
    symbol: Shell.routeSymbol("projects")
}
