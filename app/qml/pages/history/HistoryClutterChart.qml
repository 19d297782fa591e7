import QtQuick
import QtQuick.Layouts
import QtCharts
import Corvalen

// "Clutter over time": what the Safe and the Review suggestions could have freed at each scan of the
// range, Review from zero and Safe stacked on top of it.
Card {
    id: card

    required property HistoryScope scope
    readonly property ClutterChartModel chart: clutter

    title: qsTranslate("Corvalen", "Clutter over time")
    subtitle: qsTranslate("Corvalen", "What Corvalen could free at each scan")
    symbol: "sparkles"

    ClutterChartModel {
        id: clutter
        scope: card.scope
        onChanged: body.refill()
    }

    ColumnLayout {
        id: body
        width: parent.width
        spacing: 6

        function refill() {
            ChartPaint.setPoints(reviewTop, clutter.reviewPoints)
            ChartPaint.setPoints(safeBottom, clutter.reviewPoints)
            ChartPaint.setPoints(safeTop, clutter.topPoints)
        }

        // Each kind in its colour's gradient, lighter at the top.
        function paint() {
            ChartPaint.fillDown(review, Theme.alpha(Qt.lighter(Theme.orange, 1.18), 0.85), Theme.alpha(Theme.orange, 0.7))
            ChartPaint.fillDown(safe, Theme.alpha(Qt.lighter(Theme.green, 1.18), 0.85), Theme.alpha(Theme.green, 0.7))
        }
        Connections {
            target: Theme
            function onSchemeChanged() { body.paint() }
        }

        Text {
            objectName: "clutter.empty"
            visible: !clutter.hasChart
            Layout.fillWidth: true
            Layout.minimumHeight: 150
            text: qsTranslate("Corvalen", "Appears after two scans.")
            color: Theme.secondary
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        ChartView {
            objectName: "clutter.chart"
            visible: clutter.hasChart
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            antialiasing: true
            backgroundColor: "transparent"
            plotAreaColor: "transparent"
            legend.visible: false
            margins.left: 0
            margins.right: 0
            margins.top: 4
            margins.bottom: 0
            backgroundRoundness: 0
            dropShadowEnabled: false
            // Moves only on a change of range, not on the first show.
            animationOptions: card.moving ? ChartView.SeriesAnimations : ChartView.NoAnimation
            animationDuration: 500
            animationEasingCurve.type: Easing.OutBack
            animationEasingCurve.overshoot: 0.6
            Accessible.role: Accessible.Chart
            Accessible.name: card.title

            HistoryCategoryAxis {
                id: xAxis
                min: clutter.xMin
                max: clutter.xMax
                startValue: clutter.xMin
                marks: clutter.xMarks
                gridVisible: false
            }
            HistoryCategoryAxis {
                id: yAxis
                min: 0
                max: clutter.yMax
                startValue: 0
                marks: clutter.yMarks
                gridLineColor: Theme.alpha(Theme.separator, 0.7)
            }
            AreaSeries {
                id: review
                name: qsTranslate("Corvalen", "Review")
                axisX: xAxis
                axisY: yAxis
                borderColor: Theme.orange
                borderWidth: 1
                upperSeries: LineSeries { id: reviewTop }
            }
            AreaSeries {
                id: safe
                name: qsTranslate("Corvalen", "Safe")
                axisX: xAxis
                axisY: yAxis
                borderColor: Theme.green
                borderWidth: 1
                upperSeries: LineSeries { id: safeTop }
                lowerSeries: LineSeries { id: safeBottom }
            }
        }

        Row {
            objectName: "clutter.legend"
            visible: clutter.hasChart
            spacing: 14
            Repeater {
                model: [{ text: qsTranslate("Corvalen", "Safe"), tint: Theme.green }, { text: qsTranslate("Corvalen", "Review"), tint: Theme.orange }]
                Row {
                    required property var modelData
                    spacing: 5
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 4
                        color: parent.modelData.tint
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: parent.modelData.text
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    property bool moving: false
    Component.onCompleted: {
        body.paint()
        body.refill()
        Qt.callLater(() => card.moving = true) // qmllint disable
    }
}
