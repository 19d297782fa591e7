import QtQuick
import QtQuick.Controls
import Corvalen

// "Scan problem": shown while the scan controller holds an error; OK, Return, Escape (any dismissal)
// clears it, so the same message never shows twice.
AlertDialog {
    readonly property bool wanted: App.scanner.hasScanError

    title: qsTranslate("Corvalen", "Scan problem")
    message: App.scanner.scanError
    visible: wanted
    onClosed: if (App.scanner.hasScanError) App.scanner.clearScanError()
}
