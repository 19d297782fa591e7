import QtQuick
import QtQuick.Layouts
import Corvalen

// What the leftovers tab shows when no removed app left anything behind.
ColumnLayout {
    spacing: 8

    Item { Layout.preferredHeight: 40 }
    Symbol {
        Layout.alignment: Qt.AlignHCenter
        name: "checkmark.seal"
        size: 40
        color: Theme.tertiary
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: qsTranslate("Corvalen", "No leftovers found")
        color: Theme.primary
        font.pixelSize: Theme.title2
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Text {
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "Nothing in your Library belongs to an app that's no longer installed.")
        color: Theme.secondary
        font.pixelSize: Theme.body
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
