import QtQuick
import QtCharts
import Corvalen

// Used space at every scan of the history, as an area over a line with a point per scan. The points, the
// ranges and the axes' labels come from the page; this only hands them to the chart.
ChartView {
    id: chart

    property OverviewPage page

    implicitHeight: 120
    antialiasing: true
    legend.visible: false
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    backgroundRoundness: 0
    margins.top: 6
    margins.bottom: 18
    margins.left: 48
    margins.right: 6
    Accessible.role: Accessible.Chart
    Accessible.name: qsTranslate("Corvalen", "Used space at each scan")

    // The axes only scale; their labels are drawn below, where the page's ticks say, since the chart's own
    // category labels show only the last of them. Qt 6.4's type information of the charts lists ValueAxis
    // twice, and the QML tools then know neither.
    // qmllint disable import type
    ValueAxis {
        id: dates
        visible: false
        min: chart.page.chartStart
        max: chart.page.chartEnd
    }
    ValueAxis {
        id: used
        visible: false
        min: chart.page.chartFloor
        max: chart.page.chartTop
    }
    AreaSeries {
        id: area
        axisX: dates
        axisY: used
        borderWidth: 0
        borderColor: "transparent"
        upperSeries: LineSeries { id: upper }
        lowerSeries: LineSeries { id: lower }
    }
    LineSeries {
        id: line
        axisX: dates
        axisY: used
        color: Theme.accent
        width: 2.5
        capStyle: Qt.RoundCap
    }
    ScatterSeries {
        id: points
        axisX: dates
        axisY: used
        color: Theme.accent
        borderColor: Theme.accent
        borderWidth: 0
        markerSize: 6
    }

    function fill() {
        for (const series of [upper, lower, line, points])
            series.clear()
        for (const point of page.chartPoints) {
            upper.append(point.x, point.y)
            lower.append(point.x, page.chartFloor)
            line.append(point.x, point.y)
            points.append(point.x, point.y)
        }
    }

    Repeater {
        model: chart.page.chartYTicks
        delegate: Text {
            required property var modelData
            x: chart.plotArea.x - width - 6
            y: chart.plotArea.y + chart.plotArea.height * (1 - chart.fraction(modelData.value, used.min, used.max))
               - height / 2
            text: modelData.label
            color: Theme.secondary
            font.pixelSize: Theme.caption2
            textFormat: Text.PlainText
        }
    }
    Repeater {
        model: chart.page.chartXTicks
        delegate: Text {
            required property var modelData
            x: chart.plotArea.x + chart.plotArea.width * chart.fraction(modelData.value, dates.min, dates.max)
               - width / 2
            y: chart.plotArea.y + chart.plotArea.height + 3
            text: modelData.label
            color: Theme.secondary
            font.pixelSize: Theme.caption2
            textFormat: Text.PlainText
        }
    }

    function fraction(value, low, high) {
        return high > low ? (value - low) / (high - low) : 0
    }

    // The area fades from the accent down to nothing (set from C++: the QML type takes no gradient).
    function paint() {
        ChartPaint.fillDown(area, Theme.alpha(Theme.accent, 0.35), Theme.alpha(Theme.accent, 0.02))
    }

    Connections {
        target: chart.page
        function onChanged() { chart.fill() }
    }
    Connections {
        target: Theme
        function onSchemeChanged() { chart.paint() }
    }
    Component.onCompleted: {
        paint()
        fill()
    }
}
