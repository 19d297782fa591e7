import QtQuick
import QtQuick.Layouts
import Corvalen

// The installed tab's controls above its list of apps: the search and the order.
RowLayout {
    id: tab

    required property AppsPage page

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
