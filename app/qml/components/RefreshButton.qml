import QtQuick
import Corvalen

// The trailing control of a tool page's header that reads its inventory again.
SymbolButton {
    objectName: "refresh"
    symbol: "arrow.clockwise"
    help: qsTranslate("Corvalen", "Look again")
    font.pixelSize: Theme.title3 + 2
}
