import QtQuick
import Corvalen

// A mark on a row's title line: the safety and "Command" badges (drawn as Badge draws), or the Recommended
// mark (a star on a filled green capsule), which is made only where it shows.
Rectangle {
    id: mark

    // RowBadge::Kind: 0 safety, 1 command, 2 recommended.
    property int kind
    property string text
    property color tint
    readonly property bool recommended: kind === 2

    implicitWidth: recommended ? (star.item ? star.item.implicitWidth : 0) : label.implicitWidth + 12 // qmllint disable type
    implicitHeight: recommended ? (star.item ? star.item.implicitHeight : 0) : label.implicitHeight + 4 // qmllint disable type
    radius: 5
    color: recommended ? "transparent" : Theme.alpha(tint, 0.16)

    Text {
        id: label
        visible: !mark.recommended
        anchors.centerIn: parent
        text: mark.recommended ? "" : mark.text
        color: mark.tint
        font.pixelSize: Theme.caption2
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Loader {
        id: star
        active: mark.recommended
        sourceComponent: Rectangle {
            implicitWidth: starRow.implicitWidth + 12
            implicitHeight: starRow.implicitHeight + 4
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(mark.tint, 1.12) }
                GradientStop { position: 1; color: mark.tint }
            }
            Row {
                id: starRow
                anchors.centerIn: parent
                spacing: 3
                Symbol {
                    name: "star.fill"
                    size: Theme.caption2
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: mark.text
                    color: "white"
                    font.pixelSize: Theme.caption2
                    font.weight: Font.Bold
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
