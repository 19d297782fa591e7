import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "history": the range picker and the charts, one under the other.
PageScroll {
    id: page
    objectName: "page.history"

    HistoryScope {
        id: scope
        model: App
    }

    PageColumn {
        HistoryRangePicker {
            objectName: "history.range"
            scope: scope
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
    }
}
