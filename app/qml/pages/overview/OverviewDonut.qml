import QtQuick
import QtQuick.Shapes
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

    // The sectors: each kind's colour as a gradient, rounded corners and a gap between neighbours; the
    // others fade when a kind is selected (with a spring's ease that ends). Drawn multisampled in one
    // layer for smooth edges.
    Item {
        id: sectors
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        Accessible.ignored: true

        Repeater {
            model: donut.page.typeSlices.length >= 0 ? donut.page.donutSectors(sectors.width, sectors.height) : []
            delegate: Shape {
                id: sector
                required property var modelData
                readonly property int kind: modelData.kind
                readonly property color tint: Theme.kindColor(kind)
                anchors.fill: parent
                opacity: donut.page.selectedKind < 0 || donut.page.selectedKind === kind ? 1 : 0.3
                Behavior on opacity {
                    NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
                }
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 0
                        y1: 0
                        x2: 0
                        y2: sectors.height
                        GradientStop { position: 0; color: Qt.lighter(sector.tint, 1.18) }
                        GradientStop { position: 1; color: sector.tint }
                    }
                    PathSvg { path: sector.modelData.path }
                }
            }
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
                donut.page.pointDonut(pointer.point.position.x, pointer.point.position.y, 0, 0, donut.width,
                                      donut.height)
        }
        onHoveredChanged: if (!pointer.hovered) donut.page.leaveDonut()
    }

}
