import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One shell command of an article on a dark strip, at most two lines, cut in the middle when longer, with
// Copy (the whole command goes to the clipboard; nothing is run), and its caption under it.
Column {
    id: row

    required property HelpPage page
    property string command
    property string caption

    spacing: 4

    CommandBoxState {
        id: state
        model: App
        command: row.command
    }

    Rectangle {
        objectName: "commandStrip"
        width: row.width
        implicitHeight: strip.implicitHeight + 18
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.82)

        FontMetrics {
            id: mono
            font: shown.font
        }

        RowLayout {
            id: strip
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 9
            anchors.bottomMargin: 9
            spacing: 10

            Text {
                id: shown
                objectName: "command"
                Layout.fillWidth: true
                // Monospaced, so the room of two lines is a count of characters.
                text: row.page.shortCommand(row.command,
                                            2 * Math.max(8, Math.floor(width / Math.max(1, mono.advanceWidth("0")))))
                color: "white"
                font.family: Theme.monoFamily
                font.pixelSize: Theme.callout
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: row.command
            }
            Item {
                implicitWidth: 8
            }
            TintButton {
                objectName: "copy"
                tint: Qt.rgba(1, 1, 1, 0.16)
                text: state.label
                symbol: state.symbol
                help: qsTranslate("Corvalen", "Copy to paste into Terminal")
                Accessible.name: text
                onClicked: state.copy()
            }
        }
    }

    HelpRichText {
        objectName: "caption"
        width: row.width - leftPadding
        leftPadding: 4
        page: row.page
        html: row.page.captionText(row.caption, "" + Theme.accent)
        spoken: row.page.plainText(row.caption)
        color: Theme.secondary
        font.pixelSize: Theme.caption
        visible: row.caption.length > 0
    }
}
