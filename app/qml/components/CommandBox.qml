import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One command for the user to run in a terminal (Corvalen never runs it), on a dark box in both schemes:
// the command on one line, cut in the middle when it is too long (a click shows all of it for selecting),
// and Copy, which puts the whole command on the clipboard and says "Copied" for a moment.
Rectangle {
    id: box

    property string command
    // What the command is for (its part or entry), when a page shows several: the Copy button's name says it.
    property string context

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: Qt.rgba(0, 0, 0, 0.82)

    CommandBoxState {
        id: state
        model: App
        command: box.command
        context: box.context
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        Item {
            Layout.fillWidth: true
            implicitWidth: shown.implicitWidth
            implicitHeight: shown.implicitHeight
            Text {
                id: shown
                objectName: "command"
                anchors.fill: parent
                visible: !field.activeFocus
                text: box.command
                color: "white"
                font.family: Theme.monoFamily
                font.pixelSize: Theme.callout
                elide: Text.ElideMiddle
                maximumLineCount: 1
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Takes the focus to select the command; unseen and unexposed until then (the text above
            // stands for it).
            TextInput {
                id: field
                anchors.fill: parent
                opacity: activeFocus ? 1 : 0
                text: box.command
                readOnly: true
                selectByMouse: true
                clip: true
                color: "white"
                selectionColor: Theme.accent
                selectedTextColor: "white"
                font: shown.font
                verticalAlignment: TextInput.AlignVCenter
                Accessible.name: box.command
                Accessible.ignored: !activeFocus
            }
        }
        Item {
            implicitWidth: 8
        }
        TintButton {
            objectName: "copy"
            tint: Qt.rgba(1, 1, 1, 0.16)
            text: state.label
            symbol: state.symbol
            Accessible.name: state.accessibleName
            onClicked: state.copy()
        }
    }
}
