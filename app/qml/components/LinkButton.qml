import QtQuick
import Corvalen

// A text in the link colour that acts like a button; Tab reaches it, Space or Return presses it.
Text {
    id: link

    signal clicked()

    activeFocusOnTab: true
    Keys.onSpacePressed: link.clicked()
    Keys.onReturnPressed: link.clicked()
    Keys.onEnterPressed: link.clicked()

    color: Theme.accent
    font.pixelSize: Theme.callout
    font.underline: hover.hovered
    textFormat: Text.PlainText
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked()

    FocusRing {
        control: link
        gap: 1
        radius: 3
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: link.clicked()
    }
}
