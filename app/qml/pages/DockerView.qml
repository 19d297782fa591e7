import QtQuick
import Corvalen

// The page of the route "docker"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.docker"
    title: Shell.routeTitle("docker")
    symbol: Shell.routeSymbol("docker")
}
