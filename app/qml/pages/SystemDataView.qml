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

        // Positioned, not laid out: the cards come and go with every look, and a layout that lost one lays
        // out with it still until its next polish (a resize meanwhile crashed the window).
        Item {
            id: partsArea
            objectName: "partsGrid"
            Layout.fillWidth: true
            implicitWidth: 340
            implicitHeight: grid.implicitHeight
            visible: page.hasParts && page.parts.count > 0
            readonly property int columns: Math.max(1, ToolFrame.columnsIn(width, 340, 14))
            readonly property real cellWidth: Math.max(0, (width - (columns - 1) * grid.columnSpacing) / columns)

            Grid {
                id: grid
                width: parent.width
                columns: partsArea.columns
                rowSpacing: 14
                columnSpacing: 14
                readonly property real cellWidth: partsArea.cellWidth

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
                    model: page.parts
                    delegate: SystemDataCard {
                        width: grid.cellWidth
                        height: Math.max(implicitHeight, grid.rowHeight(Math.floor(index / grid.columns)))
                        onActivated: (row) => page.runAction(row)
                    }
                }
            }
        }

        // What the file system holds back is no used space: neither in the bar nor in the figure above.
        Text {
            objectName: "apartTitle"
            Layout.fillWidth: true
            Layout.topMargin: 6
            visible: page.hasParts && page.apartParts.count > 0
            text: qsTranslate("Corvalen", "Not part of the used space")
            color: Theme.secondary
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        Item {
            objectName: "apartGrid"
            Layout.fillWidth: true
            implicitWidth: 340
            implicitHeight: apartGrid.implicitHeight
            visible: page.hasParts && page.apartParts.count > 0

            Grid {
                id: apartGrid
                width: parent.width
                // Fewer parts than columns share the row's whole width.
                columns: Math.max(1, Math.min(partsArea.columns, page.apartParts.count))
                rowSpacing: 14
                columnSpacing: 14
                readonly property real cellWidth: Math.max(0, (width - (columns - 1) * columnSpacing) / columns)

                Repeater {
                    model: page.apartParts
                    delegate: SystemDataCard {
                        width: apartGrid.cellWidth
                        floorHeight: 0
                    }
                }
            }
        }
    }
}
