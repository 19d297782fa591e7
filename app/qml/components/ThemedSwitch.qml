import QtQuick
import QtQuick.Controls
import Corvalen

// The one switch: its text at the leading side, the switch at the trailing one. Space, Return and Enter
// flip it. Disabled, it still shows its value, dimmed. `textSize` is the text's pixel size.
Switch {
    id: toggle

    property int textSize: Theme.body

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    spacing: 12
    Accessible.name: text

    // As Space does: flip, then tell the owner (Qt 6.4's controls have no click()).
    function press() {
        toggle.toggle()
        toggle.toggled()
    }
    Keys.onReturnPressed: toggle.press()
    Keys.onEnterPressed: toggle.press()

    contentItem: Text {
        rightPadding: toggle.indicator.width + toggle.spacing
        text: toggle.text
        color: Theme.primary
        opacity: toggle.enabled ? 1 : 0.45
        font.pixelSize: toggle.textSize
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
    indicator: Rectangle {
        x: toggle.width - width
        y: (toggle.height - height) / 2
        implicitWidth: 34
        implicitHeight: 20
        radius: 10
        color: toggle.checked ? Theme.accent : Theme.alpha(Theme.secondary, 0.3)
        opacity: toggle.enabled ? 1 : 0.45
        Rectangle {
            width: 16
            height: 16
            radius: 8
            y: 2
            x: toggle.checked ? parent.width - width - 2 : 2
            color: "white"
            border.width: 1
            border.color: Theme.alpha(Theme.shadow, 0.12)
            Behavior on x { NumberAnimation { duration: 120 } }
        }
        FocusRing {
            control: toggle
            radius: 12
        }
    }
}
