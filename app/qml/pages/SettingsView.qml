import QtQuick
import Corvalen

// The Settings window's form; a placeholder until the form itself is built.
PlaceholderPage {
    objectName: "settingsForm"
    title: qsTranslate("Corvalen", "Settings")
    symbol: "gearshape"
    implicitWidth: 560
    implicitHeight: 360
}
