import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// Below the pages: Scan Now (or the running scan with Stop), what was moved to the Trash since the scan,
// the free space with the disk's fill bar, and when the disk was scanned. Nothing without a report.
Item {
    id: footer

    implicitHeight: status.hasReport ? column.implicitHeight + 24 : 0
    clip: true

    SidebarStatus {
        id: status
        model: App
        shown: column.visible && footer.Window.visibility !== Window.Hidden
               && footer.Window.visibility !== Window.Minimized
    }

    ColumnLayout {
        id: column
        visible: status.hasReport
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            implicitHeight: App.scanner.isScanning ? progress.implicitHeight : scanNow.implicitHeight
            SidebarScanProgress {
                id: progress
                objectName: "scanProgress"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: App.scanner.isScanning
            }
            TintButton {
                id: scanNow
                objectName: "scanNow"
                anchors.left: parent.left
                anchors.right: parent.right
                visible: !App.scanner.isScanning
                text: qsTranslate("Corvalen", "Scan Now")
                symbol: "arrow.clockwise"
                large: true
                help: qsTranslate("Corvalen", "Rescan the disk (⌘R)")
                onClicked: App.scanner.scan()
            }
        }

        Rectangle {
            objectName: "trashNote"
            Layout.fillWidth: true
            visible: status.showsTrashNote
            implicitHeight: note.height + 16
            radius: 8
            color: Theme.alpha(Theme.green, 0.1)
            // Positioners, not layouts: a layout whose wrapped texts change height while it sets their
            // width lays itself out again inside its own pass, and gives up on a resize.
            Row {
                id: note
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 8
                Symbol {
                    id: noteSymbol
                    anchors.verticalCenter: parent.verticalCenter
                    name: "trash"
                    color: Theme.green
                    size: Theme.body
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: note.width - noteSymbol.width - note.spacing
                    spacing: 1
                    Text {
                        width: parent.width
                        text: status.trashNote
                        color: Theme.primary
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                        // Says what it counts, which takes more than a narrow sidebar's one line.
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    LinkButton {
                        objectName: "emptyTrash"
                        // Longer in some languages than the sidebar is wide: it wraps inside the box.
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTranslate("Corvalen", "Empty it in Finder to free the space")
                        font.pixelSize: Theme.caption2
                        onClicked: Shell.openTrashFolder()
                    }
                }
            }
        }

        // Read as one line, as it is seen.
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: status.freeText + " " + qsTranslate("Corvalen", "free") + ", " + status.usedPercentText
            Text {
                objectName: "free"
                Layout.alignment: Qt.AlignBaseline
                text: status.freeText
                color: Theme.primary
                font.pixelSize: Theme.title3 + 2
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
            Text {
                Layout.alignment: Qt.AlignBaseline
                text: qsTranslate("Corvalen", "free")
                color: Theme.secondary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "usedPercent"
                Layout.alignment: Qt.AlignBaseline
                text: status.usedPercentText
                color: Theme.secondary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }

        Item {
            objectName: "fillBar"
            Layout.fillWidth: true
            implicitHeight: 6
            Rectangle {
                anchors.fill: parent
                radius: 3
                color: Theme.alpha(Theme.secondary, 0.18)
            }
            Rectangle {
                objectName: "fill"
                height: parent.height
                width: parent.width * status.usedFraction
                radius: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.color(status.fillColors[0]) }
                    GradientStop { position: 1; color: Theme.color(status.fillColors[1]) }
                }
            }
        }

        Text {
            objectName: "scanned"
            Layout.fillWidth: true
            text: status.scannedText
            color: Theme.tertiary
            font.pixelSize: Theme.caption2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
