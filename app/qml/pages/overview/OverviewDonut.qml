import QtQuick
import QtCharts
import Corvalen

// The donut of the shown file kinds, with the selected kind (or all data) in its middle. The pointer's
// place goes to the page, which finds the sector under it; the sectors only take their colours.
Item {
    id: donut

    property OverviewPage page

    objectName: "typesDonut"
    implicitWidth: 180
    implicitHeight: 180
    Accessible.role: Accessible.Chart
    Accessible.name: page.typesCenterName + " " + page.typesCenterSize

    ChartView {
        id: chart
        anchors.fill: parent
        antialiasing: true
        legend.visible: false
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        backgroundRoundness: 0
        margins.top: 0
        margins.bottom: 0
        margins.left: 0
        margins.right: 0

        PieSeries {
            id: pie
            size: 1
            holeSize: donut.page.holeRatio
        }
    }

    Column {
        id: centre
        anchors.centerIn: parent
        width: 100
        spacing: 2
        Text {
            objectName: "typesCenterName"
            width: parent.width
            text: donut.page.typesCenterName
            color: Theme.secondary
            font.pixelSize: Theme.caption
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "typesCenterSize"
            width: parent.width
            text: donut.page.typesCenterSize
            color: Theme.primary
            font.pixelSize: Theme.title3
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: donut.page.typesCenterShare
            color: Theme.tertiary
            font.pixelSize: Theme.caption2
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
    }

    HoverHandler {
        id: pointer
        onPointChanged: {
            if (pointer.hovered)
                donut.page.pointDonut(pointer.point.position.x, pointer.point.position.y, chart.plotArea.x,
                                      chart.plotArea.y, chart.plotArea.width, chart.plotArea.height)
        }
        onHoveredChanged: if (!pointer.hovered) donut.page.leaveDonut()
    }

    function fill() {
        pie.clear()
        for (const slice of page.typeSlices) {
            const sector = pie.append("", slice.size)
            sector.labelVisible = false
            sector.borderWidth = 1.5
        }
        paint()
    }
    function paint() {
        const slices = page.typeSlices
        for (let i = 0; i < pie.count && i < slices.length; ++i) {
            const sector = pie.at(i)
            sector.color = Theme.alpha(Theme.kindColor(slices[i].kind), page.sliceOpacity(slices[i].kind))
            sector.borderColor = Theme.card
        }
    }

    Connections {
        target: donut.page
        function onChanged() { donut.fill() }
        function onTypesSelectionChanged() { donut.paint() }
    }
    Connections {
        target: Theme
        function onSchemeChanged() { donut.paint() }
    }
    Component.onCompleted: fill()
}
