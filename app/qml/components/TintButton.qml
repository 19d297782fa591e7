import QtQuick
import QtQuick.Controls
import Corvalen

// A button filled with its tint and white text: the prominent action of a row (Stop, Scan my Mac).
Button {
    id: button

    property color tint: Theme.accent
    property string symbol
    property bool large: false
    property string help

    hoverEnabled: true
    padding: 0
    leftPadding: large ? 16 : 10
    rightPadding: large ? 16 : 10
    topPadding: large ? 7 : 4
    bottomPadding: large ? 7 : 4
    font.pixelSize: large ? Theme.body + 1 : Theme.callout
    font.weight: Font.DemiBold

    ToolTip.visible: help.length > 0 && hovered
    ToolTip.text: help
    ToolTip.delay: 600

    contentItem: Row {
        spacing: 5
        Symbol {
            name: button.symbol
            visible: button.symbol.length > 0
            size: button.font.pixelSize - 1
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: button.text
            font: button.font
            color: "white"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        implicitHeight: button.large ? 32 : 24
        radius: button.large ? 8 : 6
        color: !button.enabled ? Theme.alpha(button.tint, 0.4)
             : button.down ? Qt.darker(button.tint, 1.18)
             : button.hovered ? Qt.lighter(button.tint, 1.07) : button.tint
    }
}
