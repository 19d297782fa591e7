import QtQuick
import QtQuick.Layouts
import Corvalen

// What the Projects page shows when no project is listed: a seal, a title and a line under it.
ColumnLayout {
    id: empty

    property string title
    property string description

    spacing: 8

    Item { Layout.preferredHeight: 40 }
    Symbol {
        Layout.alignment: Qt.AlignHCenter
        name: "checkmark.seal"
        size: 40
        color: Theme.tertiary
    }
    Text {
        objectName: "emptyTitle"
        Layout.alignment: Qt.AlignHCenter
        text: empty.title
        color: Theme.primary
        font.pixelSize: Theme.title2
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Text {
        objectName: "emptyDescription"
        Layout.fillWidth: true
        text: empty.description
        color: Theme.secondary
        font.pixelSize: Theme.body
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
