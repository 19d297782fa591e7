import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One copy of a set: the toggle that keeps it, its path and age (and where its other name is, for one file
// under two names), the Keep, hard link and clone badges, preview and show in the file manager.
RowLayout {
    id: row

    required property DuplicatesPage page
    required property string hash
    required property var modelData

    objectName: "duplicates.copy:" + modelData.path
    spacing: 10

    SymbolButton {
        objectName: "keep"
        symbol: row.modelData.kept ? "checkmark.circle.fill" : "circle"
        tint: row.modelData.kept ? Theme.green : Theme.secondary
        help: qsTranslate("Corvalen", "Keep this copy")
        Accessible.description: row.modelData.spokenPath
        // A toggle button: the page holds the kept copy, `checked` keeps showing it after a click.
        checkable: true
        checked: row.modelData.kept
        onToggled: checked = Qt.binding(() => row.modelData.kept)
        onClicked: row.page.keepCopy(row.hash, row.modelData.key)
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 1
        Text {
            objectName: "path"
            Layout.fillWidth: true
            text: row.modelData.shortPath
            // Read with each byte that is not text told apart.
            Accessible.name: row.modelData.spokenPath
            color: Theme.primary
            font.pixelSize: Theme.body
            maximumLineCount: 1
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
        Text {
            objectName: "modified"
            Layout.fillWidth: true
            text: row.modelData.modified
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        // Where the other name of one file under two names is: moving this name alone frees nothing.
        Text {
            objectName: "otherName"
            Layout.fillWidth: true
            visible: text !== ""
            text: row.modelData.otherName
            color: Theme.secondary
            font.pixelSize: Theme.caption
            maximumLineCount: 1
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
    }

    Badge {
        objectName: "keepBadge"
        visible: row.modelData.kept
        text: qsTranslate("Corvalen", "Keep")
        tint: Theme.green
    }
    Badge {
        objectName: "linkBadge"
        visible: row.modelData.linked
        text: qsTranslate("Corvalen", "Same file, two names")
        tint: Theme.secondary
        ToolTip.visible: linkHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("Corvalen", "A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.")
        HoverHandler { id: linkHover }
    }
    Badge {
        objectName: "cloneBadge"
        visible: row.modelData.clone
        text: qsTranslate("Corvalen", "Clone — frees ~0")
        tint: Theme.secondary
    }
    SymbolButton {
        objectName: "quickLook"
        symbol: "eye"
        tint: Theme.secondary
        help: qsTranslate("Corvalen", "Quick Look")
        Accessible.description: row.modelData.spokenPath
        onClicked: row.page.preview(row.modelData.key)
    }
    SymbolButton {
        objectName: "reveal"
        symbol: "folder"
        tint: Theme.secondary
        help: qsTranslate("Corvalen", "Reveal in Finder")
        Accessible.description: row.modelData.spokenPath
        onClicked: row.page.reveal(row.modelData.key)
    }
}
