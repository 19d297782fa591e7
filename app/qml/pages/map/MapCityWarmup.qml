import QtQuick
import Corvalen

// The 3D city's scene drawn once, out of sight, at an idle moment after start, at about the size the Disk
// Map gives it in `area` (the page's place): its first showing then finds its shaders, pipelines and render
// targets made, as a later showing does, instead of stalling the window while they are made.
Item {
    id: warmup

    property size area

    // The scene draws into a texture of its own; of that the window gets one pixel of its empty corner
    // (a draw clipped to nothing could be left out, and its pipeline with it).
    width: 1
    height: 1
    clip: true

    KeptItem {
        objectName: "mapCityWarmup"
        // The drawing's place in the Disk Map: beside the list at its preferred width, under the header,
        // within the margins.
        width: Math.max(320, warmup.area.width - 320 - 1 - 2 * 16)
        height: Math.max(1, warmup.area.height - 107 - 1 - 2 * 16)
        key: "mapCity"
        source: Qt.resolvedUrl("MapCityScene.qml")
        warmUp: true
        onItemChanged: if (item) item.warm() // qmllint disable type
    }
}
