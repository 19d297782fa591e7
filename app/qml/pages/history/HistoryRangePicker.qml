import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// The segmented range picker: one segment per range, the chosen one raised.
Rectangle {
    id: picker

    required property HistoryScope scope

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: Theme.alpha(Theme.separator, 0.35)
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTranslate("Corvalen", "Time range")
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: qsTranslate("Corvalen", "Time range for the totals, charts and timeline below")

    HoverHandler { id: hover }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            model: picker.scope.ranges
            T.RadioButton {
                id: segment
                required property var modelData
                readonly property bool chosen: picker.scope.range === modelData.raw
                objectName: "range." + modelData.raw
                text: modelData.text
                focusPolicy: Qt.StrongFocus
                // The range is the page's: `checked` keeps showing it after a click.
                autoExclusive: false
                checked: chosen
                // After the owner has heard the click: a screen reader hears the new state, not the old one first.
                onToggled: Qt.callLater(() => segment.checked = Qt.binding(() => segment.chosen)) // qmllint disable
                indicator: null
                implicitWidth: Math.max(38, label.implicitWidth + 18)
                implicitHeight: label.implicitHeight + 8
                Accessible.name: text
                onClicked: picker.scope.range = modelData.raw
                contentItem: Text {
                    id: label
                    text: segment.text
                    color: segment.chosen ? Theme.primary : Theme.secondary
                    font.pixelSize: Theme.callout
                    font.weight: segment.chosen ? Font.DemiBold : Font.Normal
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }
                background: Rectangle {
                    radius: 6
                    color: segment.chosen ? Theme.card : segment.hovered ? Theme.alpha(Theme.card, 0.5) : "transparent"
                    border.width: segment.chosen ? 1 : 0
                    border.color: Theme.alpha(Theme.separator, 0.6)
                    FocusRing { control: segment; radius: 8 }
                }
            }
        }
    }
}
