import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The confirmation before a move to the Trash: open exactly while its `confirmation` (C++ TrashConfirmation)
// is up, with its title, Cancel and the red Move to Trash, which stays disabled while another move runs (the
// confirmation waits for it). Move to Trash confirms; Cancel and Escape cancel. Under the title: what will
// move (the confirmation's listing, when its owner names it), `message`, then `note` in the smaller size;
// each only when it has text.
//   TrashConfirmDialog { confirmation: page.confirmation; message: qsTranslate("Corvalen", "…") }
ThemedDialog {
    id: dialog

    property TrashConfirmation confirmation
    property string message
    property string note
    // The note as a screen reader reads it, when it names files (spokenName).
    property string spokenNote: note

    acceptText: qsTranslate("Corvalen", "Move to Trash")
    rejectText: qsTranslate("Corvalen", "Cancel")
    destructive: true
    acceptEnabled: confirmation !== null && confirmation.canMove
    onAccepted: if (confirmation) confirmation.confirm()
    onRejected: if (confirmation) confirmation.cancel()

    // The last title stays while the dialog fades out.
    Binding on title {
        when: dialog.confirmation !== null && dialog.confirmation.confirming
        value: dialog.confirmation ? dialog.confirmation.title : ""
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: dialog.confirmation
        function onConfirmingChanged() {
            if (dialog.confirmation.confirming)
                dialog.open()
            else
                dialog.close()
        }
    }

    contentItem: ColumnLayout {
        spacing: 8
        Text {
            objectName: "listing"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.confirmation ? dialog.confirmation.listing : ""
            Accessible.name: dialog.confirmation ? dialog.confirmation.spokenListing : ""
            color: Theme.primary
            font.pixelSize: Theme.body
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
        }
        Text {
            objectName: "message"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.message
            color: Theme.secondary
            font.pixelSize: Theme.body
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
        }
        Text {
            objectName: "note"
            Layout.fillWidth: true
            visible: text.length > 0
            text: dialog.note
            Accessible.name: dialog.spokenNote
            color: Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
        }
    }
}
