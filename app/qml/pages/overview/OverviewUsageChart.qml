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
    margins.bottom: 0
    margins.left: 0
    margins.right: 4
    Accessible.role: Accessible.Chart
    Accessible.name: qsTranslate("Corvalen", "Used space at each scan")

    CategoryAxis {
        id: dates
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        gridVisible: false
        lineVisible: false
        labelsColor: Theme.secondary
        labelsFont.pixelSize: Theme.caption2
        min: chart.page.chartStart
        max: chart.page.chartEnd
    }
    CategoryAxis {
        id: used
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        gridVisible: false
        lineVisible: false
        labelsColor: Theme.secondary
        labelsFont.pixelSize: Theme.caption2
        min: chart.page.chartFloor
        max: chart.page.chartTop
    }
    AreaSeries {
        id: area
        axisX: dates
        axisY: used
        color: Theme.alpha(Theme.accent, 0.18)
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
        for (const axis of [dates, used]) {
            for (const label of axis.categoriesLabels)
                axis.remove(label)
        }
        for (const tick of page.chartXTicks)
            dates.append(tick.label, tick.value)
        for (const tick of page.chartYTicks)
            used.append(tick.label, tick.value)
    }

    Connections {
        target: chart.page
        function onChanged() { chart.fill() }
    }
    Component.onCompleted: fill()
}
