import QtQuick
import QtQuick.Layouts
import Corvalen

// One section of a grouped form (the Settings window, the Profile page): an optional header, its rows on a
// rounded card, an optional footer.
ColumnLayout {
    id: section

    property string title
    property string footer
    default property alias rows: body.data

    Layout.fillWidth: true
    spacing: 6

    Text {
        Layout.leftMargin: 4
        visible: section.title.length > 0
        text: section.title
        color: Theme.secondary
        font.pixelSize: Theme.callout
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 24
        radius: 10
        color: Theme.card
        border.width: 1
        border.color: Theme.alpha(Theme.separator, 0.6)
        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 10
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        visible: section.footer.length > 0
        text: section.footer
        color: Theme.secondary
        font.pixelSize: Theme.caption
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
