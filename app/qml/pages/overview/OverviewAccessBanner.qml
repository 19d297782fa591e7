import QtQuick
import QtQuick.Layouts
import Corvalen

// The strip under the header when the report was made without Full Disk Access: why it matters while the
// permission is missing, and the offer to scan again once it is granted.
Rectangle {
    id: banner

    property bool granted: false
    readonly property color tint: granted ? Theme.green : Theme.orange

    implicitHeight: row.implicitHeight + 28
    radius: 12
    color: Theme.alpha(tint, 0.1)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12

        Symbol {
            name: banner.granted ? "checkmark.shield.fill" : "lock.shield"
            color: banner.tint
            size: Theme.title2
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "bannerTitle"
                Layout.fillWidth: true
                text: banner.granted ? qsTranslate("Corvalen", "Full Disk Access is on")
                                     : qsTranslate("Corvalen", "Give Corvalen Full Disk Access for a complete map")
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: banner.granted
                      ? qsTranslate("Corvalen", "This scan was made before you granted it. Scan again to measure Mail, Safari and other protected folders.")
                      : qsTranslate("Corvalen", "Without it, protected folders (Mail, Safari, other apps' containers) can't be measured. Grant it, then rescan.")
                color: Theme.secondary
                font.pixelSize: Theme.callout
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
        LinkButton {
            objectName: "bannerLearnMore"
            visible: !banner.granted
            text: qsTranslate("Corvalen", "Learn more")
            onClicked: App.openHelp("first-scan")
        }
        ThemedButton {
            objectName: "bannerOpenSettings"
            // There is no settings pane to open on this platform.
            visible: !banner.granted && App.canPerform("fullDiskAccess")
            text: qsTranslate("Corvalen", "Open Settings")
            onClicked: App.perform("fullDiskAccess")
        }
        ThemedButton {
            objectName: "bannerScanAgain"
            visible: banner.granted
            role: "primary"
            tint: Theme.green
            symbol: "arrow.clockwise"
            text: qsTranslate("Corvalen", "Scan Again")
            enabled: !App.scanner.isScanning
            onClicked: App.scanner.scan()
        }
    }
}
