import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// What stands under the page's title: how many files the table lists and their size, then the Kind menu,
// the Age control and the search field.
Rectangle {
    id: header

    required property LargeFilesPage page

    implicitHeight: column.implicitHeight + 20
    color: Theme.window

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 8
        spacing: 10

        Text {
            objectName: "largeFiles.subtitle"
            Layout.fillWidth: true
            text: header.page.subtitle
            color: Theme.secondary
            font.pixelSize: Theme.callout
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            ThemedButton {
                id: kindButton
                objectName: "largeFiles.kind"
                Layout.maximumWidth: 200
                text: header.page.kindTitle
                symbol: "square.stack.3d.up"
                help: qsTranslate("Corvalen", "Show one kind of file: videos, disk images, archives…")
                Accessible.name: qsTranslate("Corvalen", "Kind")
                Accessible.description: text
                Accessible.role: Accessible.ButtonMenu
                onClicked: {
                    kindMenu.active = true
                    kindMenu.item.popup(kindButton, 0, kindButton.height + 4) // qmllint disable type
                }
            }

            SegmentedControl {
                objectName: "largeFiles.age"
                accessibleName: qsTranslate("Corvalen", "Age")
                options: header.page.ageChoices.map(choice => ({ key: choice.days, title: choice.label })) // qmllint disable type
                current: header.page.minAgeDays
                onChosen: (key) => header.page.minAgeDays = key
                ToolTip.visible: hovered.hovered
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("Corvalen", "Only files not modified for at least…")
                HoverHandler { id: hovered }
            }

            Item { Layout.fillWidth: true }

            SearchField {
                objectName: "largeFiles.search"
                Layout.preferredWidth: 220
                Layout.minimumWidth: 120
                Layout.fillWidth: true
                Layout.maximumWidth: 260
                placeholderText: qsTranslate("Corvalen", "Filter by name or path")
                onEdited: (text) => header.page.search = text
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    // Made the first time it opens.
    Loader {
        id: kindMenu
        active: false
        sourceComponent: ThemedMenu {
            id: menu
            objectName: "largeFiles.kindMenu"

            LargeFilesMenuItem {
                objectName: "largeFiles.kind:all"
                text: qsTranslate("Corvalen", "All kinds")
                checkRoom: true
                chosen: header.page.kind < 0
                onTriggered: header.page.kind = -1
            }
            MenuSeparator {}
            Instantiator {
                model: header.page.kinds
                delegate: LargeFilesMenuItem {
                    required property var modelData
                    objectName: "largeFiles.kind:" + modelData.kind
                    text: modelData.text
                    checkRoom: true
                    chosen: header.page.kind === modelData.kind
                    onTriggered: header.page.kind = modelData.kind
                }
                onObjectAdded: (index, object) => menu.insertItem(index + 2, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
}
