import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One copy of a set: the toggle that keeps it, its path and age (why no move can take it, where there is a
// reason; where its other name is, for one file under two names), the Keep, hard link and clone badges,
// preview and show in the file manager.
RowLayout {
    id: row

    required property DuplicatesPage page
    required property string hash
    // Its place in the set, and what the set's copies show of the one there.
    required property int index
    required property var copy

    objectName: "duplicates.copy:" + copy.path
    spacing: 10

    SymbolButton {
        objectName: "keep"
        symbol: row.copy.kept ? "checkmark.circle.fill" : "circle"
        tint: row.copy.kept ? Theme.green : Theme.secondary
        help: qsTranslate("Corvalen", "Keep this copy")
        Accessible.description: row.copy.spokenPath
        // A toggle button: the page holds the kept copy, `checked` keeps showing it after a click. The page
        // hears of the choice before the box follows it again, so the box chosen goes from unchecked to
        // checked once (a screen reader hears the new state, not a tick going back and forth).
        checkable: true
        checked: row.copy.kept
        onToggled: {
            if (checked) row.page.keepCopy(row.hash, row.copy.key)
            checked = Qt.binding(() => row.copy.kept)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 1
        Text {
            objectName: "path"
            Layout.fillWidth: true
            text: row.copy.shortPath
            // Read with each byte that is not text told apart.
            Accessible.name: row.copy.spokenPath
            color: Theme.primary
            font.pixelSize: Theme.body
            maximumLineCount: 1
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
        Text {
            objectName: "modified"
            Layout.fillWidth: true
            text: row.copy.modified
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        // Why no move can take this copy: it stays with the kept one, and frees nothing.
        Text {
            objectName: "unmovable"
            Layout.fillWidth: true
            visible: text !== ""
            text: row.copy.unmovable
            color: Theme.secondary
            font.pixelSize: Theme.caption
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        // Where the other name of one file under two names is: moving this name alone frees nothing.
        Text {
            objectName: "otherName"
            Layout.fillWidth: true
            visible: text !== ""
            text: row.copy.otherName
            color: Theme.secondary
            font.pixelSize: Theme.caption
            maximumLineCount: 1
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
        }
    }

    Badge {
        objectName: "keepBadge"
        visible: row.copy.kept
        text: qsTranslate("Corvalen", "Keep")
        tint: Theme.green
    }
    Badge {
        objectName: "linkBadge"
        visible: row.copy.linked
        text: qsTranslate("Corvalen", "Same file, two names")
        tint: Theme.secondary
        ToolTip.visible: linkHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTranslate("Corvalen", "A hard link: this name and another one elsewhere are one file, so moving this name to the Trash frees nothing.")
        HoverHandler { id: linkHover }
    }
    Badge {
        objectName: "cloneBadge"
        visible: row.copy.clone
        text: qsTranslate("Corvalen", "Clone — frees ~0")
        tint: Theme.secondary
    }
    SymbolButton {
        objectName: "quickLook"
        symbol: "eye"
        tint: Theme.secondary
        help: qsTranslate("Corvalen", "Quick Look")
        Accessible.description: row.copy.spokenPath
        onClicked: row.page.preview(row.copy.key)
    }
    SymbolButton {
        objectName: "reveal"
        symbol: "folder"
        tint: Theme.secondary
        help: qsTranslate("Corvalen", "Reveal in Finder")
        Accessible.description: row.copy.spokenPath
        onClicked: row.page.reveal(row.copy.key)
    }
}
