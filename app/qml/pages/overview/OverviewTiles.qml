import QtQuick
import QtQuick.Layouts
import Corvalen

// The four figure tiles: one row when four fit at their least width, else two by two. Each leads to the
// page that explains its figure.
GridLayout {
    id: tiles

    property OverviewPage page
    // The width the page offers: the tiles' own would keep a row that made itself too wide.
    property real availableWidth: width
    readonly property bool oneRow: page.tilesInOneRow(availableWidth)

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
            Layout.fillWidth: true
            // A caption that needs two lines (in German, say) gets them; the row's tiles keep one height.
            Layout.fillHeight: true
            captionLines: 2
            Layout.preferredWidth: 170
            Layout.minimumWidth: tiles.oneRow ? 170 : 0
            tint: tone === "" ? Theme.primary : Theme.color(tone)
            actionable: true
            onActivated: tiles.page.activateTile(index)
        }
    }
}
