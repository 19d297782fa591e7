import QtQuick
import Corvalen

// The toolbar's view of a running scan, once its first progress has arrived.
Item {
    implicitWidth: view.visible ? view.implicitWidth : 0
    implicitHeight: view.implicitHeight

    ScanProgressView {
        id: view
        anchors.verticalCenter: parent.verticalCenter
        visible: App.scanner.progress.active
        progress: App.scanner.progress
        onCancel: App.scanner.stop()
    }
}
