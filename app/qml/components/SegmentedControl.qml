import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// A segmented control: one segment per option ({key, title} and, where the title is an abbreviation, the
// words a screen reader says as `spoken`), the chosen one raised; radio buttons to assistive technology, the
// chosen one checked. Like any radio group it is one Tab stop, on the chosen segment; the arrow keys choose
// the neighbour and take the focus along; Space or Return chooses the focused one. `current` is the chosen
// key; a choice is announced by `chosen` and the owner sets `current`.
Rectangle {
    id: control

    property var options: []
    property var current
    property string accessibleName
    // Each segment's object name is this and its key.
    property string segmentPrefix: "segment:"
    readonly property int chosenIndex: options.findIndex(option => option.key === current)

    signal chosen(var key)

    implicitWidth: segmentRow.implicitWidth + 4
    implicitHeight: segmentRow.implicitHeight + 4
    radius: 7
    color: Theme.alpha(Theme.secondary, Theme.dark ? 0.18 : 0.12)
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    // An arrow key on segment `from`: the neighbour (round at the ends) is chosen and takes the focus.
    function step(from, by) {
        const count = options.length
        if (count < 2) return
        const to = (from + by + count) % count
        // The focus first: the segment left stops being a Tab stop as the choice changes, which Qt Quick
        // refuses while it holds the focus.
        const item = segments.itemAt(to)
        if (item) item.forceActiveFocus(Qt.TabFocusReason)
        chosen(options[to].key)
    }

    Row {
        id: segmentRow
        anchors.centerIn: parent
        spacing: 2
        Repeater {
            id: segments
            model: control.options
            T.RadioButton {
                id: segment
                required property var modelData
                required property int index
                readonly property bool on: control.current === modelData.key
                objectName: control.segmentPrefix + modelData.key
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                text: modelData.title
                // The group's one Tab stop: the chosen segment, or the first while none is chosen.
                activeFocusOnTab: on || (control.chosenIndex < 0 && index === 0)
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
                Accessible.name: modelData.spoken ?? text
                Keys.onReturnPressed: control.chosen(modelData.key)
                Keys.onLeftPressed: control.step(index, -1)
                Keys.onUpPressed: control.step(index, -1)
                Keys.onRightPressed: control.step(index, 1)
                Keys.onDownPressed: control.step(index, 1)
                Keys.onEnterPressed: control.chosen(modelData.key)
                onClicked: control.chosen(modelData.key)
                contentItem: Text {
                    // An abbreviation with words of its own for a reader: the segment's name says them.
                    Accessible.ignored: segment.modelData.spoken !== undefined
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
