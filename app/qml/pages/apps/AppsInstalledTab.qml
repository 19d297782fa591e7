import QtQuick
import QtQuick.Layouts
import Corvalen

// The installed tab: the search and the order above the list of apps.
ColumnLayout {
    id: tab

    required property AppsPage page

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        SearchField {
            objectName: "appSearch"
            Layout.preferredWidth: 280
            Layout.maximumWidth: 280
            placeholderText: qsTranslate("Corvalen", "Search apps")
            Accessible.name: qsTranslate("Corvalen", "Search apps")
            onEdited: (text) => tab.page.query = text
        }
        Item { Layout.fillWidth: true }
        Text {
            text: qsTranslate("Corvalen", "Sort by")
            color: Theme.secondary
            font.pixelSize: Theme.body
            textFormat: Text.PlainText
        }
        ThemedComboBox {
            id: sortBox
            objectName: "appSort"
            readonly property var options: tab.page.sortOptions()
            model: options.map(option => option.title)
            currentIndex: Math.max(0, options.findIndex(option => option.key === tab.page.sort))
            Accessible.name: qsTranslate("Corvalen", "Sort by")
            onActivated: (index) => tab.page.sort = options[index].key
        }
    }

    Rectangle {
        objectName: "appList"
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 12
        color: Theme.card
        border.width: 1
        border.color: Theme.alpha(Theme.separator, 0.5)
        clip: true

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: tab.page.installed
                delegate: AppsAppRow {
                    width: rows.width
                    onOpen: tab.page.open(index)
                }
            }
        }
    }
}
