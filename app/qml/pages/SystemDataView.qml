import QtQuick
import QtQuick.Layouts
import Corvalen

// The page of the route "systemData": what the system's share of the disk holds, as one bar of the parts
// with a size and a card per part with what can be done about it.
PageScroll {
    id: view
    objectName: "page.systemData"

    SystemDataPage {
        id: page
        objectName: "systemDataPage"
        model: App
        dark: Theme.dark
    }

    PageColumn {
        ToolHeader {
            Layout.fillWidth: true
            title: qsTranslate("Corvalen", "System Data, explained")
            subtitle: qsTranslate("Corvalen", "macOS's Storage settings lump all of this into one grey “System Data” bar. Here's what's really in it — and what you can do about each part.")
            symbol: "gearshape.2"
            color: Theme.gray
            value: page.headerValue
            valueCaption: page.headerCaption
            RefreshButton {
                help: qsTranslate("Corvalen", "Check again")
                onClicked: page.refresh()
            }
        }

        LoadingState {
            objectName: "loading"
            visible: !page.hasParts
            text: qsTranslate("Corvalen", "Looking at swap, snapshots and system folders…")
        }

        StackedBar {
            objectName: "partsBar"
            Layout.fillWidth: true
            visible: page.hasParts
            segments: page.segments
            total: page.barTotal
            barHeight: 22
        }

        GridLayout {
            id: grid
            objectName: "partsGrid"
            Layout.fillWidth: true
            visible: page.hasParts && page.parts.count > 0
            columns: ToolFrame.columnsIn(width, 340, 14)
            rowSpacing: 14
            columnSpacing: 14
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            Repeater {
                model: page.parts
                delegate: SystemDataCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: grid.cellWidth
                    Layout.minimumHeight: 190
                    onActivated: (row) => page.runAction(row)
                }
            }
        }

        // What the file system holds back is no used space: neither in the bar nor in the figure above.
        Text {
            objectName: "apartTitle"
            Layout.fillWidth: true
            Layout.topMargin: 6
            visible: apartGrid.visible
            text: qsTranslate("Corvalen", "Not part of the used space")
            color: Theme.secondary
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        GridLayout {
            id: apartGrid
            objectName: "apartGrid"
            Layout.fillWidth: true
            visible: page.hasParts && page.apartParts.count > 0
            columns: grid.columns
            rowSpacing: 14
            columnSpacing: 14

            Repeater {
                model: page.apartParts
                delegate: SystemDataCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: grid.cellWidth
                    floorHeight: 0
                }
            }
        }
    }
}
