import QtQuick
import Corvalen

// The promise that nothing is deleted for good: "short" takes the colour and size of where it stands,
// "full" explains it with an optional "Careful by default" link, "onDark" sits on dark backgrounds.
Item {
    id: promise

    property string style: "short"
    property bool hasLearnMore: false
    // For the short style: the colour and size of the surrounding text.
    property color color: Theme.secondary
    property real pixelSize: Theme.caption

    signal learnMore()

    implicitWidth: style === "onDark" ? onDarkPill.implicitWidth : (style === "full" ? fullRow.implicitWidth : shortRow.implicitWidth)
    implicitHeight: style === "onDark" ? onDarkPill.implicitHeight : (style === "full" ? fullRow.implicitHeight : shortRow.implicitHeight)

    Row {
        id: shortRow
        visible: promise.style === "short"
        spacing: 4
        Symbol {
            name: "checkmark.shield"
            color: promise.color
            size: promise.pixelSize
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: qsTranslate("Corvalen", "Never deletes permanently")
            color: promise.color
            font.pixelSize: promise.pixelSize
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Item {
        id: fullRow
        visible: promise.style === "full"
        width: promise.width > 0 ? promise.width : implicitWidth
        implicitWidth: 360
        implicitHeight: Math.max(fullMark.height, fullText.y + fullColumn.height)
        Symbol {
            id: fullMark
            name: "checkmark.shield.fill"
            color: Theme.green
            size: Theme.title3
        }
        Column {
            id: fullColumn
            anchors.left: fullMark.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            spacing: 2
            Text {
                id: fullText
                width: parent.width
                text: qsTranslate("Corvalen", "**Nothing is ever deleted permanently.** Items go to the Trash with Undo — only you can empty it.")
                textFormat: Text.MarkdownText
                color: Theme.primary
                font.pixelSize: Theme.callout
                wrapMode: Text.Wrap
            }
            LinkButton {
                objectName: "learnMore"
                visible: promise.hasLearnMore
                text: qsTranslate("Corvalen", "Careful by default")
                onClicked: promise.learnMore()
            }
        }
    }

    Rectangle {
        id: onDarkPill
        visible: promise.style === "onDark"
        implicitWidth: darkRow.implicitWidth + 28
        implicitHeight: darkRow.implicitHeight + 16
        width: Math.min(implicitWidth, promise.width > 0 ? promise.width : implicitWidth)
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        Row {
            id: darkRow
            anchors.centerIn: parent
            spacing: 6
            Symbol {
                name: "checkmark.shield.fill"
                color: Theme.brandMint
                size: Theme.callout
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: qsTranslate("Corvalen", "**Never deletes permanently.** Everything goes to the Trash with Undo — only you can empty it.")
                textFormat: Text.MarkdownText
                color: Qt.rgba(1, 1, 1, 0.85)
                font.pixelSize: Theme.callout
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
