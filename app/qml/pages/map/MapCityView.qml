import QtQuick
import Corvalen

// The 3D city mode. Until the city is built it shows its title; the city takes `navigator` (the layout,
// the focus, `select()` for the picked block and `open()` for a click) and places its own hint and card.
Item {
    id: view

    property MapNavigator navigator

    PlaceholderPage {
        objectName: "mapCityPlaceholder"
        anchors.fill: parent
        title: qsTranslate("Corvalen", "3D City")
        symbol: "building.2"
    }
}
