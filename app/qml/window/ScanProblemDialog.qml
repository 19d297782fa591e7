import QtQuick
import QtQuick.Controls
import Corvalen

// "Scan problem": shown while the scan controller holds an error; OK (or any dismissal) clears it, so the
// same message never shows twice.
Dialog {
    id: dialog

    readonly property bool wanted: App.scanner.hasScanError

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 80 : 420)
    modal: true
    title: qsTranslate("Corvalen", "Scan problem")
    standardButtons: Dialog.Ok
    closePolicy: Popup.CloseOnEscape
    visible: wanted
    onClosed: if (App.scanner.hasScanError) App.scanner.clearScanError()

    Label {
        objectName: "message"
        width: parent.width
        text: App.scanner.scanError
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
