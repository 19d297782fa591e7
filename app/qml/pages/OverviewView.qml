import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "overview": how full the disk is, what to do first, where the space is, what
// changed since the last scan, and the cards that lead to the other pages. The window shows its first-scan
// screen instead while there is no report.
PageScroll {
    id: scroll
    objectName: "page.overview"

    OverviewPage {
        id: overview
        objectName: "overviewPage"
        model: App
        dark: Theme.dark
    }

    Item {
        id: page
        width: scroll.width
        height: overview.hasReport ? column.implicitHeight + 2 * ToolFrame.padding : 0
        visible: overview.hasReport

        ColumnLayout {
            id: column
            objectName: "overviewColumn"
            x: ToolFrame.columnXIn(page.width) + ToolFrame.padding
            y: ToolFrame.padding
            width: Math.max(0, ToolFrame.columnWidthIn(page.width) - 2 * ToolFrame.padding)
            spacing: 16

            OverviewHeader {
                Layout.fillWidth: true
                page: overview
            }
            Loader {
                objectName: "accessBanner"
                Layout.fillWidth: true
                active: overview.showsBanner
                visible: active
                sourceComponent: OverviewAccessBanner {
                    granted: overview.bannerGranted
                }
            }
            OverviewRecommendations {
                Layout.fillWidth: true
                visible: overview.hasRecommendations
                page: overview
            }
            OverviewStorageCard {
                Layout.fillWidth: true
                page: overview
            }
            OverviewTiles {
                Layout.fillWidth: true
                availableWidth: column.width
                page: overview
            }
            RowLayout {
                id: firstRow
                Layout.fillWidth: true
                spacing: 16
                OverviewChangesCard {
                    // Equal shares of the row: both fill, from the same preferred width.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    page: overview
                }
                OverviewTypesCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    page: overview
                }
            }
            RowLayout {
                id: secondRow
                Layout.fillWidth: true
                spacing: 16
                OverviewHotspotsCard {
                    // Equal shares of the row: both fill, from the same preferred width.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    page: overview
                }
                OverviewCategoriesCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    page: overview
                }
            }
        }
    }
}
