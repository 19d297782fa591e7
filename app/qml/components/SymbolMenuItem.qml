import QtQuick
import QtQuick.Controls
import Corvalen

// A menu item with a symbol before its text. One of a set of choices sets `marked` (it is then a checkable
// item to assistive technology) and `current` while it is the choice in force, which shows a check mark.
MenuItem {
    id: item

    property string symbol
    property bool marked: false
    property bool current: false

    checkable: marked
    checked: current
    // A click toggles the mark; the owner's choice decides it.
    onTriggered: if (marked) checked = Qt.binding(() => item.current)
    indicator: null
    // A menu item tells assistive technology its mark only when told to.
    Accessible.checkable: marked
    Accessible.checked: checked

    contentItem: Row {
        leftPadding: 2
        spacing: 8
        Symbol {
            visible: item.marked
            name: "checkmark"
            width: 12
            opacity: item.checked ? 1 : 0
            color: item.highlighted ? item.palette.highlightedText : Theme.primary
            size: Theme.caption
            anchors.verticalCenter: parent.verticalCenter
        }
        Symbol {
            name: item.symbol
            width: 16
            color: item.highlighted ? item.palette.highlightedText : Theme.secondary
            size: Theme.body
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: item.text
            font: item.font
            color: item.highlighted ? item.palette.highlightedText : item.palette.windowText
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
