import QtQuick
import Corvalen

// A soft shadow under a rounded surface (dialogs, menus, tooltips): a few widening, fading outlines below
// and around its parent, drawn without an effect pass. Place it first in the surface's background.
Item {
    property real radius: 12
    // How far the shadow reaches.
    property int depth: 3
    property real strength: Theme.dark ? 0.5 : 0.22

    anchors.fill: parent
    z: -1
    Accessible.ignored: true

    Repeater {
        model: parent.depth
        delegate: Rectangle {
            required property int index
            readonly property real spread: (index + 1) * (12 / parent.depth)
            x: -spread / 2
            y: -spread / 2 + spread / 3
            width: parent.width + spread
            height: parent.height + spread
            radius: parent.radius + spread / 2
            color: "transparent"
            border.width: spread / 2
            border.color: Theme.alpha(Theme.shadow, parent.strength / (index + 2))
        }
    }
}
