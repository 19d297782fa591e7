import QtQuick
import Corvalen

// A short coloured label on a pale fill of its own colour ("Safe", "Review", counts).
Rectangle {
    id: badge

    property string text
    property color tint: Theme.gray

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Theme.alpha(tint, 0.16)

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: badge.tint
        font.pixelSize: Theme.caption2
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
}
