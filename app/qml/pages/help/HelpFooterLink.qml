import QtQuick
import QtQuick.Controls
import Corvalen

// A link to the topic before or after, in the link colour, its chevron on the side it leads to.
AbstractButton {
    id: link

    property string symbol
    property bool symbolAfter: false

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: 6
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    contentItem: Row {
        spacing: 4
        layoutDirection: link.symbolAfter ? Qt.RightToLeft : Qt.LeftToRight
        Symbol {
            name: link.symbol
            size: Theme.callout
            color: Theme.accent
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: link.text
            color: Theme.accent
            font.pixelSize: Theme.body
            font.underline: link.hovered
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Item {
        FocusRing {
            control: link
            radius: 6
        }
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
