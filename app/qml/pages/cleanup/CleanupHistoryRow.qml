import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One recent move to the Trash: its count and size, the mover's badge, the first names, when, and Undo.
Item {
    id: history

    required property var row

    implicitHeight: line.implicitHeight + 10
    // A row of the list of recent moves, read as the line shows it; its Undo is inside.
    Accessible.role: Accessible.ListItem
    Accessible.name: [history.row.title, history.row.badge, history.row.spokenSubtitle, history.row.dateText]
                     .filter(part => part.length > 0).join(", ")

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        radius: 8
        color: Theme.alpha(Theme.secondary, 0.05)
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 8
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                Text {
                    text: history.row.title
                    color: Theme.primary
                    font.pixelSize: Theme.body
                    font.weight: Font.Medium
                    textFormat: Text.PlainText
                }
                Badge {
                    visible: history.row.badge.length > 0
                    text: history.row.badge
                    tint: Theme.color(history.row.colorName)
                }
            }
            Text {
                Layout.fillWidth: true
                text: history.row.subtitle
                Accessible.name: history.row.spokenSubtitle
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Text {
            text: history.row.dateText
            color: Theme.secondary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        ThemedButton {
            objectName: "cleanup.undo:" + history.row.key
            text: history.row.actionTitle
            symbol: "arrow.uturn.backward"
            changesFiles: true
            enabled: history.row.actionEnabled
            onClicked: App.trash.undo(history.row.key)
        }
    }
}
