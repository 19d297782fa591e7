import QtQuick
import Corvalen

// The tray extra's panel; a placeholder until the panel itself is built.
PlaceholderPage {
    objectName: "menuBarView"
    title: "Corvalen"
    symbol: "internaldrive"
    implicitWidth: 340
    implicitHeight: 220
}
