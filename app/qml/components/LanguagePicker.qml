import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The interface language: a labelled pop-up of the six choices, each name in its own language. A choice
// that differs from the stored language is stored at once and asks whether to reopen Corvalen now; the
// rules are LanguageChoice's. Used by the Settings window and the Profile page.
RowLayout {
    id: picker

    property alias choice: choice
    readonly property bool alertOpen: reopenAlert.visible

    spacing: 12

    LanguageChoice {
        id: choice
    }

    Text {
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "Language")
        color: Theme.primary
        font.pixelSize: Theme.body
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }
    ThemedComboBox {
        objectName: "languagePicker"
        Layout.preferredWidth: 200
        model: choice.names
        currentIndex: choice.index
        Accessible.name: qsTranslate("Corvalen", "Language")
        onActivated: (index) => choice.choose(index)
    }

    Connections {
        target: choice
        function onAskToReopenChanged() {
            if (choice.askToReopen) reopenAlert.open()
            else reopenAlert.close()
        }
    }
    AlertDialog {
        id: reopenAlert
        objectName: "reopenAlert"
        title: qsTranslate("Corvalen", "The new language applies when Corvalen reopens.")
        appIcon: true
        acceptText: qsTranslate("Corvalen", "Reopen Now")
        rejectText: qsTranslate("Corvalen", "Later")
        onAccepted: choice.reopen()
        onRejected: choice.askToReopen = false
        onClosed: choice.askToReopen = false
    }
}
