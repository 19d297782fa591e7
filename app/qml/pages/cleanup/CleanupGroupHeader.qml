import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// A category's header in the list: disclosure, symbol, name, item count, de-nested total and Select all.
// A click on it collapses or expands the group.
Item {
    id: header

    required property var row
    required property CleanupPage page
    property bool first: false

    implicitHeight: line.implicitHeight + (first ? 6 : 16)

    AbstractButton {
        id: disclosure
        objectName: "cleanup.group:" + header.row.key
        anchors.left: parent.left
        anchors.right: selectAll.left
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        height: line.implicitHeight
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: header.row.title + " " + header.row.countText + " " + header.row.sizeText
        Accessible.description: header.row.expanded ? qsTranslate("Corvalen", "Collapse") : qsTranslate("Corvalen", "Expand")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: header.page.toggleCollapsed(header.row.key)
        background: Rectangle {
            radius: 6
            color: disclosure.hovered ? Theme.alpha(Theme.secondary, 0.06) : "transparent"
            FocusRing { control: disclosure; radius: 8 }
        }

        RowLayout {
            id: line
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            spacing: 8
            Symbol {
                name: "chevron.right"
                size: Theme.caption + 1
                color: Theme.tertiary
                rotation: header.row.expanded ? 90 : 0
                Behavior on rotation { NumberAnimation { duration: 150 } }
            }
            Symbol {
                name: header.row.symbol
                size: Theme.headline + 1
                color: Theme.color(header.row.colorName)
            }
            Item {
                id: nameLine
                Layout.fillWidth: true
                implicitWidth: nameText.implicitWidth + 8 + countText.implicitWidth
                implicitHeight: nameText.implicitHeight
                Text {
                    id: nameText
                    width: Math.min(implicitWidth, nameLine.width - countText.implicitWidth - 8)
                    anchors.verticalCenter: parent.verticalCenter
                    text: header.row.title
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    id: countText
                    anchors.left: nameText.right
                    anchors.leftMargin: 8
                    anchors.baseline: nameText.baseline
                    text: header.row.countText
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }
            }
            Text {
                text: header.row.sizeText
                color: Theme.primary
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
                Layout.topMargin: 5
                Layout.bottomMargin: 5
            }
        }
    }

    ThemedButton {
        id: selectAll
        objectName: "cleanup.selectAll:" + header.row.key
        anchors.right: parent.right
        anchors.verticalCenter: disclosure.verticalCenter
        visible: header.row.actionShown
        width: visible ? implicitWidth : 0
        role: "plain"
        text: header.row.actionTitle
        // Each group has one: the name says which.
        Accessible.name: qsTranslate("Corvalen", "%1: %2").arg(text).arg(header.row.title)
        font.pixelSize: Theme.caption
        onClicked: header.page.selectAll(header.row.key)
    }
}
