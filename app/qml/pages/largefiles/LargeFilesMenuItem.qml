import QtQuick
import QtQuick.Controls
import Corvalen

// An entry of the page's menus: an optional check mark before the text (the Kind menu's chosen entry),
// red text for a move to the Trash; hidden entries take no room.
MenuItem {
    id: item

    // Leave room for a check mark, and show it.
    property bool checkRoom: false
    property bool chosen: false
    property bool destructive: false

    height: visible ? implicitHeight : 0
    Accessible.name: text
    // An entry with a check mark is checkable to assistive technology; the page holds which is chosen.
    checkable: checkRoom
    checked: chosen
    // After the owner has heard the click: a screen reader hears the new state, not the old one first.
    onToggled: Qt.callLater(() => item.checked = Qt.binding(() => item.chosen)) // qmllint disable

    contentItem: Row {
        leftPadding: 2
        spacing: 6
        opacity: item.enabled ? 1 : 0.5
        Symbol {
            visible: item.checkRoom
            width: 16
            name: "checkmark"
            opacity: item.chosen ? 1 : 0
            color: item.highlighted ? item.palette.highlightedText : Theme.primary
            size: Theme.body
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: item.text
            font: item.font
            color: item.highlighted ? item.palette.highlightedText
                 : item.destructive ? Theme.red : item.palette.windowText
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
