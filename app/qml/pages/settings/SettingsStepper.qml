import QtQuick
import QtQuick.Layouts
import Corvalen

// A labelled stepper: the label, the value's text, and a button each to lower and raise it by one step.
// The form decides the range (`canLower`, `canRaise`) and what a step does (`stepped(by)`). To a screen
// reader each button reads the value as its description, and a new value that a press of either brings is
// announced (a reader says nothing of a description that changes under the focus); a button that the step
// took to the end of the range hands the keyboard to the other one.
SettingsRow {
    id: stepper

    property string valueText
    property bool canLower: true
    property bool canRaise: true

    signal stepped(int by)

    // The keyboard to `button`, once the other went disabled under it, unless it went elsewhere meanwhile.
    // (Untyped: Qt 6.4's compiled form of this reads through the typed item wrongly and crashes.)
    function handOver(button) {
        const now = stepper.Window.activeFocusItem
        if (button.enabled && (!now || !now.activeFocusOnTab)) button.forceActiveFocus(Qt.TabFocusReason)
    }

    // The new value, heard: announced as a press of either button changes it.
    onValueTextChanged: if (lower.activeFocus || raise.activeFocus) valueAnnouncer.announce()
    Text {
        objectName: "value"
        text: stepper.valueText
        color: Theme.primary
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: stepper.label + ": " + text
        // Inside the value, out of the row's layout.
        Item {
            id: spokenValue
            objectName: "spokenValue"
            property bool told: false
            width: 1
            height: 1
            visible: told
            Accessible.role: Accessible.Notification
            Accessible.name: stepper.label + ": " + stepper.valueText
            Announcer {
                id: valueAnnouncer
                target: spokenValue
                onTelling: spokenValue.told = true
            }
        }
    }
    Row {
        spacing: 2
        ThemedButton {
            id: lower
            objectName: "lower"
            width: 30
            leftPadding: 0
            rightPadding: 0
            text: "−"
            enabled: stepper.canLower
            Accessible.name: qsTranslate("Corvalen", "Lower %1").arg(stepper.label)
            Accessible.description: stepper.label + ": " + stepper.valueText
            onClicked: stepper.stepped(-1)
            // Qt Quick takes the focus from a control as it turns disabled.
            onActiveFocusChanged: if (!activeFocus && !enabled) Qt.callLater(stepper.handOver, raise) // qmllint disable
        }
        ThemedButton {
            id: raise
            objectName: "raise"
            width: 30
            leftPadding: 0
            rightPadding: 0
            text: "+"
            enabled: stepper.canRaise
            Accessible.name: qsTranslate("Corvalen", "Raise %1").arg(stepper.label)
            Accessible.description: stepper.label + ": " + stepper.valueText
            onClicked: stepper.stepped(1)
            onActiveFocusChanged: if (!activeFocus && !enabled) Qt.callLater(stepper.handOver, lower) // qmllint disable
        }
    }
}
