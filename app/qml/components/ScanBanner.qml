import QtQuick
import QtQuick.Layouts
import Corvalen

// A rescan over existing results: a bar across the top of the detail area with the percentage, the folder
// being read, Stop Scan and a thin progress strip.
Rectangle {
    id: banner

    property var progress: Format.scanProgress("planning", 0, 0, "")

    signal cancel()

    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 20 + 3
    color: Theme.barMaterial

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 10
        spacing: 12

        Symbol {
            id: pulseSymbol
            name: "waveform.path.ecg"
            color: Theme.accent
            size: Theme.title3
            // Breathes only while the banner is shown: a running pulse draws frames even when hidden.
            StepPulse {
                target: pulseSymbol
                running: banner.visible
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: Format.bannerTitle(banner.progress.fraction)
                color: Theme.primary
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                objectName: "path"
                Layout.fillWidth: true
                text: banner.progress.current.length > 0 ? Format.shortPath(banner.progress.current)
                                                          : qsTranslate("Corvalen", "Preparing…")
                color: Theme.secondary
                font.family: Theme.monoFamily
                font.pixelSize: Theme.caption
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Text {
            text: qsTranslate("Corvalen", "Results update when it finishes")
            color: Theme.secondary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        TintButton {
            objectName: "stop"
            text: qsTranslate("Corvalen", "Stop Scan")
            symbol: "stop.fill"
            tint: Theme.red
            large: true
            onClicked: banner.cancel()
        }
    }

    Rectangle {
        objectName: "strip"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        height: 3
        width: banner.width * Format.stripShare(banner.progress.fraction)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.teal }
            GradientStop { position: 0.5; color: Theme.blue }
            GradientStop { position: 1; color: Theme.purple }
        }
    }
}
