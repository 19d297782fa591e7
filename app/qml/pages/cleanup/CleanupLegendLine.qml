import QtQuick
import Corvalen

// One line of the summary's legend: a dot of the level's colour and its total in bold.
Row {
    id: line

    property color tint
    // Styled text made by the page (our own figure in bold).
    property string text

    spacing: 6
    Rectangle {
        width: 9
        height: 9
        radius: 4.5
        color: line.tint
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        text: line.text
        textFormat: Text.StyledText
        color: Theme.primary
        font.pixelSize: Theme.callout
        anchors.verticalCenter: parent.verticalCenter
    }
}
