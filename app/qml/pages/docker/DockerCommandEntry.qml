import QtQuick
import QtQuick.Layouts
import Corvalen

// One of Docker's own clean-up commands: its title and what it removes, then the command to copy.
ColumnLayout {
    id: entry

    required property string title
    required property string detail
    required property string command

    objectName: "command." + command
    spacing: 4
    Layout.topMargin: 3
    Layout.bottomMargin: 3

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Text {
            objectName: "title"
            text: entry.title
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.Medium
            textFormat: Text.PlainText
        }
        Text {
            objectName: "detail"
            Layout.fillWidth: true
            text: entry.detail
            color: Theme.secondary
            font.pixelSize: Theme.caption
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    CommandBox {
        objectName: "commandBox"
        Layout.fillWidth: true
        command: entry.command
        context: entry.title
    }
}
