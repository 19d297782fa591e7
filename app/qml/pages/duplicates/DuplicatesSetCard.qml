import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One set of identical files: its name, how many copies of what size, whether it is still to be checked
// byte for byte, what removing the extras frees and "Remove extras"; then a row per copy.
Rectangle {
    id: card

    required property DuplicatesPage page
    required property string hash
    required property string title
    // The title as a screen reader reads it: each byte of the name that is not text told apart.
    required property string spokenTitle
    // The copy that stays, as "Remove extras" is told with it: "keeps ~/Downloads/album.flac".
    required property string keeperText
    required property string countText
    required property bool verified
    required property string freeText
    required property var copies

    objectName: "duplicates.set:" + title
    implicitHeight: column.implicitHeight + 28
    radius: 12
    color: Theme.dark ? Theme.alpha(Theme.secondary, 0.10) : Theme.alpha(Theme.secondary, 0.06)
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        GridLayout {
            id: header
            Layout.fillWidth: true
            columnSpacing: 8
            rowSpacing: 6
            // The room the title keeps beside its figures, the button and (while it stands beside it) the
            // badge. Where the badge would leave a long title too little room to be read (the smallest
            // window), the badge goes on a line of its own below.
            readonly property real besideTitle: column.width - countLabel.implicitWidth - free.implicitWidth - removeButton.implicitWidth - 60
            readonly property bool badgeBeside: besideTitle - checkBadge.implicitWidth >= Math.min(titleText.implicitWidth, 240)
            Text {
                id: titleText
                objectName: "title"
                Layout.row: 0
                Layout.column: 0
                Layout.maximumWidth: Math.max(80, header.besideTitle - (header.badgeBeside && checkBadge.visible ? checkBadge.implicitWidth : 0))
                text: card.title
                Accessible.name: card.spokenTitle
                color: Theme.primary
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
            Text {
                id: countLabel
                objectName: "count"
                Layout.row: 0
                Layout.column: 1
                text: card.countText
                color: Theme.secondary
                font.pixelSize: Theme.body
                textFormat: Text.PlainText
            }
            Badge {
                id: checkBadge
                objectName: "byteCheck"
                Layout.row: header.badgeBeside ? 0 : 1
                Layout.column: header.badgeBeside ? 2 : 0
                Layout.columnSpan: header.badgeBeside ? 1 : 3
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                visible: !card.verified
                text: qsTranslate("Corvalen", "Byte-checked before removal")
                tint: Theme.teal
                ToolTip.visible: badgeHover.hovered
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("Corvalen", "Matched by size and 50 samples; compared in full right before a copy moves")
                HoverHandler { id: badgeHover }
            }
            Item {
                Layout.row: 0
                Layout.column: 3
                Layout.fillWidth: true
            }
            Text {
                id: free
                objectName: "free"
                Layout.row: 0
                Layout.column: 4
                text: card.freeText
                color: Theme.teal
                font.pixelSize: Theme.callout
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            ThemedButton {
                id: removeButton
                objectName: "removeExtras"
                Layout.row: 0
                Layout.column: 5
                text: qsTranslate("Corvalen", "Remove extras")
                changesFiles: true
                // Told with the copy that stays, never with one that may go.
                Accessible.description: card.keeperText
                // Not greyed while the confirmation is prepared (the page ignores a second press
                // meanwhile): a control greyed loses the focus, which the dialog gives back as it closes.
                enabled: card.page.confirmation.canMove
                onClicked: card.page.removeExtras(card.hash)
            }
        }

        Column {
            id: copyRows
            Layout.fillWidth: true
            spacing: 8
            // A row per place: a new keeper changes what the copies show, not which they are, so the rows
            // (and the focus on one of them) stay rather than being made anew.
            Repeater {
                model: card.copies.length
                delegate: DuplicatesCopyRow {
                    width: copyRows.width
                    page: card.page
                    hash: card.hash
                    copy: card.copies[index] ?? ({})
                }
            }
        }
    }
}
