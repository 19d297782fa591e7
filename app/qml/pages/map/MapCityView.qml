import QtQuick
import Corvalen

// The 3D city mode: the city's panel and hint, with the city itself (MapCityScene) over the panel. The
// city's scene is made once per window, a frame after the page first shows, and kept: showing it again
// costs no new render targets or pipelines.
Item {
    id: view

    property MapNavigator navigator

    Rectangle {
        anchors.fill: parent
        radius: 14
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dark ? Qt.rgba(0.16, 0.16, 0.16, 1) : Qt.rgba(0.98, 0.98, 0.98, 1) }
            GradientStop { position: 1; color: Theme.dark ? Qt.rgba(0.07, 0.07, 0.07, 1) : Qt.rgba(0.86, 0.86, 0.86, 1) }
        }
    }

    KeptItem {
        objectName: "mapCityHost"
        anchors.fill: parent
        key: "mapCity"
        source: Qt.resolvedUrl("MapCityScene.qml")
        onItemChanged: if (item) item.show(view.navigator) // qmllint disable type
    }

    MapHint {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: Math.min(implicitWidth, view.width - 24)
        text: qsTranslate("Corvalen", "Drag to orbit · scroll to zoom · double-click to open")
        symbol: "rotate.3d"
    }
}
