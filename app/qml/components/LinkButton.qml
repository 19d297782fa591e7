import QtQuick
import Corvalen

// A text in the link colour that acts like a button.
Text {
    id: link

    signal clicked()

    color: Theme.accent
    font.pixelSize: Theme.callout
    font.underline: hover.hovered
    textFormat: Text.PlainText
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked()

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: link.clicked()
    }
}
