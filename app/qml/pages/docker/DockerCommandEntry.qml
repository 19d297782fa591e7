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

    // The description starts on the title's line, level with it, and wraps below; where the title leaves
    // it too little room (a long title, a narrow window) it goes under the title instead.
    GridLayout {
        Layout.fillWidth: true
        columns: entry.width - title.implicitWidth - columnSpacing >= 220 ? 2 : 1
        columnSpacing: 8
        rowSpacing: 2
        Text {
            id: title
            objectName: "title"
            Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
            Layout.maximumWidth: entry.width
            text: entry.title
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.Medium
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "detail"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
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
