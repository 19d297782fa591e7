import QtQuick
import Corvalen

// A soft shadow under a rounded surface (dialogs, menus, tooltips): a few widening, fading outlines below
// and around its parent, drawn without an effect pass. Place it first in the surface's background.
Item {
    id: shadow

    property real radius: 12
    // How far the shadow reaches.
    property int depth: 3
    property real strength: Theme.dark ? 0.5 : 0.22
    // A coloured glow instead of a shadow (a hovered card in its category's colour).
    property color tint: Theme.shadow
    // How far it drops below the surface, as a share of its reach.
    property real drop: 1 / 3
    // How much wider than the surface its outermost outline is (half of it on each side).
    property real reach: 12

    anchors.fill: parent
    z: -1
    Accessible.ignored: true

    Repeater {
        model: shadow.depth
        delegate: Rectangle {
            required property int index
            readonly property real spread: (index + 1) * (shadow.reach / shadow.depth)
            x: -spread / 2
            y: -spread / 2 + spread * shadow.drop
            width: shadow.width + spread
            height: shadow.height + spread
            radius: shadow.radius + spread / 2
            color: "transparent"
            border.width: spread / 2
            border.color: Theme.alpha(shadow.tint, shadow.strength / (index + 2))
        }
    }
}
