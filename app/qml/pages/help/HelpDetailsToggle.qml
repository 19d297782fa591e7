import QtQuick
import QtQuick.Controls
import Corvalen

// The toolbar's switch for the developer notes of every topic: a symbol and "Developer details", tinted
// while on.
AbstractButton {
    id: toggle

    checkable: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    text: qsTranslate("Corvalen", "Developer details")
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.description: help
    Keys.onReturnPressed: toggle.toggle(), toggle.toggled()
    readonly property string help: qsTranslate("Corvalen", "Show paths, commands and how things work under the hood")

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: help

    contentItem: Row {
        spacing: 6
        Symbol {
            name: "chevron.left.forwardslash.chevron.right"
            size: Theme.callout
            color: toggle.checked ? Theme.accent : Theme.secondary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: toggle.text
            color: toggle.checked ? Theme.accent : Theme.primary
            font.pixelSize: Theme.callout
            font.weight: Font.Medium
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: 7
        color: toggle.checked ? Theme.alpha(Theme.accent, 0.14)
                              : toggle.hovered ? Theme.alpha(Theme.secondary, 0.1) : "transparent"
        border.width: 1
        border.color: toggle.checked ? Theme.alpha(Theme.accent, 0.4) : Theme.alpha(Theme.separator, 0.8)
        FocusRing {
            control: toggle
            radius: 9
        }
    }
}
