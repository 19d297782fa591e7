import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// A menu item of a command, with the command's shortcut at its right edge.
MenuItem {
    id: item

    readonly property string keys: action && action.shortcut ? String(action.shortcut) : ""

    contentItem: RowLayout {
        spacing: 24
        Text {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            color: !item.enabled ? Theme.tertiary : item.highlighted ? item.palette.highlightedText : item.palette.windowText
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            text: item.keys
            visible: item.keys.length > 0
            font.pixelSize: item.font.pixelSize - 1
            color: item.highlighted && item.enabled ? item.palette.highlightedText : Theme.tertiary
            textFormat: Text.PlainText
        }
    }
}
