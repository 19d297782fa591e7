import QtQuick
import Corvalen

// A borderless button: a symbol, with its text after it when it has one, in the tint (ThemedButton's
// plain role, sized to its content); `help` shows as a tip and names the button for assistive technology
// when it has no text.
ThemedButton {
    id: button

    role: "plain"
    leftPadding: 6
    rightPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    Accessible.name: text.length > 0 ? text : help
}
