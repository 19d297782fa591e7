import QtQuick
import Corvalen

// The hint under the rings and the blocks: a symbol and one line of text on a faint capsule.
Rectangle {
    id: hint

    property string text
    property string symbol

    implicitWidth: mark.width + row.spacing + label.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    // A capsule on one line; a hint too long for the width goes on to a second one.
    radius: Math.min(height / 2, 14)
    color: Theme.alpha(Theme.secondary, 0.08)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Symbol {
            id: mark
            name: hint.symbol
            size: Theme.callout
            color: Theme.secondary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            width: Math.max(0, Math.min(implicitWidth, hint.width - 24 - mark.width - row.spacing))
            text: hint.text
            color: Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.WordWrap
            horizontalAlignment: lineCount > 1 ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 2
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
