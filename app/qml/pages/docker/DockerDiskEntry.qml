import QtQuick
import QtQuick.Layouts
import Corvalen

// One virtual-machine disk file: its name with what it takes on disk and how far it may grow, its path,
// then the command that gives space freed inside it back, or the line that its runtime does so by itself.
ColumnLayout {
    id: entry

    required property string name
    required property string path
    required property string onDiskText
    required property string upToText
    // "command", "automatic" or "".
    required property string footer
    required property string command
    // The path as a screen reader reads it: each byte of a name that is not text told apart.
    required property string spokenPath

    objectName: "disk." + path
    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        Text {
            objectName: "name"
            Layout.fillWidth: true
            text: entry.name
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "onDisk"
            text: entry.onDiskText
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "upTo"
            text: entry.upToText
            color: Theme.secondary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
    }
    Text {
        objectName: "path"
        Layout.fillWidth: true
        text: entry.path
        Accessible.name: entry.spokenPath
        color: Theme.secondary
        font.family: Theme.monoFamily
        font.pixelSize: Theme.caption
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
    }
    Text {
        objectName: "shrinkCaption"
        Layout.fillWidth: true
        visible: entry.footer === "command"
        text: qsTranslate("Corvalen", "After pruning, give the freed space back to macOS:")
        color: Theme.primary
        font.pixelSize: Theme.caption
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    CommandBox {
        objectName: "shrinkCommand"
        Layout.fillWidth: true
        visible: entry.footer === "command"
        command: entry.command
        context: entry.name
    }
    Text {
        objectName: "givesSpaceBack"
        Layout.fillWidth: true
        visible: entry.footer === "automatic"
        text: qsTranslate("Corvalen", "Docker Desktop gives freed space back automatically after a prune.")
        color: Theme.secondary
        font.pixelSize: Theme.caption
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
}
