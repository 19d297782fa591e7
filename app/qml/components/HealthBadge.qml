import QtQuick
import QtQuick.Controls
import Corvalen

// The disk's health as a coloured capsule ("Healthy", "Getting full", "Critical") whose symbol pulses when
// it appears: once when healthy, three times otherwise. Hovering shows what the level means.
Rectangle {
    id: badge

    // The health's raw value: "healthy", "getting-full" or "critical".
    property string health: "healthy"
    readonly property color tint: health === "critical" ? Theme.red : health === "getting-full" ? Theme.orange : Theme.green
    readonly property string detail: Format.healthDetail(health)

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Theme.alpha(tint, 0.15)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.description: detail

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Symbol {
            id: mark
            name: "waveform.path.ecg"
            color: badge.tint
            size: Theme.callout
            anchors.verticalCenter: parent.verticalCenter
            SequentialAnimation on scale {
                id: pulse
                loops: badge.health === "healthy" ? 1 : 3
                NumberAnimation { to: 1.25; duration: 260; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 320; easing.type: Easing.InOutQuad }
            }
        }
        Text {
            id: label
            text: Format.healthLabel(badge.health)
            color: badge.tint
            font.pixelSize: Theme.callout
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered
    ToolTip.text: detail
    ToolTip.delay: 500
}
