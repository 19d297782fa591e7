import QtQuick
import QtQuick.Controls
import Corvalen

// A borderless button: a symbol, with its text after it when it has one, in the tint; `help` shows as a
// tip and names the button for assistive technology when it has no text.
AbstractButton {
    id: button

    property string symbol
    property string help
    property color tint: Theme.accent

    hoverEnabled: true
    leftPadding: 6
    rightPadding: 6
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Theme.callout
    Accessible.name: text.length > 0 ? text : help

    ToolTip.visible: help.length > 0 && hovered
    ToolTip.text: help
    ToolTip.delay: 600

    contentItem: Row {
        spacing: 4
        Symbol {
            name: button.symbol
            visible: button.symbol.length > 0
            size: button.font.pixelSize + 1
            color: button.enabled ? button.tint : Theme.tertiary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: button.text.length > 0
            text: button.text
            font: button.font
            color: button.enabled ? button.tint : Theme.tertiary
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: 6
        color: button.down ? Theme.alpha(Theme.primary, 0.12)
             : button.hovered ? Theme.alpha(Theme.primary, 0.06) : "transparent"
    }
}
