import QtQuick
import QtQuick.Layouts
import Corvalen

// "Since last scan": the change of used space, used space over the history, the folders that changed
// most, and the way to the History page.
Card {
    id: card

    property OverviewPage page

    objectName: "changesCard"
    title: qsTranslate("Corvalen", "Since last scan")
    subtitle: page.changesSubtitle
    symbol: "chart.line.uptrend.xyaxis"

    ColumnLayout {
        width: parent.width
        spacing: 12

        Text {
            objectName: "usedDelta"
            visible: card.page.showsDelta
            text: card.page.deltaText
            color: card.page.deltaGrew ? Theme.orange : Theme.green
            font.pixelSize: Theme.title
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        OverviewUsageChart {
            objectName: "usageChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            visible: card.page.showsChart
            page: card.page
        }
        // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window.
        Column {
            id: changeList
            Layout.fillWidth: true
            visible: card.page.changeRows.count > 0
            spacing: 8
            Repeater {
                model: card.page.changeRows
                delegate: OverviewChangeRow {
                    width: changeList.width
                }
            }
        }
        Text {
            Layout.fillWidth: true
            visible: card.page.showsNoChangeText
            text: qsTranslate("Corvalen", "No folder changed by more than 300 MB.")
            color: Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        LinkButton {
            objectName: "openHistory"
            text: qsTranslate("Corvalen", "Open History →")
            onClicked: card.page.openHistory()
        }
    }
}
