import QtQuick
import QtQuick.Layouts
import Corvalen

// The four figure tiles: one row when four fit at their least width, else two by two. Each leads to the
// page that explains its figure.
GridLayout {
    id: tiles

    property OverviewPage page
    readonly property bool oneRow: page.tilesInOneRow(width)

    objectName: "overviewTiles"
    columns: oneRow ? 4 : 2
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        model: tiles.page.tiles
        delegate: StatTile {
            required property int index
            required property string tone
            required title
            required value
            required caption
            required symbol

            objectName: "overviewTile" + index
            Layout.preferredWidth: (tiles.width - (tiles.columns - 1) * tiles.columnSpacing) / tiles.columns
            Layout.minimumWidth: tiles.oneRow ? 170 : 0
            tint: tone === "" ? Theme.primary : Theme.color(tone)
            actionable: true
            onActivated: tiles.page.activateTile(index)
        }
    }
}
