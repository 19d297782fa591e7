import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The blocks mode: the treemap of the focused folder, the hovered tile's outline over it (a layer of its
// own), and the hint below. Each zoom fades the new tiles in from a slightly smaller scale.
ColumnLayout {
    id: view

    property MapNavigator navigator

    spacing: 10

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        MapBlocks {
            id: blocks
            objectName: "mapBlocks"
            readonly property int shownFocus: view.navigator.focus
            anchors.fill: parent
            navigator: view.navigator
            onShownFocusChanged: arrival.restart()

            ParallelAnimation {
                id: arrival
                NumberAnimation { target: blocks; property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.InOutQuad }
                NumberAnimation { target: blocks; property: "scale"; from: 0.97; to: 1; duration: 250; easing.type: Easing.InOutQuad }
            }
        }
        Rectangle {
            objectName: "mapBlocksOutline"
            visible: blocks.hasOutline
            x: blocks.outlineRect.x
            y: blocks.outlineRect.y
            width: blocks.outlineRect.width
            height: blocks.outlineRect.height
            radius: blocks.outlineRadius
            color: "transparent"
            border.width: 2
            border.color: Theme.dark ? "white" : Qt.rgba(0, 0, 0, 0.7)
            scale: blocks.scale
            ToolTip.visible: visible && blocks.pointerInside
            ToolTip.delay: 600
            ToolTip.text: blocks.outlineTip
        }
        MapDrawingAccess {
            anchors.fill: parent
            navigator: view.navigator
        }
    }

    MapHint {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: view.width
        text: qsTranslate("Corvalen", "Click a block to go inside")
        symbol: "cursorarrow.click"
    }
}
