import QtQuick
import QtQuick.Controls
import Corvalen

// The one push button of the application, in four roles:
// - "primary": filled with the accent (or `tint`), white text: the main action of a view or a dialog;
// - "destructive": filled red, white text: an action that moves things to the Trash or stops work;
// - "secondary": the quiet raised surface with a hairline border: every other button;
// - "plain": no surface until hovered: small actions inside a row or a toast.
// `symbol` puts a symbol before the text, `large` makes the taller size, `help` the tooltip. Tab gives it
// the focus ring; Space or Return presses it.
Button {
    id: button

    property string role: "secondary"
    property color tint: role === "destructive" ? Theme.red : Theme.accent
    property string symbol
    property bool large: false
    property string help
    readonly property bool filled: role === "primary" || role === "destructive"
    // Moves things to the Trash or puts them back: the focus never lands on it for a control that went
    // away (FocusKeeper), one key from moving what the user did not choose.
    property bool changesFiles: role === "destructive"
    // A secondary button given a colour of its own (the tray's green Clean Safe) wears it: tinted surface,
    // text in the colour.
    readonly property bool tinted: role === "secondary" && !Qt.colorEqual(tint, Theme.accent)
    readonly property color textColor: filled ? "white" : role === "plain" || tinted ? tint : Theme.primary

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    leftPadding: large ? 16 : 11
    rightPadding: large ? 16 : 11
    topPadding: large ? 7 : 4
    bottomPadding: large ? 7 : 4
    font.pixelSize: large ? Theme.body + 1 : Theme.callout
    font.weight: filled ? Font.DemiBold : Font.Medium
    Accessible.name: text

    Keys.onReturnPressed: (event) => { event.accepted = true; button.clicked() }
    Keys.onEnterPressed: (event) => { event.accepted = true; button.clicked() }

    ToolTip.visible: help.length > 0 && hovered
    ToolTip.text: help
    ToolTip.delay: 600

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 5
            opacity: button.enabled ? 1 : 0.55
            Symbol {
                name: button.symbol
                visible: button.symbol.length > 0
                size: button.font.pixelSize - 1
                color: button.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "label"
                visible: text.length > 0
                text: button.text
                font: button.font
                color: button.textColor
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        implicitWidth: button.large ? 80 : 56
        implicitHeight: button.large ? 32 : 24
        radius: button.large ? 8 : 6
        color: {
            if (button.filled) {
                if (!button.enabled) return Theme.alpha(button.tint, 0.4)
                if (button.down) return Qt.darker(button.tint, 1.18)
                return button.hovered ? Qt.lighter(button.tint, 1.07) : button.tint
            }
            if (button.role === "plain")
                return Theme.alpha(Theme.secondary, button.down ? 0.22 : button.hovered ? 0.12 : 0)
            if (button.tinted)
                return Theme.alpha(button.tint, button.down ? 0.3 : button.hovered ? 0.22 : 0.15)
            return button.down ? Theme.alpha(Theme.secondary, 0.28)
                 : Theme.dark ? Theme.alpha(Theme.secondary, button.hovered ? 0.24 : 0.18)
                 : (button.hovered ? Qt.darker(Theme.card, 1.03) : Theme.card)
        }
        border.width: button.role === "secondary" ? 1 : 0
        border.color: button.tinted ? Theme.alpha(button.tint, 0.35) : Theme.alpha(Theme.separator, Theme.dark ? 0.9 : 1)
        FocusRing {
            control: button
            radius: parent.radius + 2
        }
    }
}
