import QtQuick
import Corvalen

// A mark on a row's title line: the safety and "Command" badges, or the Recommended mark (a star on a
// filled green capsule).
Item {
    id: mark

    // RowBadge::Kind: 0 safety, 1 command, 2 recommended.
    property int kind
    property string text
    property color tint

    implicitWidth: kind === 2 ? star.implicitWidth : badge.implicitWidth
    implicitHeight: kind === 2 ? star.implicitHeight : badge.implicitHeight

    Badge {
        id: badge
        visible: mark.kind !== 2
        text: mark.text
        tint: mark.tint
    }
    Rectangle {
        id: star
        visible: mark.kind === 2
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
