import QtQuick
import QtQuick.Layouts
import Corvalen

// One row of what Docker says it holds: its name with how many there are and how many are in use, a
// light bar of its size against the largest row with the part that could be freed in orange over it, its
// size, and the amount that could be freed.
RowLayout {
    id: row

    required property string type
    required property string counts
    required property string sizeText
    required property string freeText
    required property double sizeShare
    required property double reclaimableShare
    // (track width, share) → the light and the orange bar's widths.
    property var sizeWidthOf: (track, share) => track * share
    property var reclaimableWidthOf: (track, share) => track * share

    objectName: "usage." + type
    spacing: 12

    ColumnLayout {
        Layout.preferredWidth: 170
        Layout.maximumWidth: 170
        Layout.alignment: Qt.AlignVCenter
        spacing: 2
        Text {
            objectName: "type"
            Layout.fillWidth: true
            text: row.type
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.Medium
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "counts"
            Layout.fillWidth: true
            text: row.counts
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    Item {
        id: track
        objectName: "track"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: 10
        Rectangle {
            objectName: "sizeBar"
            width: row.sizeWidthOf(track.width, row.sizeShare) // qmllint disable type
            height: parent.height
            radius: height / 2
            color: Theme.alpha(Theme.cyan, 0.18)
        }
        GradientFill {
            objectName: "reclaimableBar"
            width: row.reclaimableWidthOf(track.width, row.reclaimableShare) // qmllint disable type
            height: parent.height
            radius: height / 2
            visible: width > 0
            tint: Theme.orange
        }
    }

    Text {
        objectName: "size"
        Layout.preferredWidth: 80
        Layout.alignment: Qt.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: row.sizeText
        color: Theme.primary
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
    }

    Text {
        objectName: "free"
        Layout.preferredWidth: 110
        Layout.alignment: Qt.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: row.freeText
        color: Theme.orange
        font.pixelSize: Theme.caption
        elide: Text.ElideLeft
        textFormat: Text.PlainText
    }
}
