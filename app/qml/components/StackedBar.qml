import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Corvalen

// How a whole splits into parts: one segment per part, as wide as its share of `total` (never under 2
// points), left to right in order. Pointing at a segment dims the others and names it with its size.
Item {
    id: bar

    // [{ id, label, size, color }]
    property var segments: []
    property real total: 0
    property real barHeight: 22
    // The id of the segment under the pointer, "" for none.
    property string hovered: ""
    readonly property var widths: Format.segmentWidths(segments.map(s => s.size), total, width)

    implicitWidth: 200
    implicitHeight: barHeight
    height: barHeight

    Rectangle {
        id: track
        anchors.fill: parent
        radius: Math.min(6, height / 2)
        color: Theme.alpha(Theme.secondary, 0.12)

        Row {
            height: parent.height
            spacing: 2
            Repeater {
                model: bar.segments
                // The segment's outline is cut to the bar's rounded ends (and to its right end, which the
                // segments overrun by their gaps).
                delegate: Item {
                    id: segment
                    required property var modelData
                    required property int index
                    objectName: "segment-" + modelData.id
                    width: bar.widths[index] ?? 2
                    height: bar.barHeight
                    opacity: bar.hovered === "" || bar.hovered === modelData.id ? 1 : 0.35
                    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: "transparent"
                            fillGradient: LinearGradient {
                                x1: 0; y1: 0; x2: 0; y2: segment.height
                                GradientStop { position: 0; color: Qt.lighter(segment.modelData.color, 1.12) }
                                GradientStop { position: 1; color: segment.modelData.color }
                            }
                            PathSvg { path: Format.segmentOutline(segment.x, segment.width, bar.width, segment.height) }
                        }
                    }

                    HoverHandler {
                        id: hover
                        onHoveredChanged: bar.hovered = hovered ? segment.modelData.id : (bar.hovered === segment.modelData.id ? "" : bar.hovered)
                    }
                    ToolTip.visible: hover.hovered
                    ToolTip.text: qsTranslate("Corvalen", "%1 — %2").arg(modelData.label).arg(Format.bytes(modelData.size))
                }
            }
        }
    }
}
