import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// A segmented control: one segment per option ({key, title}), the chosen one raised; radio buttons to
// assistive technology, the chosen one checked. Tab reaches each segment; Space or Return chooses it.
// `current` is the chosen key; a choice is announced by `chosen` and the owner sets `current`.
Rectangle {
    id: control

    property var options: []
    property var current
    property string accessibleName

    signal chosen(var key)

    implicitWidth: segmentRow.implicitWidth + 4
    implicitHeight: segmentRow.implicitHeight + 4
    radius: 7
    color: Theme.alpha(Theme.secondary, Theme.dark ? 0.18 : 0.12)
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    Row {
        id: segmentRow
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: control.options
            T.RadioButton {
                id: segment
                required property var modelData
                readonly property bool on: control.current === modelData.key
                objectName: "segment:" + modelData.key
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                text: modelData.title
                focusPolicy: Qt.StrongFocus
                hoverEnabled: true
                leftPadding: 11
                rightPadding: 11
                topPadding: 3
                bottomPadding: 3
                font.pixelSize: Theme.callout
                font.weight: on ? Font.DemiBold : Font.Normal
                // The owner holds the choice: `checked` keeps showing it after a click.
                autoExclusive: false
                checked: on
                // After the owner has heard the click: a screen reader hears the new state, not the old one first.
                onToggled: Qt.callLater(() => segment.checked = Qt.binding(() => segment.on)) // qmllint disable
                indicator: null
                Accessible.name: text
                Keys.onReturnPressed: control.chosen(modelData.key)
                Keys.onEnterPressed: control.chosen(modelData.key)
                onClicked: control.chosen(modelData.key)
                contentItem: Text {
                    text: segment.text
                    font: segment.font
                    color: Theme.primary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
                background: Rectangle {
                    radius: 5
                    color: segment.on ? (Theme.dark ? Theme.alpha(Theme.secondary, 0.45) : Theme.card)
                         : segment.hovered ? Theme.alpha(Theme.secondary, 0.12) : "transparent"
                    border.width: segment.on && !Theme.dark ? 1 : 0
                    border.color: Theme.alpha(Theme.separator, 0.8)
                    FocusRing { control: segment; radius: 7 }
                }
            }
        }
    }
}
