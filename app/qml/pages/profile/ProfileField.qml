import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One row of "Personal details": the label at the leading side and the field filling the rest. `text` is
// bound straight to a field of the profile store and every keystroke goes to `edited`; the store cleans
// what it is given and announces it again, so the field takes the cleaned text back at once (even when the
// stored value did not change, as with a letter past the limit).
RowLayout {
    id: row

    property string label
    property alias text: field.text
    property string prompt
    property alias field: field

    signal edited(string text)

    Layout.fillWidth: true
    spacing: 12

    Text {
        Layout.preferredWidth: 110
        text: row.label
        color: Theme.primary
        font.pixelSize: Theme.body
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
    TextField {
        id: field
        objectName: row.objectName + ".field"
        Layout.fillWidth: true
        placeholderText: row.prompt
        placeholderTextColor: Theme.tertiary
        color: Theme.primary
        selectionColor: Theme.alpha(Theme.accent, 0.35)
        selectedTextColor: Theme.primary
        font.pixelSize: Theme.body
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        selectByMouse: true
        Accessible.name: row.label
        onTextEdited: row.edited(text)
        // A long value set from elsewhere (or there when the page opens) shows its beginning, not its end.
        onTextChanged: if (!activeFocus) cursorPosition = 0
        Component.onCompleted: cursorPosition = 0

        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 28
            radius: 7
            color: Theme.dark ? Theme.alpha(Theme.secondary, 0.16) : Theme.card
            border.width: 1
            border.color: field.activeFocus ? Theme.alpha(Theme.accent, 0.85)
                                            : Theme.alpha(Theme.separator, Theme.dark ? 0.9 : 1)
        }
    }
}
