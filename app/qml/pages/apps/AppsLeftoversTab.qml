import QtQuick
import QtQuick.Layouts
import Corvalen

// The leftovers tab: what it lists and the two buttons, then one card per removed app; an opened card shows
// its items under its own row (rows of one flat list).
ColumnLayout {
    id: tab

    required property AppsPage page

    spacing: 18

    RowLayout {
        Layout.fillWidth: true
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

    Column {
        id: groups
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: tab.page.orphans
            delegate: AppsOrphanRow {
                width: groups.width
                onToggle: tab.page.toggleGroup(index)
                onToggleExpanded: tab.page.toggleExpanded(index)
                onReveal: tab.page.revealLeftover(index)
            }
        }
    }
}
