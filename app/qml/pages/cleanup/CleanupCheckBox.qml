import QtQuick
import QtQuick.Controls
import Corvalen

// The row's tick: on while its suggestion is selected; a click asks the page to toggle it.
AbstractButton {
    id: box

    property bool on

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitWidth: 16
    implicitHeight: 16
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: on
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {}
    background: Rectangle {
        radius: 4
        color: box.on ? Theme.accent : (Theme.dark ? Theme.alpha(Theme.secondary, 0.2) : Theme.card)
        border.width: box.on ? 0 : 1
        border.color: box.hovered ? Theme.secondary : Theme.alpha(Theme.secondary, 0.7)
        Symbol {
            anchors.centerIn: parent
            visible: box.on
            name: "checkmark"
            size: 13
            color: "white"
            font.bold: true
        }
        FocusRing { control: box; radius: 6 }
    }
}
