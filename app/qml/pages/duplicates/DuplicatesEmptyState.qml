import QtQuick
import QtQuick.Layouts
import Corvalen

// A result without a set to show: what was searched, the scope, "Look again" and the note on a listing
// cut short.
ColumnLayout {
    id: empty

    required property DuplicatesPage page
    readonly property Item scopeBar: scopeRow
    readonly property Item searchButton: lookAgain

    spacing: 18

    ColumnLayout {
        Layout.fillWidth: true
        // The text's cap of 520 would otherwise cap the whole column, and leave it at the leading side.
        Layout.maximumWidth: Infinity
        Layout.topMargin: 24
        spacing: 8
        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "checkmark.seal"
            size: 40
            color: Theme.secondary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "No duplicates")
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "duplicates.emptyText"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            text: empty.page.emptyText
            color: Theme.secondary
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        // Without this the row's own width would cap the column's, and the two would not stand centred.
        Layout.maximumWidth: Infinity
        spacing: 12
        DuplicatesScopeBar {
            id: scopeRow
            Layout.alignment: Qt.AlignHCenter
            enabled: !empty.page.searching
            page: empty.page
        }
        ThemedButton {
            id: lookAgain
            objectName: "duplicates.lookAgain"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Look again")
            onClicked: empty.page.find()
        }
    }

    DuplicatesTruncatedNote {
        Layout.fillWidth: true
        visible: empty.page.truncated
    }
}
