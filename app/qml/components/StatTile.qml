import QtQuick
import QtQuick.Layouts
import Corvalen

// A figure with its title and caption. With an action the tile is a button that lifts under the pointer
// and that Tab, Space and Return reach; without one it stays still.
Item {
    id: tile

    property string title
    property string value
    property string caption
    property color tint: Theme.primary
    property string symbol
    property bool actionable: false
    // Lines the caption may wrap onto before it is elided.
    property int captionLines: 1
    readonly property bool hovered: actionable && hover.hovered

    signal activated()

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28
    Accessible.role: actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: title + " " + value
    Accessible.description: caption
    Accessible.onPressAction: if (actionable) activated()
    activeFocusOnTab: actionable
    Keys.onSpacePressed: if (actionable) activated()
    Keys.onReturnPressed: if (actionable) activated()
    Keys.onEnterPressed: if (actionable) activated()

    Rectangle {
        id: shadowLayer
        anchors.fill: face
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: 12
        color: Theme.alpha(Theme.shadow, tile.hovered ? 0.12 : 0)
        scale: face.scale
        Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: Theme.card
        border.width: 1
        border.color: tile.hovered ? (Qt.colorEqual(tile.tint, Theme.primary) ? Theme.accent : tile.tint)
                                   : Theme.alpha(Theme.separator, 0.5)
        scale: tile.hovered ? 1.015 : 1
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        Behavior on border.color { ColorAnimation { duration: 180 } }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 14
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Symbol {
                    name: tile.symbol
                    visible: tile.symbol.length > 0
                    color: Theme.secondary
                    size: Theme.caption
                }
                Text {
                    Layout.fillWidth: true
                    text: tile.title
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Symbol {
                    objectName: "arrow"
                    visible: tile.actionable
                    opacity: tile.hovered ? 1 : 0
                    name: "arrow.up.right"
                    color: Theme.tertiary
                    size: Theme.caption2
                    font.bold: true
                }
            }
            Text {
                objectName: "value"
                Layout.fillWidth: true
                text: tile.value
                color: tile.tint
                font.pixelSize: Theme.title
                font.weight: Font.Bold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "caption"
                Layout.fillWidth: true
                text: tile.caption
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideRight
                wrapMode: tile.captionLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: tile.captionLines
                textFormat: Text.PlainText
            }
        }
    }

    FocusRing {
        control: tile
        radius: 14
    }
    HoverHandler {
        id: hover
        enabled: tile.actionable
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: tile.actionable
        onTapped: tile.activated()
    }
}
