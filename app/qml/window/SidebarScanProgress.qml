import QtQuick
import QtQuick.Layouts
import Corvalen

// The running scan in the sidebar: a small ring, "Scanning 42%" and Stop.
RowLayout {
    id: progress

    readonly property double fraction: App.scanner.progress.fraction

    spacing: 8

    ProgressRing {
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        fraction: progress.fraction
        lineWidth: 3
    }
    Text {
        objectName: "percent"
        Layout.fillWidth: true
        text: qsTranslate("Corvalen", "Scanning %1%").arg(Format.percent(progress.fraction))
        color: Theme.primary
        font.pixelSize: Theme.caption
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    TintButton {
        objectName: "stop"
        text: qsTranslate("Corvalen", "Stop")
        tint: Theme.red
        onClicked: App.scanner.stop()
    }
}
