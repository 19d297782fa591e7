import QtQuick
import QtQuick.Layouts
import Corvalen

// The folder's listing stopped at its limit, so only part of it was compared.
RowLayout {
    objectName: "duplicates.truncated"
    spacing: 6
    Symbol {
        Layout.alignment: Qt.AlignTop
        name: "exclamationmark.triangle.fill"
        size: Theme.callout
        color: Theme.orange
    }
    Text {
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "This folder holds more files than one search lists, so only part of it was compared. Pick a subfolder to cover the rest.")
        color: Theme.orange
        font.pixelSize: Theme.callout
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
