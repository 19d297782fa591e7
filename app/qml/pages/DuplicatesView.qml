import QtQuick
import Corvalen

// The page of the route "duplicates"; a placeholder until the page itself is built.
PlaceholderPage {
    objectName: "page.duplicates"
    title: Shell.routeTitle("duplicates")
    symbol: Shell.routeSymbol("duplicates")
}
