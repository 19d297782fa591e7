import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The preview of the file App.quickLookURL names: an image, the beginning of a text, or the file's name,
// kind and size. Closing it sets the address back to none.
ThemedDialog {
    id: dialog

    readonly property url target: App.quickLookURL
    readonly property bool wanted: target.toString().length > 0 // qmllint disable type

    bodyWidth: 716
    height: parent ? Math.min(560, parent.height - 80) : 560
    title: preview.name
    acceptText: qsTranslate("Corvalen", "Close")
    visible: wanted
    onClosed: if (App.quickLookURL.toString().length > 0) App.quickLookURL = "" // qmllint disable type

    FilePreview {
        id: preview
        url: dialog.target
    }

    // Space closes the preview again, as it opened it from a list.
    Shortcut {
        sequence: "Space"
        enabled: dialog.visible
        onActivated: dialog.reject()
    }

    Item {
        anchors.fill: parent

        BusyIndicator {
            anchors.centerIn: parent
            running: preview.loading
            visible: running
        }
        Image {
            objectName: "image"
            anchors.fill: parent
            visible: preview.kind === "image"
            source: visible ? dialog.target : ""
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 1600
            sourceSize.height: 1600
        }
        ScrollView {
            anchors.fill: parent
            visible: preview.kind === "text"
            // Only a frame that scrolls the text.
            Accessible.ignored: true
            TextArea {
                objectName: "text"
                readOnly: true
                text: parent.visible ? preview.text : ""
                font.family: Theme.monoFamily
                font.pixelSize: Theme.callout
                wrapMode: TextEdit.NoWrap
                textFormat: TextEdit.PlainText
                selectByMouse: true
            }
        }
        ColumnLayout {
            objectName: "facts"
            anchors.centerIn: parent
            width: parent.width - 40
            visible: preview.kind === "other" || preview.kind === "folder" || preview.kind === "missing"
            spacing: 6
            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: preview.kind === "folder" ? "folder" : "doc"
                size: 56
                color: Theme.secondary
            }
            Text {
                Layout.fillWidth: true
                text: preview.name
                color: Theme.primary
                font.pixelSize: Theme.title3
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: preview.kind === "missing" ? qsTranslate("Corvalen", "This item no longer exists.")
                    : [preview.kindName, preview.sizeText].filter(t => t.length > 0).join(" · ") // qmllint disable type
                color: Theme.secondary
                font.pixelSize: Theme.callout
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}
