import QtQuick
import QtQuick.Layouts
import Corvalen

// The whole disk as one bar of areas (the uncovered end is the free space), with a legend of each area's
// size.
Card {
    id: card

    property OverviewPage page

    title: page.storageTitle
    subtitle: page.storageSubtitle

    ColumnLayout {
        width: parent.width
        spacing: 12

        StackedBar {
            objectName: "storageBar"
            Layout.fillWidth: true
            segments: card.page.segments
            total: card.page.diskTotal
            barHeight: 26
        }
        // A grid of cells whose width comes from the card's own width: the columns never depend on
        // what the cells ask for, so a label that wraps cannot fold the legend into one column.
        Item {
            id: legend
            objectName: "storageLegend"
            Layout.fillWidth: true
            implicitWidth: 220
            implicitHeight: grid.implicitHeight

            readonly property int columns: Math.max(1, ToolFrame.columnsIn(width, 220, grid.columnSpacing))
            readonly property real cellWidth: Math.max(0, (width - (columns - 1) * grid.columnSpacing) / columns)

            Grid {
                id: grid
                width: parent.width
                columns: legend.columns
                columnSpacing: 16
                rowSpacing: 6
                Repeater {
                    model: card.page.segments
                    delegate: Item {
                        required property var modelData
                        objectName: "legend-" + modelData.id
                        width: legend.cellWidth
                        implicitHeight: Math.max(label.implicitHeight, amount.implicitHeight)
                        height: implicitHeight
                        Rectangle {
                            id: dot
                            anchors.left: parent.left
                            anchors.verticalCenter: amount.verticalCenter
                            width: 10
                            height: 10
                            radius: 3
                            color: modelData.color
                        }
                        Text {
                            id: label
                            anchors.left: dot.right
                            anchors.leftMargin: 6
                            anchors.top: parent.top
                            width: Math.max(0, parent.width - dot.width - 6 - amount.implicitWidth - 6)
                            text: modelData.label
                            color: Theme.secondary
                            font.pixelSize: Theme.callout
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        Text {
                            id: amount
                            objectName: "legendSize"
                            anchors.right: parent.right
                            anchors.baseline: label.baseline
                            text: Format.bytes(modelData.size)
                            color: Theme.primary
                            font.pixelSize: Theme.callout
                            font.weight: Font.Medium
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }
}
