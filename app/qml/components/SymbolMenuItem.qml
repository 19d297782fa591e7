import QtQuick
import QtQuick.Controls
import Corvalen

// A menu item with a symbol before its text.
MenuItem {
    id: item

    property string symbol

    contentItem: Row {
        leftPadding: 2
        spacing: 8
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
