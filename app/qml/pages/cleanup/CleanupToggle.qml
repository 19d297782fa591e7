import QtQuick
import QtQuick.Controls
import Corvalen

// A toolbar button that stays pressed while its state is on (the Kept view): a toggle button to assistive
// technology, with its checked state. A click turns it (`toggled`); its owner keeps the state.
AbstractButton {
    id: toggle

    property string symbol
    property string help

    checkable: true
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    font.pixelSize: Theme.callout
    font.weight: Font.Medium
    Accessible.name: text
    Keys.onReturnPressed: toggle.toggle(), toggle.toggled()
    Keys.onEnterPressed: toggle.toggle(), toggle.toggled()

    ToolTip.visible: help.length > 0 && hovered
    ToolTip.text: help
    ToolTip.delay: 600

    contentItem: Row {
        spacing: 5
        Symbol {
            name: toggle.symbol
            size: toggle.font.pixelSize
            color: toggle.checked ? Theme.accent : Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: toggle.text
            font: toggle.font
            color: toggle.checked ? Theme.accent : Theme.primary
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        implicitHeight: 26
        radius: 6
        color: toggle.checked ? Theme.alpha(Theme.accent, toggle.hovered ? 0.2 : 0.14)
             : Theme.alpha(Theme.secondary, toggle.down ? 0.22 : toggle.hovered ? 0.12 : 0)
        FocusRing { control: toggle; radius: 8 }
    }
}
