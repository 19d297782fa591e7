import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The interface language: a labelled pop-up of the six choices, each name in its own language. A choice
// that differs from the stored language is stored at once and asks whether to reopen Corvalen now, naming
// the language it reopens in; the rules are LanguageChoice's. The arrows on the closed box open the list
// rather than store the next language unheard. Used by the Settings window and the Profile page.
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
        arrowsOpen: true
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
        message: choice.index === 0 ? qsTranslate("Corvalen", "Corvalen will open in your system's language.")
                                    : qsTranslate("Corvalen", "Corvalen will open in %1.").arg(choice.names[choice.index])
        appIcon: true
        acceptText: qsTranslate("Corvalen", "Reopen Now")
        rejectText: qsTranslate("Corvalen", "Later")
        onAccepted: choice.reopen()
        onRejected: choice.askToReopen = false
        onClosed: choice.askToReopen = false
    }
}
