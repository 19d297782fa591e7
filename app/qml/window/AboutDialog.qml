import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// "About Corvalen": the icon, the name, the version and the credits. Return or Escape closes it.
ThemedDialog {
    id: dialog

    // What a screen reader calls it as it takes the focus; the content shows the name itself.
    title: qsTranslate("Corvalen", "About Corvalen")
    titleShown: false
    bodyWidth: 380
    topPadding: 24

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 8
        AppIconView {
            Layout.alignment: Qt.AlignHCenter
            size: 64
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "Corvalen"
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "version"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Version %1").arg(Format.version)
            color: Theme.secondary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        Text {
            objectName: "credits"
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: Shell.aboutCredits()
            color: Theme.secondary
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
