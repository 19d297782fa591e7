import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The bar under the list while anything is selected: the count and de-nested size, the safety note, Clear,
// Copy commands (for what only its own tool cleans) and Move to Trash, which asks first.
ActionBar {
    id: bar

    required property CleanupPage page

    ColumnLayout {
        Layout.fillWidth: true
        Layout.minimumWidth: 100
        spacing: 1
        Text {
            objectName: "cleanup.countLine"
            Layout.fillWidth: true
            text: bar.page.countLine
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            Layout.fillWidth: true
            text: bar.page.safetyLine
            color: bar.page.safetyWarns ? Theme.orange : Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
    ThemedButton {
        objectName: "cleanup.clear"
        text: qsTranslate("Corvalen", "Clear")
        onClicked: bar.page.clearSelection()
    }
    ThemedButton {
        objectName: "cleanup.copyCommands"
        visible: bar.page.copyShown
        text: bar.page.copyTitle
        symbol: "terminal"
        help: qsTranslate("Corvalen", "These are cleaned by their own tool — paste into Terminal")
        onClicked: bar.page.copyCommands()
    }
    ThemedButton {
        objectName: "cleanup.move"
        visible: bar.page.moveShown
        enabled: bar.page.confirmation.canMove
        role: "destructive"
        symbol: "trash"
        text: bar.page.moveTitle
        onClicked: bar.page.askToMove()
    }
}
