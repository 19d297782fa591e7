import QtQuick
import Corvalen

// Room for the banner of a rescan at the top of the detail area; it opens and closes with a spring.
Item {
    id: host

    property bool shown: false

    implicitHeight: shown && App.scanner.progress.active ? banner.implicitHeight : 0
    clip: true
    Behavior on implicitHeight { SpringAnimation { spring: 4; damping: 0.45; epsilon: 0.5 } }

    ScanBanner {
        id: banner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: host.implicitHeight > 0
        progress: App.scanner.progress
        onCancel: App.scanner.stop()
    }
}
