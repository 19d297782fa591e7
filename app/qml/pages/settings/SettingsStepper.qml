import QtQuick
import QtQuick.Layouts
import Corvalen

// A labelled stepper: the label, the value's text, and a button each to lower and raise it by one step.
// The form decides the range (`canLower`, `canRaise`) and what a step does (`stepped(by)`).
SettingsRow {
    id: stepper

    property string valueText
    property bool canLower: true
    property bool canRaise: true

    signal stepped(int by)

    Text {
        objectName: "value"
        text: stepper.valueText
        color: Theme.primary
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: stepper.label + ": " + text
    }
    Row {
        spacing: 2
        ThemedButton {
            objectName: "lower"
            width: 30
            leftPadding: 0
            rightPadding: 0
            text: "−"
            enabled: stepper.canLower
            Accessible.name: qsTranslate("Corvalen", "Lower %1").arg(stepper.label)
            onClicked: stepper.stepped(-1)
        }
        ThemedButton {
            objectName: "raise"
            width: 30
            leftPadding: 0
            rightPadding: 0
            text: "+"
            enabled: stepper.canRaise
            Accessible.name: qsTranslate("Corvalen", "Raise %1").arg(stepper.label)
            onClicked: stepper.stepped(1)
        }
    }
}
