import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// A row of the leftovers list: a removed app's group (its tick, name, id and last change, total size and
// the chevron that shows its items) or, while the group is open, one of its items (its kind, path, badges,
// size and Reveal).
Item {
    id: row

    required property int index
    required property string rowKind
    required property string group
    required property string title
    required property string detail
    // The detail as a screen reader reads it: each byte of a name that is not text told apart.
    required property string spokenDetail
    required property string sizeText
    required property bool selected
    required property bool expanded
    required property bool documents
    required property bool nameMatch
    required property string path
    required property string accessibleName
    required property bool last
    required property bool first

    signal toggle()
    signal toggleExpanded()
    signal reveal()

    readonly property bool isGroup: rowKind === "group"

    objectName: isGroup ? "group:" + group : "leftover:" + path
    implicitHeight: (isGroup ? groupLine.implicitHeight : itemLine.implicitHeight) + topPad + bottomPad
        + (isGroup && !first ? 18 : 0)
    readonly property real topPad: isGroup ? 12 : 4
    readonly property real bottomPad: (isGroup && expanded) || (!isGroup && !last) ? 4 : 12

    AppsCardPiece {
        anchors.fill: parent
        anchors.topMargin: row.isGroup && !row.first ? 18 : 0
        roundTop: row.isGroup
        roundBottom: row.last
    }

    RowLayout {
        id: groupLine
        visible: row.isGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: row.bottomPad
        spacing: 10

        TickBox {
            objectName: "groupTick"
            checked: row.selected
            Accessible.name: row.accessibleName
            onClicked: row.toggle()
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 1
            Text {
                Layout.fillWidth: true
                text: row.title
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: row.detail
                Accessible.name: row.spokenDetail
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Text {
            text: row.sizeText
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: Font.Medium
            textFormat: Text.PlainText
        }
        SymbolButton {
            objectName: "expand"
            symbol: "chevron.right"
            help: row.expanded ? qsTranslate("Corvalen", "Hide items") : qsTranslate("Corvalen", "Show items")
            rotation: row.expanded ? 90 : 0
            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            onClicked: row.toggleExpanded()
        }
    }

    RowLayout {
        id: itemLine
        visible: !row.isGroup
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: row.topPad
        anchors.leftMargin: 12 + 28
        anchors.rightMargin: 12
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 1
            Text {
                Layout.fillWidth: true
                text: row.title
                color: Theme.primary
                font.pixelSize: Theme.callout
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: row.detail
                Accessible.name: row.spokenDetail
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        Badge {
            visible: row.documents
            text: qsTranslate("Corvalen", "May hold your documents")
            tint: Theme.orange
        }
        Badge {
            visible: row.nameMatch
            text: qsTranslate("Corvalen", "Matched by name")
            tint: Theme.secondary
        }
        Text {
            text: row.sizeText
            color: Theme.secondary
            font.pixelSize: Theme.callout
            textFormat: Text.PlainText
        }
        SymbolButton {
            objectName: "reveal"
            symbol: "folder"
            help: qsTranslate("Corvalen", "Reveal in Finder")
            onClicked: row.reveal()
        }
    }
}
