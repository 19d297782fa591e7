import QtQuick
import QtQuick.Layouts
import Corvalen

// "Recommended for you": what the recommendations would free together, and a card for each.
ColumnLayout {
    id: section

    property OverviewPage page

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Symbol {
            Layout.alignment: Qt.AlignBaseline
            name: "sparkles"
            color: Theme.primary
            size: Theme.title2
        }
        Text {
            Layout.alignment: Qt.AlignBaseline
            text: qsTranslate("Corvalen", "Recommended for you")
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "recommendationsTotal"
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
            text: section.page.recommendationsTotal
            color: Theme.green
            font.pixelSize: Theme.title3
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        LinkButton {
            objectName: "seeAllSuggestions"
            Layout.alignment: Qt.AlignBaseline
            text: qsTranslate("Corvalen", "See all suggestions →")
            onClicked: section.page.openAllSuggestions()
        }
    }
    // Positioned, not laid out: a layout keeps the cards its Repeater removed until its next polish, and a
    // resize meanwhile crashed the window. The columns share the width equally, at least 260 each, and
    // there are never more columns than cards: a lone card fills the row.
    Item {
        id: area
        objectName: "recommendationsArea"
        Layout.fillWidth: true
        implicitWidth: 260
        implicitHeight: grid.implicitHeight
        readonly property int columns: ToolFrame.columnsFor(cards.count, width, 260, grid.columnSpacing)
        readonly property real cellWidth: Math.max(0, (width - (columns - 1) * grid.columnSpacing) / columns)

        Grid {
            id: grid
            width: parent.width
            columns: area.columns
            columnSpacing: 12
            rowSpacing: 12

            // Cards side by side share the tallest one's height.
            function rowHeight(row) {
                let tallest = 0
                const end = Math.min(cards.count, (row + 1) * columns)
                for (let i = row * columns; i < end; ++i) {
                    const item = cards.itemAt(i)
                    if (item) tallest = Math.max(tallest, item.implicitHeight)
                }
                return tallest
            }

            Repeater {
                id: cards
                model: section.page.recommendations
                delegate: OverviewRecommendationCard {
                    required property int index
                    width: area.cellWidth
                    height: Math.max(implicitHeight, grid.rowHeight(Math.floor(index / grid.columns)))
                    page: section.page
                }
            }
        }
    }
}
