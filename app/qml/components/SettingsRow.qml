import QtQuick
import QtQuick.Layouts
import Corvalen

// A labelled row: the label at the leading side, what follows it (a button, a pop-up) at the trailing side.
RowLayout {
    id: row

    property string label
    property color labelColor: Theme.primary

    Layout.fillWidth: true
    spacing: 12

    Text {
        Layout.fillWidth: true
        text: row.label
        color: row.labelColor
        font.pixelSize: Theme.body
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
}
