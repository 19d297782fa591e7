import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// Where a search looks: a menu of the scan's big files, the standard folders and "Choose Folder…", and,
// for a folder, the smallest file size compared. Choosing only stores the setting; nothing starts.
RowLayout {
    id: bar

    required property DuplicatesPage page

    spacing: 10

    ThemedButton {
        id: scopeButton
        objectName: "duplicates.scope"
        symbol: bar.page.menuSymbol
        text: bar.page.menuLabel
        help: bar.page.menuTooltip
        Layout.maximumWidth: 280
        Accessible.name: bar.page.menuLabel
        Accessible.description: bar.page.menuTooltip
        Accessible.role: Accessible.ButtonMenu
        onClicked: scopeMenu.popup(scopeButton, 0, scopeButton.height + 4)
        contentItem: Item {
            implicitWidth: scopeLabel.implicitWidth
            implicitHeight: scopeLabel.implicitHeight
            RowLayout {
                id: scopeLabel
                anchors.fill: parent
                spacing: 5
                opacity: scopeButton.enabled ? 1 : 0.55
                Symbol {
                    name: scopeButton.symbol
                    size: scopeButton.font.pixelSize - 1
                    color: Theme.teal
                }
                Text {
                    objectName: "label"
                    Layout.fillWidth: true
                    text: scopeButton.text
                    font: scopeButton.font
                    color: Theme.primary
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
                Symbol {
                    name: "chevron.down"
                    size: scopeButton.font.pixelSize - 2
                    color: Theme.secondary
                }
            }
        }
    }

    SegmentedControl {
        objectName: "duplicates.minimum"
        visible: bar.page.folderChosen
        accessibleName: qsTranslate("Corvalen", "At least")
        options: bar.page.minimumOptions
        current: bar.page.minimumSegment
        onChosen: (key) => bar.page.chooseMinimum(key)
        ToolTip.visible: minimumHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("Corvalen", "Only files at least this big are compared. Smaller means more files and a longer search.")
        HoverHandler { id: minimumHover }
    }

    ThemedMenu {
        id: scopeMenu
        objectName: "duplicates.scopeMenu"

        SymbolMenuItem {
            objectName: "duplicates.scope:bigFiles"
            symbol: "internaldrive"
            marked: true
            current: !bar.page.folderChosen
            text: qsTranslate("Corvalen", "Big Files from the Scan (100 MB+)")
            onTriggered: bar.page.chooseFolder("")
        }
        MenuSeparator {}
        Instantiator {
            model: bar.page.suggestedFolders
            delegate: SymbolMenuItem {
                required property var modelData
                objectName: "duplicates.scope:" + modelData.title
                symbol: modelData.symbol
                marked: true
                current: modelData.current
                text: modelData.title
                onTriggered: bar.page.chooseFolder(modelData.path)
            }
            onObjectAdded: (index, object) => scopeMenu.insertItem(index + 2, object)
            onObjectRemoved: (index, object) => scopeMenu.removeItem(object)
        }
        MenuSeparator {}
        SymbolMenuItem {
            objectName: "duplicates.scope:choose"
            symbol: "folder"
            // A folder of the user's own choosing is the scope in force.
            marked: true
            current: bar.page.otherFolderChosen
            text: qsTranslate("Corvalen", "Choose Folder…")
            onTriggered: bar.page.pickFolder()
        }
    }
}
