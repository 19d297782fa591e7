import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The bar under the table while anything is selected: how many files are picked and their size, the
// Space hint, Quick Look and Reveal for a single file, and Move to Trash, which asks first.
ActionBar {
    id: bar

    required property LargeFilesPage page

    verticalPadding: 10
    spacing: 12

    Text {
        objectName: "largeFiles.selectionText"
        text: bar.page.selectionText
        color: Theme.primary
        font.pixelSize: Theme.body
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }
    Text {
        objectName: "largeFiles.hint"
        Layout.fillWidth: true
        Layout.minimumWidth: 20
        // Why a picked file will not move, in place of the hint.
        text: bar.page.barRefusal.length > 0 ? bar.page.barRefusal : qsTranslate("Corvalen", "Space to preview")
        color: bar.page.barRefusal.length > 0 ? Theme.orange : Theme.secondary
        font.pixelSize: Theme.caption
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    ThemedButton {
        objectName: "largeFiles.quickLook"
        visible: bar.page.singlePicked.length > 0
        text: qsTranslate("Corvalen", "Quick Look")
        symbol: "eye"
        onClicked: bar.page.preview(bar.page.singlePicked)
    }
    ThemedButton {
        objectName: "largeFiles.reveal"
        visible: bar.page.singlePicked.length > 0
        text: qsTranslate("Corvalen", "Reveal")
        symbol: "folder"
        onClicked: bar.page.reveal(bar.page.singlePicked)
    }
    ThemedButton {
        objectName: "largeFiles.move"
        role: "destructive"
        symbol: "trash"
        text: qsTranslate("Corvalen", "Move to Trash")
        enabled: bar.page.confirmation.canMove && bar.page.movableCount > 0
        onClicked: bar.page.askToMoveSelection()
    }
}
