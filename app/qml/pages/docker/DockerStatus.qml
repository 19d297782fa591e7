import QtQuick
import QtQuick.Layouts
import Corvalen

// Whether Docker is installed and answering: the state's symbol in its colour and its message (whose code
// span reads as code), on a faint wash of the same colour.
Rectangle {
    id: status

    // "notInstalled", "notRunning" or "running".
    property string kind
    property string symbol
    // A named colour, or "secondary".
    property string colorName
    property string html
    property string plain

    readonly property color tint: colorName === "secondary" ? Theme.secondary : Theme.color(colorName)

    implicitHeight: row.implicitHeight + 24
    radius: 10
    color: Theme.alpha(tint, 0.08)
    Accessible.role: Accessible.StaticText
    Accessible.name: plain

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Symbol {
            objectName: "statusSymbol"
            Layout.alignment: Qt.AlignTop
            name: status.symbol
            color: status.tint
            size: Theme.body + 2
        }
        Text {
            objectName: "statusMessage"
            Layout.fillWidth: true
            text: status.html
            textFormat: Text.RichText
            color: Theme.primary
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
