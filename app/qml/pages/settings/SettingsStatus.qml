import QtQuick
import QtQuick.Layouts
import Corvalen

// A status line: a symbol and a text in one colour (the schedule's state, Zadiridur's warning).
RowLayout {
    id: status

    property string symbol
    property color tint: Theme.green
    property string text

    Layout.fillWidth: true
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Symbol {
        Layout.alignment: Qt.AlignTop
        name: status.symbol
        color: status.tint
        size: Theme.body
    }
    Text {
        objectName: "text"
        Layout.fillWidth: true
        text: status.text
        color: status.tint
        font.pixelSize: Theme.callout
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
