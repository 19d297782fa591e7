import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The question before a page moves something to the Trash: a title naming it, a message, the red "Move to
// Trash" (resting while another move runs) and Cancel. Escape or a click outside cancels; every way of
// closing ends in `closed`, an accepted move in `accepted` first.
Dialog {
    id: dialog

    property string message
    property string confirmText: qsTranslate("Corvalen", "Move to Trash")

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(460, parent ? parent.width - 80 : 460)
    modal: true
    dim: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 20

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.2)
    }

    header: Label {
        objectName: "title"
        text: dialog.title
        topPadding: 20
        leftPadding: 20
        rightPadding: 20
        font.pixelSize: Theme.headline
        font.weight: Font.Bold
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Label {
        objectName: "message"
        width: dialog.availableWidth
        text: dialog.message
        color: Theme.secondary
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            objectName: "cancel"
            Layout.bottomMargin: 16
            text: qsTranslate("Corvalen", "Cancel")
            onClicked: dialog.reject()
        }
        TintButton {
            objectName: "confirm"
            Layout.bottomMargin: 16
            Layout.rightMargin: 20
            text: dialog.confirmText
            tint: Theme.red
            enabled: !App.trash.isTrashing
            onClicked: dialog.accept()
        }
    }
}
