import QtQuick
import QtQuick.Layouts
import Corvalen

// The four summary tiles: how much the used space grew, what was freed (which opens Cleanup), the weekly
// growth and when the disk will be full. One row when four fit at their least width, else two by two.
GridLayout {
    id: tiles

    required property HistorySummary summary
    // The width the page offers: the tiles' own would keep a row that made itself too wide.
    property real availableWidth: width
    readonly property bool oneRow: summary.tilesInOneRow(availableWidth)

    columns: oneRow ? 4 : 2
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        model: tiles.summary.tiles
        delegate: StatTile {
            required property int index
            required property var modelData

            objectName: "history.tile" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 170
            Layout.minimumWidth: tiles.oneRow ? 170 : 0
            Layout.fillHeight: true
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
