import QtQuick
import QtQuick.Layouts
import Corvalen

// The leftovers tab's controls above its cards (one per removed app, an opened card's items under its own
// row, rows of one flat list): what it lists and the two buttons.
RowLayout {
    id: tab

    required property AppsPage page

    spacing: 8

    Text {
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "Folders and settings named for apps that are no longer installed and haven't changed in two weeks. Nothing is selected until you choose.")
        color: Theme.secondary
        font.pixelSize: Theme.body
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    ThemedButton {
        objectName: "selectAll"
        text: tab.page.selectAllTitle
        onClicked: tab.page.selectAll()
    }
    ThemedButton {
        objectName: "moveLeftovers"
        role: "destructive"
        text: tab.page.moveTitle
        enabled: tab.page.canMoveOrphans
        onClicked: tab.page.askToMoveOrphans()
    }
}
