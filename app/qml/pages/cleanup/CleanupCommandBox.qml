import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// An expanded row's command (Corvalen never runs it): all of it, wrapped and selectable for copying a
// part, on the window's background, and Copy, which puts the whole command on the clipboard and says
// nothing more.
Rectangle {
    id: box

    property string command

    implicitHeight: row.implicitHeight + 16
    radius: 6
    color: Theme.window
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        spacing: 10

        TextEdit {
            objectName: "command"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: box.command
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.primary
            selectionColor: Theme.accent
            selectedTextColor: "white"
            font.family: Theme.monoFamily
            font.pixelSize: Theme.callout
            textFormat: TextEdit.PlainText
            Accessible.role: Accessible.EditableText
            Accessible.name: box.command
            Accessible.readOnly: true
        }
        ThemedButton {
            objectName: "copy"
            Layout.alignment: Qt.AlignVCenter
            text: qsTranslate("Corvalen", "Copy")
            onClicked: App.copy(box.command)
        }
    }
}
