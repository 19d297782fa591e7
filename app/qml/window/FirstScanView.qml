import QtQuick
import Corvalen

// The detail area before the first report: the welcome, or the first scan's progress once it runs.
Item {
    id: first

    objectName: "firstScan"
    readonly property bool scanning: App.scanner.progress.active

    EmptyStateView {
        objectName: "welcome"
        anchors.fill: parent
        visible: !first.scanning
        onScan: App.scanner.scan()
        onHowItWorks: App.openHelp("welcome")
    }
    Loader {
        anchors.fill: parent
        active: first.scanning
        sourceComponent: ScanningHero {
            objectName: "hero"
            progress: App.scanner.progress
            onCancel: App.scanner.stop()
        }
    }
}
