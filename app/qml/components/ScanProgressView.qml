import QtQuick
import Corvalen

// The toolbar's scan progress: ring, phase text and Stop.
Row {
    id: view

    property var progress: Format.scanProgress("planning", 0, 0, "")

    signal cancel()

    spacing: 10
    leftPadding: 8

    ProgressRing {
        width: 18
        height: 18
        fraction: view.progress.fraction
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "phase"
        text: Format.toolbarText(view.progress.phase, view.progress.fraction)
        color: Theme.primary
        font.pixelSize: Theme.callout
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
    }
    TintButton {
        objectName: "stop"
        text: qsTranslate("Corvalen", "Stop")
        symbol: "stop.fill"
        tint: Theme.red
        help: qsTranslate("Corvalen", "Stop scanning — the previous results stay")
        anchors.verticalCenter: parent.verticalCenter
        onClicked: view.cancel()
    }
}
