import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Cleanup page's toolbar: the search field, the Sort menu, the Safety control and the Kept toggle.
Rectangle {
    id: toolbar

    required property CleanupPage page

    implicitHeight: row.implicitHeight + 16
    color: Theme.window

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 14
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        SearchField {
            objectName: "cleanup.search"
            placeholderText: qsTranslate("Corvalen", "Filter suggestions")
            Layout.fillWidth: true
            Layout.minimumWidth: 140
            Layout.maximumWidth: 320
            text: toolbar.page.search
            onEdited: (text) => toolbar.page.search = text
        }

        Item { Layout.fillWidth: true }

        ThemedButton {
            id: sortButton
            objectName: "cleanup.sort"
            role: "plain"
            text: qsTranslate("Corvalen", "Sort")
            symbol: "arrow.up.arrow.down"
            help: qsTranslate("Corvalen", "Sort suggestions within each group")
            onClicked: {
                sortMenu.active = true
                sortMenu.item.open() // qmllint disable
            }

            // Made the first time it opens.
            Loader {
                id: sortMenu
                active: false
                sourceComponent: ThemedMenu {
                    y: sortButton.height + 4
                    MenuItem {
                        text: qsTranslate("Corvalen", "Sort by")
                        enabled: false
                    }
                    CleanupSortItem { page: toolbar.page; option: toolbar.page.sortOptions[0] }
                    CleanupSortItem { page: toolbar.page; option: toolbar.page.sortOptions[1] }
                    CleanupSortItem { page: toolbar.page; option: toolbar.page.sortOptions[2] }
                }
            }
        }

        SegmentedControl {
            objectName: "cleanup.safety"
            accessibleName: qsTranslate("Corvalen", "Safety")
            current: App.cleanupSafety
            options: [
                { key: "", title: qsTranslate("Corvalen", "All") },
                { key: "safe", title: qsTranslate("Corvalen", "Safe") },
                { key: "review", title: qsTranslate("Corvalen", "Review") }
            ]
            onChosen: (key) => toolbar.page.chooseSafety(key)
        }

        CleanupToggle {
            objectName: "cleanup.kept"
            text: toolbar.page.keptTitle
            symbol: "bookmark"
            help: qsTranslate("Corvalen", "Items you chose to keep are hidden from suggestions")
            checked: toolbar.page.showKept
            onToggled: toolbar.page.showKept = checked
        }
    }
}
