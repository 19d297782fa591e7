import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import QtCharts
import Corvalen

// The used-space card: the newest used space with the capacity and the change over the range, then the
// chart of the range's scans with the cleanup days marked, the newest scan's dot and, while the pointer is
// over the plot, the nearest scan with its popover; an empty state below two scans.
Rectangle {
    id: card

    required property HistoryScope scope
    readonly property UsageChartModel chart: usage

    implicitHeight: column.implicitHeight + 36
    radius: 14
    color: Theme.card
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    UsageChartModel {
        id: usage
        scope: card.scope
        onChanged: plot.refill()
    }

    // The line's gradient, shared with the legend's swatch.
    readonly property color lineLeading: Qt.rgba(0.18, 0.85, 0.77, 1)
    readonly property color lineTrailing: Qt.rgba(0.24, 0.55, 1.0, 1)

    function paint() {
        ChartPaint.fillDown(area, Theme.alpha(Theme.accent, 0.28), Theme.alpha(Theme.accent, 0))
        ChartPaint.strokeAcross(line, card.lineLeading, card.lineTrailing, 2.5)
        ChartPaint.dashGrid(yAxis, Theme.separator, 0.5, 2, 4)
    }
    Connections {
        target: Theme
        function onSchemeChanged() { card.paint() }
    }

    ColumnLayout {
        id: column
        x: 18
        y: 18
        width: card.width - 36
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                spacing: 4
                Layout.alignment: Qt.AlignBottom
                Text {
                    text: qsTranslate("Corvalen", "Used space")
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                Row {
                    visible: usage.count > 0
                    spacing: 6
                    Text {
                        id: usedText
                        objectName: "usage.used"
                        text: usage.usedText
                        color: Theme.primary
                        font.pixelSize: 28
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "usage.capacity"
                        visible: text.length > 0
                        anchors.baseline: usedText.baseline
                        text: usage.capacityText
                        color: Theme.secondary
                        font.pixelSize: Theme.body
                        textFormat: Text.PlainText
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                id: badge
                objectName: "usage.badge"
                visible: usage.hasBadge
                Layout.alignment: Qt.AlignBottom
                readonly property color tint: usage.badgeGreen ? Theme.green : Theme.orange
                implicitWidth: badgeRow.implicitWidth + 20
                implicitHeight: badgeRow.implicitHeight + 10
                radius: height / 2
                color: Theme.alpha(tint, 0.12)
                Accessible.role: Accessible.StaticText
                Accessible.name: usage.badgeText
                ToolTip.visible: badgeHover.hovered
                ToolTip.delay: 600
                ToolTip.text: usage.badgeHelp
                HoverHandler { id: badgeHover }
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        text: usage.badgeText
                        color: badge.tint
                        font.pixelSize: Theme.callout
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                    Symbol {
                        name: usage.badgeGreen ? "arrow.down.right" : "arrow.up.right"
                        color: badge.tint
                        size: Theme.callout
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        // Fewer than two scans.
        Item {
            objectName: "usage.empty"
            visible: usage.count < 2
            Layout.fillWidth: true
            implicitHeight: Math.max(220, empty.implicitHeight)
            Column {
                id: empty
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "chart.xyaxis.line"
                    size: Theme.title
                    color: Theme.tertiary
                }
                Text {
                    width: parent.width
                    text: usage.emptyText
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                LinkButton {
                    objectName: "usage.widen"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: usage.canWiden
                    text: qsTranslate("Corvalen", "Show all time")
                    onClicked: card.scope.widen()
                }
            }
        }

        Item {
            id: plot
            objectName: "usage.chart"
            visible: usage.count >= 2
            Layout.fillWidth: true
            implicitHeight: 52 + 260
            Accessible.role: Accessible.Chart
            Accessible.name: qsTranslate("Corvalen", "Used space")

            // The plot area in this item's coordinates.
            readonly property rect area: Qt.rect(view.x + view.plotArea.x, view.y + view.plotArea.y,
                                                 view.plotArea.width, view.plotArea.height)

            // A new range moves the old line into the new one (the chart's own animation, with a
            // spring's ease); points that only change their count have nothing to move from.
            function refill() {
                ChartPaint.setPoints(upper, usage.points)
                ChartPaint.setPoints(lower, usage.points, usage.yMin)
                ChartPaint.setPoints(line, usage.points)
            }

            ChartView {
                id: view
                anchors.fill: parent
                anchors.topMargin: 52
                antialiasing: true
                backgroundColor: "transparent"
                plotAreaColor: "transparent"
                legend.visible: false
                margins.left: 0
                margins.right: 0
                margins.top: 0
                margins.bottom: 0
                backgroundRoundness: 0
                dropShadowEnabled: false
                // Moves only on a change of range, not on the first show.
            animationOptions: card.moving ? ChartView.SeriesAnimations : ChartView.NoAnimation
                animationDuration: 500
                animationEasingCurve.type: Easing.OutBack
                animationEasingCurve.overshoot: 0.6
                Accessible.ignored: true

                HistoryCategoryAxis {
                    id: xAxis
                    min: usage.xMin
                    max: usage.xMax
                    startValue: usage.xMin
                    marks: usage.xMarks
                    gridVisible: false
                }
                HistoryCategoryAxis {
                    id: yAxis
                    min: usage.yMin
                    max: usage.yMax
                    startValue: usage.yMin
                    marks: usage.yMarks
                }
                // Filled, stroked and dashed from C++ (card.paint): the QML types take no gradients.
                AreaSeries {
                    id: area
                    axisX: xAxis
                    axisYRight: yAxis
                    borderWidth: 0
                    borderColor: "transparent"
                    upperSeries: LineSeries { id: upper }
                    lowerSeries: LineSeries { id: lower }
                }
                LineSeries {
                    id: line
                    axisX: xAxis
                    axisYRight: yAxis
                }
            }

            // The cleanup days: a dashed green rule across the plot and an arrow at its foot, inside the plot
            // so that it never covers the axis's labels below.
            Repeater {
                model: usage.cleanupPositions
                Item {
                    id: cleanup
                    required property real modelData
                    required property int index
                    objectName: "usage.cleanup"
                    // Above the plot's pointer area, so that the arrow can say what was moved.
                    z: 1
                    // The whole arrow inside the plot, also for a move that ends the axis.
                    x: plot.area.x + usage.markCentre(modelData, plot.area.width, cleanupMark.width)
                    y: plot.area.y
                    height: plot.area.height
                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: Theme.alpha(Theme.green, 0.18)
                            strokeWidth: 1
                            strokeStyle: ShapePath.DashLine
                            dashPattern: [3, 4]
                            fillColor: "transparent"
                            capStyle: ShapePath.FlatCap
                            startX: 0
                            startY: 0
                            PathLine { x: 0; y: plot.area.height }
                        }
                    }
                    Symbol {
                        id: cleanupMark
                        objectName: "usage.cleanupMark"
                        x: -width / 2
                        y: parent.height - height - 1
                        name: "arrow.down.circle.fill"
                        color: Theme.green
                        size: 13
                        readonly property string help: usage.cleanupHelps[cleanup.index] ?? ""
                        ToolTip.visible: markHover.hovered && help.length > 0
                        ToolTip.text: help
                        HoverHandler { id: markHover }
                    }
                }
            }

            // The newest scan while nothing is selected.
            Rectangle {
                objectName: "usage.newest"
                visible: usage.selectedIndex < 0
                width: 9
                height: 9
                radius: 4.5
                x: plot.area.x + usage.newestPosition.x * plot.area.width - width / 2
                y: plot.area.y + usage.newestPosition.y * plot.area.height - height / 2
                color: Theme.accent
                border.width: 2
                border.color: Theme.card
            }

            // The selected scan: a rule, its dot and the popover above the plot.
            Rectangle {
                visible: usage.selectedIndex >= 0
                x: plot.area.x + usage.selectedPosition.x * plot.area.width
                y: plot.area.y
                width: 1
                height: plot.area.height
                color: Theme.alpha(Theme.secondary, 0.35)
            }
            Rectangle {
                objectName: "usage.selected"
                visible: usage.selectedIndex >= 0
                width: 11
                height: 11
                radius: 5.5
                x: plot.area.x + usage.selectedPosition.x * plot.area.width - width / 2
                y: plot.area.y + usage.selectedPosition.y * plot.area.height - height / 2
                color: usage.selectedScheduled ? Theme.purple : Theme.accent
                border.width: 2.5
                border.color: Theme.card
            }
            HistorySelectionPopover {
                objectName: "usage.popover"
                chart: usage
                visible: usage.selectedIndex >= 0
                x: usage.popoverX(plot.area.x + usage.selectedPosition.x * plot.area.width, width, plot.width)
                y: Math.max(0, plot.area.y - 6 - height)
                z: 2
            }

            MouseArea {
                x: plot.area.x
                y: plot.area.y
                width: plot.area.width
                height: plot.area.height
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onPositionChanged: mouse => usage.pointAt(mouse.x / width)
                onExited: usage.clearSelection()
            }
        }

        RowLayout {
            objectName: "usage.legend"
            visible: usage.count >= 2
            Layout.fillWidth: true
            spacing: 16
            Row {
                spacing: 6
                Rectangle {
                    width: 18
                    height: 4
                    radius: 2
                    anchors.verticalCenter: parent.verticalCenter
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: card.lineLeading }
                        GradientStop { position: 1; color: card.lineTrailing }
                    }
                }
                Text {
                    text: qsTranslate("Corvalen", "Used space")
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    textFormat: Text.PlainText
                }
            }
            Row {
                spacing: 5
                Symbol { name: "arrow.down.circle.fill"; color: Theme.green; size: Theme.caption }
                Text {
                    text: qsTranslate("Corvalen", "Moved to Trash")
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    textFormat: Text.PlainText
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "usage.scans"
                text: usage.scansText
                color: Theme.tertiary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }
    }

    property bool moving: false
    Component.onCompleted: {
        paint()
        plot.refill()
        Qt.callLater(() => card.moving = true) // qmllint disable
    }
}
