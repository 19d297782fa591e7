import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The first scan, full page: a large ring with the percentage, the phase, the folder being read and the
// seconds since the scan began.
Item {
    id: hero

    property var progress: Format.scanProgress("planning", 0, 0, "")
    // When the hero was first shown (ms since 1970); its host sets it once per scan.
    property double started: Date.now()
    property double now: Date.now()
    readonly property int elapsed: Math.max(0, Math.floor((now - started) / 1000))

    signal cancel()

    implicitWidth: column.implicitWidth + 80
    implicitHeight: column.implicitHeight + 80

    Timer {
        interval: 1000
        repeat: true
        running: hero.visible
        onTriggered: hero.now = Date.now()
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        spacing: 22

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 170
            implicitHeight: 170
            ProgressRingPainter {
                objectName: "ring"
                anchors.fill: parent
                lineWidth: 14
                trackColor: Theme.alpha(Theme.secondary, 0.15)
                colors: [Theme.brandMint, Theme.blue, Theme.purple, Theme.brandMint]
                fraction: hero.progress.fraction
            }
            Column {
                anchors.centerIn: parent
                spacing: 2
                Symbol {
                    id: pulseSymbol
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "waveform.path.ecg"
                    color: Theme.accent
                    size: Theme.title
                    StepPulse {
                        target: pulseSymbol
                        running: hero.visible
                    }
                }
                Text {
                    objectName: "percent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Format.percent(hero.progress.fraction) + "%"
                    color: Theme.primary
                    font.pixelSize: 34
                    font.weight: Font.Bold
                    textFormat: Text.PlainText
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "title"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: Format.heroTitle(hero.progress.phase)
                color: Theme.primary
                font.pixelSize: Theme.title2
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
            // Full width and centred: a short path and a long (elided) one both stand under the ring.
            Text {
                objectName: "path"
                Layout.fillWidth: true
                Layout.maximumWidth: 460
                Layout.alignment: Qt.AlignHCenter
                // A blank keeps the line's height while no path is known.
                text: hero.progress.current.length > 0 ? Format.shortPath(hero.progress.current) : " "
                color: Theme.secondary
                font.family: Theme.monoFamily
                font.pixelSize: Theme.callout
                elide: Text.ElideMiddle
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
            }
            Text {
                objectName: "elapsed"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Format.elapsedText(hero.elapsed)
                color: Theme.tertiary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }

        ThemedButton {
            objectName: "stop"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Stop")
            large: true
            leftPadding: 22
            rightPadding: 22
            onClicked: hero.cancel()
        }
    }
}
