import QtQuick
import QtQuick.Layouts
import Corvalen

// "Timeline": the range's scans and cleanups, newest first, under a header per local day; the newest 25
// until "Show all" is pressed; "Nothing here yet." without any.
Card {
    id: card

    required property HistoryScope scope
    readonly property HistoryTimeline timeline: events

    title: qsTranslate("Corvalen", "Timeline")
    subtitle: qsTranslate("Corvalen", "Scans and cleanups, newest first")
    symbol: "list.bullet.rectangle"

    HistoryTimeline {
        id: events
        objectName: "history.timelineModel"
        scope: card.scope
    }

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 4

        Text {
            objectName: "history.timelineEmpty"
            visible: events.isEmpty
            text: qsTranslate("Corvalen", "Nothing here yet.")
            color: Theme.secondary
            font.pixelSize: Theme.body
            textFormat: Text.PlainText
        }

        // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window. The rows are as wide as the card's content, not as the column: a
        // layout whose only shown child has no height yet arranges nothing, so the column would get no width,
        // its rows none either, and none of them would be placed.
        Column {
            id: eventList
            Layout.fillWidth: true
            visible: eventRows.count > 0
            spacing: 4
            Repeater {
                id: eventRows
                model: events
                delegate: Loader {
                    id: entry
                    required property int index
                    required property string kind
                    required property string key
                    required property string title
                    required property string detail
                    required property string spokenDetail
                    required property string symbol
                    required property string tone
                    required property string amount
                    required property string amountTone
                    required property string time
                    required property string batch
                    required property bool undoShown
                    required property bool undoEnabled

                    width: content.width
                    sourceComponent: kind === "day" ? dayHeader : eventRow

                    Component {
                        id: dayHeader
                        Text {
                            objectName: "history.day:" + entry.key
                            topPadding: 6
                            text: entry.title
                            color: Theme.secondary
                            font.pixelSize: Theme.caption
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }
                    Component {
                        id: eventRow
                        HistoryTimelineRow {
                            objectName: "history.event:" + entry.key
                            timeline: events
                            key: entry.key
                            title: entry.title
                            detail: entry.detail
                            spokenDetail: entry.spokenDetail
                            symbol: entry.symbol
                            tone: entry.tone
                            amount: entry.amount
                            amountTone: entry.amountTone
                            time: entry.time
                            batch: entry.batch
                            undoShown: entry.undoShown
                            undoEnabled: entry.undoEnabled
                        }
                    }
                }
            }
        }

        LinkButton {
            objectName: "history.showAll"
            visible: events.hasMore
            Layout.topMargin: 6
            text: events.showAllText
            onClicked: events.showAll()
        }
    }
}
