import QtQuick
import QtQuick.Controls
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
        radius: 6
        color: Theme.alpha(Theme.secondary, 0.12)
        clip: true

        Row {
            height: parent.height
            spacing: 2
            Repeater {
                model: bar.segments
                delegate: Rectangle {
                    id: segment
                    required property var modelData
                    required property int index
                    objectName: "segment-" + modelData.id
                    width: bar.widths[index] ?? 2
                    height: bar.barHeight
                    radius: 3
                    opacity: bar.hovered === "" || bar.hovered === modelData.id ? 1 : 0.35
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(segment.modelData.color, 1.12) }
                        GradientStop { position: 1; color: segment.modelData.color }
                    }
                    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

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
