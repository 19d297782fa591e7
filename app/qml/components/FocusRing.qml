import QtQuick
import Corvalen

// The mark of keyboard focus: a ring in the accent colour just outside its parent while `control` has the
// focus from the keyboard (Tab, Shift+Tab, a mnemonic), not after a click. A control puts one in its
// background: `background: Rectangle { radius: 8; FocusRing { control: button; radius: 10 } }`.
Rectangle {
    // The control whose focus it shows: a Qt Quick control (its visualFocus), or any item (its activeFocus).
    property Item control: parent
    property real gap: 2
    // A control that knows better when its focus came from the keyboard sets this itself.
    property bool shown: !!control && (control.visualFocus !== undefined ? control.visualFocus // qmllint disable type
                                                                        : control.activeFocus)

    anchors.fill: parent
    anchors.margins: -gap
    radius: 6
    color: "transparent"
    border.width: 2
    border.color: Theme.alpha(Theme.accent, 0.85)
    visible: shown
    Accessible.ignored: true
}
