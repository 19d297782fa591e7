import QtQuick
import QtQuick.Layouts
import Corvalen

// "Keeps growing": the folders that grew steadily across the recent scans, or how many scans trends still
// need (with the way to turn on scheduled scans), or that nothing grows.
Card {
    id: card

    readonly property GrowingFoldersModel folders: growing

    title: qsTranslate("Corvalen", "Keeps growing")
    subtitle: qsTranslate("Corvalen", "Folders that grew steadily across recent scans")
    symbol: "arrow.up.forward.circle"

    GrowingFoldersModel {
        id: growing
        model: App
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 0

        ColumnLayout {
            objectName: "growing.collecting"
            visible: growing.state === "collecting"
            Layout.fillWidth: true
            Layout.minimumHeight: 150
            Layout.alignment: Qt.AlignTop
            spacing: 10
            Row {
                spacing: 6
                Symbol { name: "hourglass"; color: Theme.secondary; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: growing.collectingText
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }
            }
            Rectangle {
                objectName: "growing.progress"
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: Theme.alpha(Theme.separator, 0.5)
                Accessible.role: Accessible.ProgressBar
                Accessible.name: growing.collectingText
                Rectangle {
                    width: parent.width * growing.progress
                    height: parent.height
                    radius: parent.radius
                    color: Theme.purple
                }
            }
            ThemedButton {
                objectName: "growing.schedule"
                visible: growing.showsScheduleButton
                role: "primary"
                tint: Theme.purple
                symbol: "calendar.badge.clock"
                text: qsTranslate("Corvalen", "Turn on weekly scans")
                onClicked: App.perform("settings")
            }
            Item { Layout.fillHeight: true }
        }

        Row {
            objectName: "growing.stable"
            visible: growing.state === "stable"
            Layout.alignment: Qt.AlignHCenter
            Layout.minimumHeight: 150
            spacing: 6
            Symbol { name: "checkmark.seal"; color: Theme.green; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Corvalen", "Nothing is growing steadily. Nice and stable.")
                color: Theme.green
                font.pixelSize: Theme.body
                textFormat: Text.PlainText
            }
        }

        // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window. The rows are as wide as the card's content, not as the column: a
        // layout whose only shown child has no height yet arranges nothing, so the column would get no width,
        // its rows none either, and none of them would be placed.
        Column {
            id: trendList
            Layout.fillWidth: true
            visible: trendRows.count > 0
            Repeater {
                id: trendRows
                model: growing.state === "growing" ? growing : null
                HistoryTrendRow { width: content.width; height: implicitHeight; folders: growing }
            }
        }
    }
}
