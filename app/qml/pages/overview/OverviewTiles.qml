import QtQuick
import Corvalen

// The four figure tiles: one row when four fit at their least width, else two by two. Each leads to the
// page that explains its figure.
// Positioned, not laid out: a layout keeps the tiles its Repeater removed until its next polish, and a resize
// meanwhile crashed the window. The tiles share the width equally (at least 170 each in one row); a caption
// that needs two lines (in German, say) gets them, and the row's tiles keep one height.
Item {
    id: tiles

    property OverviewPage page
    // The width the page offers: the tiles' own would keep a row that made itself too wide.
    property real availableWidth: width
    readonly property bool oneRow: page.tilesInOneRow(availableWidth)

    objectName: "overviewTiles"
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
            model: tiles.page.tiles
            delegate: StatTile {
                required property int index
                required property string tone
                required title
                required value
                required caption
                required symbol

                objectName: "overviewTile" + index
                width: tiles.cellWidth
                height: Math.max(implicitHeight, grid.rowHeight(Math.floor(index / grid.columns)))
                captionLines: 2
                tint: tone === "" ? Theme.primary : Theme.color(tone)
                actionable: true
                onActivated: tiles.page.activateTile(index)
            }
        }
    }
}
