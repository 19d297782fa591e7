import QtQuick
import Corvalen

// The four summary tiles: how much the used space grew, what was freed (which opens Cleanup), the weekly
// growth and when the disk will be full. One row when four fit at their least width, else two by two.
// Positioned, not laid out: a layout keeps the tiles its Repeater removed until its next polish, and a resize
// meanwhile crashed the window. The tiles share the width equally (at least 170 each in one row); a caption
// that needs two lines (in German, say) gets them, and the row's tiles keep one height.
Item {
    id: tiles

    required property HistorySummary summary
    // The width the page offers: the tiles' own would keep a row that made itself too wide.
    property real availableWidth: width
    readonly property bool oneRow: summary.tilesInOneRow(availableWidth)

    readonly property int columns: oneRow ? 4 : 2
    readonly property real cellWidth: Math.max(oneRow ? 170 : 0, (width - (columns - 1) * grid.columnSpacing) / columns)

    implicitWidth: columns * 170 + (columns - 1) * grid.columnSpacing
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: parent.width
        columns: tiles.columns
        columnSpacing: 12
        rowSpacing: 12

        function rowHeight(row) {
            let tallest = 0
            const end = Math.min(cells.count, (row + 1) * columns)
            for (let i = row * columns; i < end; ++i) {
                const item = cells.itemAt(i)
                if (item) tallest = Math.max(tallest, item.implicitHeight)
            }
            return tallest
        }

        Repeater {
            id: cells
            model: tiles.summary.tiles
            delegate: StatTile {
                required property int index
                required property var modelData

                objectName: "history.tile" + index
                width: tiles.cellWidth
                height: Math.max(implicitHeight, grid.rowHeight(Math.floor(index / grid.columns)))
                captionLines: 2
                title: modelData.title
                value: modelData.value
                caption: modelData.caption
                symbol: modelData.symbol
                tint: Theme.color(modelData.tone)
                actionable: modelData.actionable
                onActivated: tiles.summary.activateTile(index)
            }
        }
    }
}
