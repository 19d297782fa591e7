import QtQuick
import QtQuick.Layouts
import Corvalen

// What the list shows when no group is left: centred in the room below the history section.
Item {
    id: empty

    required property var row
    property real room: 0

    implicitHeight: Math.max(column.implicitHeight + 40, room)

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 8
        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: empty.row.symbol
            size: 40
            color: Theme.tertiary
        }
        Text {
            objectName: "cleanup.emptyTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: empty.row.title
            color: Theme.primary
            font.pixelSize: Theme.title3
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: empty.row.subtitle
            color: Theme.secondary
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
