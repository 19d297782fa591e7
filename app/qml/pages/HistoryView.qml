import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "history": the header with the range picker, the four summary tiles, the used-space
// chart, the growing folders beside the clutter chart, and the timeline of scans and cleanups. The range's
// scans and cleanups are selected once (HistoryScope) and shared by everything on the page.
PageScroll {
    id: page
    objectName: "page.history"

    HistoryScope {
        id: scope
        objectName: "history.scope"
        model: App
    }
    HistorySummary {
        id: summary
        objectName: "history.summary"
        scope: scope
    }

    PageColumn {
        id: column
        spacing: 16

        HistoryHeader {
            Layout.fillWidth: true
            scope: scope
            summary: summary
        }
        HistoryTiles {
            objectName: "history.tiles"
            Layout.fillWidth: true
            availableWidth: column.contentWidth
            summary: summary
        }
        HistoryUsageChart {
            objectName: "history.usage"
            Layout.fillWidth: true
            scope: scope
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
                scope: scope
            }
        }
        HistoryTimelineCard {
            objectName: "history.timeline"
            Layout.fillWidth: true
            scope: scope
        }
    }
}
