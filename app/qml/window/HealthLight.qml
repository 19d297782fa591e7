import QtQuick
import Corvalen

// A small glowing light in the disk health's colour; it breathes while `pulsing`.
Item {
    id: light

    property color color: Theme.green
    property bool pulsing: false
    property bool bright: false

    implicitWidth: 12
    implicitHeight: 12
    Accessible.ignored: true
    scale: bright ? 1.15 : 1

    // The glow under the light.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + (light.bright ? 10 : 6)
        height: width
        radius: width / 2
        color: light.color
        opacity: light.bright ? 0.35 : 0.2
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(light.color, 1.25) }
            GradientStop { position: 1; color: light.color }
        }
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.35)
    }

    SequentialAnimation {
        id: breathe
        loops: Animation.Infinite
        // Only while it can be seen: a running animation draws frames even when nothing shows it.
        running: light.pulsing && light.visible
        PropertyAction { target: light; property: "bright"; value: true }
        PauseAnimation { duration: 900 }
        PropertyAction { target: light; property: "bright"; value: false }
        PauseAnimation { duration: 900 }
        onRunningChanged: if (!running) light.bright = false
    }
    Behavior on scale { NumberAnimation { duration: light.pulsing ? 900 : 200; easing.type: light.pulsing ? Easing.InOutQuad : Easing.OutQuad } }
}
