import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// The tick of a row (a suggestion, a leftover, an item of the uninstall): a check box drawn in the theme,
// its label hidden (the row shows it; `Accessible.name` names the box). `checked` shows what the owner
// holds: a click, Space, Return or a screen reader's toggle only asks (`clicked`), and the box follows
// once the owner's state has changed.
T.CheckBox {
    id: box

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 0
    spacing: 0
    implicitWidth: 16
    implicitHeight: 16
    // The owner decides: a click leaves the state to the binding.
    nextCheckState: function() { return checkState }
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {}
    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        color: box.checked ? Theme.accent : (Theme.dark ? Theme.alpha(Theme.secondary, 0.2) : Theme.card)
        border.width: box.checked ? 0 : 1
        border.color: box.hovered ? Theme.secondary : Theme.alpha(Theme.secondary, 0.7)
        Symbol {
            anchors.centerIn: parent
            visible: box.checked
            name: "checkmark"
            size: 13
            color: "white"
            font.bold: true
        }
        FocusRing { control: box; radius: 6 }
    }
}
