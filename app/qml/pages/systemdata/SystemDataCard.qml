import QtQuick
import QtQuick.Layouts
import Corvalen

// One part of System Data: its tile in the part's colour, its title with an optional note, its size, what
// it is, and at the bottom what the user can do about it (a command to copy, a button to the Cleanup
// group or the Disk Map, a hint, or the line that the system frees it by itself).
Rectangle {
    id: card

    required property int index
    required property string partId
    required property string title
    required property string detail
    required property string symbol
    required property string sizeText
    required property string note
    required property color tint
    // "command", "cleanup", "map", "hint", "automatic" or "".
    required property string action
    required property string actionText
    required property string actionSymbol

    // Cards side by side share a height; one alone is as tall as what it says.
    property real floorHeight: 190

    signal activated(int row)

    objectName: "part." + partId
    implicitWidth: 340
    implicitHeight: Math.max(floorHeight, column.implicitHeight + 32)
    radius: 14
    color: Theme.card
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            GradientFill {
                objectName: "tile"
                Layout.preferredWidth: 38
                Layout.preferredHeight: 38
                Layout.alignment: Qt.AlignTop
                radius: 10
                tint: card.tint
                Symbol {
                    anchors.centerIn: parent
                    name: card.symbol
                    size: Theme.title3
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: card.title
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                }
                Text {
                    objectName: "note"
                    Layout.fillWidth: true
                    visible: card.note.length > 0
                    text: card.note
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            Text {
                objectName: "size"
                Layout.alignment: Qt.AlignTop
                visible: card.sizeText.length > 0
                text: card.sizeText
                color: Theme.primary
                font.pixelSize: Theme.title3
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
        }

        Text {
            objectName: "detail"
            Layout.fillWidth: true
            text: card.detail
            color: Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Item {
            Layout.fillHeight: true
        }

        CommandBox {
            objectName: "commandBox"
            Layout.fillWidth: true
            visible: card.action === "command"
            command: visible ? card.actionText : ""
            context: card.title
        }
        ThemedButton {
            objectName: "actionButton"
            visible: card.action === "cleanup" || card.action === "map"
            text: card.actionText
            symbol: card.actionSymbol
            // Several cards have one: the name says which, after what the button shows.
            Accessible.name: qsTranslate("Corvalen", "%1: %2").arg(card.actionText).arg(card.title)
            onClicked: card.activated(card.index)
        }
        RowLayout {
            objectName: "actionLine"
            Layout.fillWidth: true
            visible: card.action === "hint" || card.action === "automatic"
            spacing: 6
            Symbol {
                Layout.alignment: Qt.AlignTop
                name: card.actionSymbol
                size: Theme.callout
                color: card.action === "automatic" ? Theme.green : Theme.secondary
            }
            Text {
                objectName: "actionText"
                Layout.fillWidth: true
                text: card.actionText
                color: card.action === "automatic" ? Theme.green : Theme.secondary
                font.pixelSize: Theme.callout
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}
