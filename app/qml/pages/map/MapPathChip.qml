import QtQuick
import QtQuick.Controls
import Corvalen

// One chip of the map's path: a folder (or the volume) that the map zooms to on a click. The chip of the
// focused folder is filled with the accent.
AbstractButton {
    id: chip

    property string title
    // The title as a screen reader reads it: each byte of a name that is not text told apart.
    property string spokenTitle: title
    property string symbol
    property bool current: false
    property string help

    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    text: title
    Accessible.name: spokenTitle
    Accessible.role: Accessible.Button
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            visible: !chip.current
            color: Theme.alpha(Theme.secondary, chip.hovered ? 0.18 : 0.1)
        }
        GradientFill {
            anchors.fill: parent
            radius: height / 2
            visible: chip.current
            tint: Theme.accent
        }
        FocusRing {
            control: chip
            radius: height / 2 + 2
        }
    }
    contentItem: Row {
        spacing: 5
        Symbol {
            name: chip.symbol
            size: 14
            color: chip.current ? "white" : Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: chip.title
            color: chip.current ? "white" : Theme.primary
            font.pixelSize: 15
            font.weight: chip.current ? Font.DemiBold : Font.Medium
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            width: Math.min(implicitWidth, 320)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
