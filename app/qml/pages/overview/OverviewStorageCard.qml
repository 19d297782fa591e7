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
        GridLayout {
            id: legend
            Layout.fillWidth: true
            columns: ToolFrame.columnsIn(width, 220, columnSpacing)
            columnSpacing: 16
            rowSpacing: 6
            Repeater {
                model: card.page.segments
                delegate: RowLayout {
                    required property var modelData
                    objectName: "legend-" + modelData.id
                    Layout.fillWidth: true
                    Layout.preferredWidth: 220
                    spacing: 6
                    Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 3
                        color: modelData.color
                    }
                    Text {
                        Layout.fillWidth: true
                        text: modelData.label
                        color: Theme.secondary
                        font.pixelSize: Theme.callout
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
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
