import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// Rings, Blocks or 3D City: segments side by side that choose the map's mode; compact, each shows its
// symbol alone with its title as the tooltip.
Rectangle {
    id: picker

    property MapNavigator navigator
    property bool compact: false

    implicitWidth: segments.implicitWidth + 6
    implicitHeight: segments.implicitHeight + 6
    radius: 9
    color: Theme.alpha(Theme.secondary, 0.09)
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTranslate("Corvalen", "View")

    Row {
        id: segments
        anchors.centerIn: parent
        spacing: 2

        Repeater {
            model: picker.navigator.modes
            delegate: T.RadioButton {
                id: segment
                required property var modelData
                readonly property bool selected: picker.navigator.mode === modelData.id
                objectName: "mapMode." + modelData.id
                implicitWidth: label.implicitWidth + 16
                implicitHeight: label.implicitHeight + 10
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                text: modelData.title
                // The navigator holds the mode: a click asks for it, `checked` keeps showing its own.
                autoExclusive: false
                checked: selected
                // After the owner has heard the click: a screen reader hears the new state, not the old one first.
                onToggled: Qt.callLater(() => segment.checked = Qt.binding(() => segment.selected)) // qmllint disable
                indicator: null
                Accessible.name: modelData.title
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: picker.compact ? modelData.title
                                             : qsTranslate("Corvalen", "Rings, blocks (treemap) or a 3D city")
                onClicked: picker.navigator.mode = modelData.id
                Keys.onReturnPressed: segment.clicked()
                Keys.onEnterPressed: segment.clicked()

                background: Rectangle {
                    radius: 7
                    color: segment.selected ? Theme.alpha(Theme.secondary, 0.22)
                         : segment.hovered ? Theme.alpha(Theme.secondary, 0.08) : "transparent"
                    FocusRing {
                        control: segment
                        gap: 0
                        radius: 7
                    }
                }
                contentItem: Item {
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: 5
                        Symbol {
                            name: segment.modelData.symbol
                            size: Theme.callout
                            color: segment.selected ? Theme.primary : Theme.secondary
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            visible: !picker.compact
                            text: segment.text
                            color: segment.selected ? Theme.primary : Theme.secondary
                            font.pixelSize: Theme.callout
                            font.weight: Font.Medium
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
