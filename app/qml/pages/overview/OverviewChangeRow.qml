import QtQuick
import QtQuick.Layouts
import Corvalen

// One folder that changed since the last scan: its name (marked new or gone), where it is, and by how much.
RowLayout {
    id: row

    required property string path
    required property string name
    required property string badge
    required property string pathText
    required property string change
    required property bool grew
    // The name and the path as a screen reader reads them: each byte of a name that is not text told apart.
    required property string spokenName
    required property string spokenPath

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                Layout.fillWidth: true
                // Rounded up: the layout snaps widths to whole pixels, which would cut a fraction and elide.
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: row.name
                Accessible.name: row.spokenName
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Badge {
                id: badge
                visible: row.badge !== ""
                text: row.badge
                tint: Theme.secondary
            }
            Item { Layout.fillWidth: true }
        }
        Text {
            Layout.fillWidth: true
            text: row.pathText
            Accessible.name: row.spokenPath
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
    }
    Text {
        text: row.change
        color: row.grew ? Theme.orange : Theme.green
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
    }
}
