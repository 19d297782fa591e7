import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// A search under way: what it is doing, Stop, and a bar (without an end while a folder is being listed).
Rectangle {
    id: box

    required property DuplicatesPage page
    readonly property Item searchButton: stopButton

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.alpha(Theme.teal, 0.08)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "duplicates.progressText"
                Layout.fillWidth: true
                text: box.page.progressText
                color: Theme.primary
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            ThemedButton {
                id: stopButton
                objectName: "duplicates.stop"
                role: "destructive"
                // Red as a stop, but it moves nothing: it may take the focus as the search starts.
                changesFiles: false
                text: qsTranslate("Corvalen", "Stop")
                onClicked: box.page.stop()
            }
        }

        Rectangle {
            id: track
            objectName: "duplicates.bar"
            Layout.fillWidth: true
            implicitHeight: 6
            radius: 3
            clip: true
            color: Theme.alpha(Theme.teal, 0.18)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: box.page.progressText
            Rectangle {
                visible: !box.page.progressIndeterminate
                width: track.width * box.page.progressFraction
                height: parent.height
                radius: parent.radius
                color: Theme.teal
            }
            Rectangle {
                id: runner
                visible: box.page.progressIndeterminate
                width: track.width * 0.3
                height: parent.height
                radius: parent.radius
                color: Theme.teal
                NumberAnimation on x {
                    running: box.visible && runner.visible
                    from: -runner.width
                    to: track.width
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
        }
    }
}
