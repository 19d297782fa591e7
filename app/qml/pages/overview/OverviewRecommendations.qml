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
    GridLayout {
        id: grid
        Layout.fillWidth: true
        columns: ToolFrame.columnsIn(width, 260, columnSpacing)
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: section.page.recommendations
            delegate: OverviewRecommendationCard {
                // Filling from one preferred width gives the columns equal shares; a width that follows the grid's
                // own would cap the grid at what it was before.
                Layout.fillWidth: true
                Layout.preferredWidth: 260
                Layout.fillHeight: true
                page: section.page
            }
        }
    }
}
