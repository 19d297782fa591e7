import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "history": the header with the range picker, the four summary tiles, the used-space
// chart, the growing folders beside the clutter chart, and the timeline of scans and cleanups. The range's
// scans and cleanups are selected once (HistoryScope) and shared by everything on the page. The column is
// made in slices between frames, so choosing the page shows at once and the column follows.
PageScroll {
    id: page
    objectName: "page.history"

    HistoryScope {
        id: historyScope
        objectName: "history.scope"
        model: App
    }
    HistorySummary {
        id: historySummary
        objectName: "history.summary"
        scope: historyScope
    }

    Loader {
        objectName: "history.body"
        width: parent.width
        asynchronous: true
        sourceComponent: PageColumn {
            id: column
            spacing: 16

            HistoryHeader {
                Layout.fillWidth: true
                scope: historyScope
                summary: historySummary
            }
            HistoryTiles {
                objectName: "history.tiles"
                Layout.fillWidth: true
                availableWidth: column.contentWidth
                summary: historySummary
            }
            HistoryUsageChart {
                objectName: "history.usage"
                Layout.fillWidth: true
                scope: historyScope
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                HistoryGrowingFolders {
                    objectName: "history.growing"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                }
                HistoryClutterChart {
                    objectName: "history.clutter"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    scope: historyScope
                }
            }
            HistoryTimelineCard {
                objectName: "history.timeline"
                Layout.fillWidth: true
                scope: historyScope
            }
        }
    }
}
