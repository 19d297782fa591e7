import QtQuick
import QtQuick.Layouts
import Corvalen

// What the pointed-at scan says: its date, used space, the change since the scan before, what went to the
// Trash that day, and its free and safely reclaimable space.
Rectangle {
    id: popover

    // The lines that are shown, in the order they are read.
    function spoken(lines) { return lines.filter(line => line.length > 0).join(", ") }

    required property UsageChartModel chart

    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Theme.material
    border.width: 1
    border.color: Theme.separator
    Accessible.role: Accessible.ToolTip
    Accessible.name: chart.popoverDate + ", " + chart.popoverUsed
    Accessible.description: popover.spoken([chart.popoverChange, chart.popoverCleaned, chart.popoverSpace])

    DialogShadow { radius: parent.radius; z: -1 }

    ColumnLayout {
        id: column
        x: 10
        y: 10
        spacing: 4
        Text {
            objectName: "popover.date"
            text: popover.chart.popoverDate
            color: Theme.secondary
            font.pixelSize: Theme.caption
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "popover.used"
            text: popover.chart.popoverUsed
            color: Theme.primary
            font.pixelSize: Theme.callout
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "popover.change"
            visible: text.length > 0
            text: popover.chart.popoverChange
            color: popover.chart.popoverChangeGreen ? Theme.green : Theme.orange
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        Row {
            visible: popover.chart.popoverCleaned.length > 0
            spacing: 4
            Symbol { name: "arrow.down.circle.fill"; color: Theme.green; size: Theme.caption }
            Text {
                objectName: "popover.cleaned"
                text: popover.chart.popoverCleaned
                color: Theme.green
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }
        Text {
            objectName: "popover.space"
            text: popover.chart.popoverSpace
            color: Theme.secondary
            font.pixelSize: Theme.caption2
            textFormat: Text.PlainText
        }
    }
}
