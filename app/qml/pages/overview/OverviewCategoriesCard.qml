import QtQuick
import QtQuick.Layouts
import Corvalen

// "Developer & AI clutter": each cleanup category with suggestions, largest first; a click opens Cleanup
// on that category.
Card {
    id: card

    property OverviewPage page

    objectName: "categoriesCard"
    title: qsTranslate("Corvalen", "Developer & AI clutter")
    subtitle: qsTranslate("Corvalen", "What you could remove, by kind")
    symbol: "sparkles"

    // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
    // resize meanwhile crashed the window.
    Column {
        id: rows
        width: parent.width
        spacing: 4
        Repeater {
            model: card.page.categories
            delegate: OverviewRowButton {
                id: row
                required property string category
                required property string symbol
                required property string tone
                required property string name
                required property string countText
                required property string totalText

                objectName: "category-" + category
                width: rows.width
                Accessible.name: name + " " + countText + " " + totalText
                onClicked: card.page.openCategory(category)

                RowLayout {
                    width: parent.width
                    spacing: 10
                    Symbol {
                        Layout.preferredWidth: 22
                        name: row.symbol
                        color: Theme.color(row.tone)
                        size: Theme.body
                    }
                    Text {
                        Layout.fillWidth: true
                        // Rounded up: the layout snaps widths to whole pixels, which would cut a fraction and elide.
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: row.name
                        color: Theme.primary
                        font.pixelSize: Theme.body
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
                        text: row.countText
                        color: Theme.tertiary
                        font.pixelSize: Theme.caption
                        textFormat: Text.PlainText
                    }
                    Item { Layout.fillWidth: true }
                    Text {
                        text: row.totalText
                        color: Theme.primary
                        font.pixelSize: Theme.body
                        font.weight: Font.Medium
                        textFormat: Text.PlainText
                    }
                }
            }
        }
        LinkButton {
            objectName: "reviewAllInCleanup"
            Layout.topMargin: 4
            text: qsTranslate("Corvalen", "Review all in Cleanup →")
            onClicked: card.page.openAllSuggestions()
        }
    }
}
