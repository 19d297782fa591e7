import QtQuick
import Corvalen

// One symbol of the interface by its name, drawn from the embedded icon font.
Text {
    property string name
    property real size: Theme.body

    text: Theme.symbol(name)
    font.family: Theme.symbolFamily
    font.pixelSize: Math.round(size * 1.15)
    color: Theme.primary
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
