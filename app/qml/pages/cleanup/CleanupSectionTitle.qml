import QtQuick
import Corvalen

// The title of the list's section of recent moves.
Item {
    id: title

    property string text

    implicitHeight: label.implicitHeight + 10
    Text {
        id: label
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: title.text
        color: Theme.secondary
        font.pixelSize: Theme.caption
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        textFormat: Text.PlainText
        Accessible.role: Accessible.Heading
    }
}
