import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The detail area's bar: the page's title, and at its right the Scan button, or the running scan's
// progress with Stop. Empty of controls while no report exists (the first-scan view has its own).
Rectangle {
    id: bar

    property string title
    // The page's heading: a change of page puts the focus on it, so that a screen reader says where the
    // user is (FocusKeeper).
    readonly property alias heading: heading

    implicitHeight: 48
    color: Theme.window

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 14
        spacing: 12

        Text {
            id: heading
            objectName: "title"
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
            // No heading before the first report, where the page has its own.
            Accessible.ignored: text.length === 0
            text: bar.title
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        ScanToolbarProgress {
            objectName: "toolbarProgress"
            visible: App.scanner.hasReport && App.scanner.isScanning
        }
        TintButton {
            objectName: "toolbarScan"
            visible: App.scanner.hasReport && !App.scanner.isScanning
            text: qsTranslate("Corvalen", "Scan")
            symbol: "arrow.clockwise"
            help: qsTranslate("Corvalen", "Rescan the disk (⌘R)")
            focusPolicy: Qt.TabFocus
            onClicked: App.scanner.scan()
        }
    }
}
