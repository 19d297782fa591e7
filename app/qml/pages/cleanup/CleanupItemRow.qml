import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One suggestion: the tick, the title with its badges, the short path, the date, the size, the chevron and
// the actions menu's button; a click opens the details (explanation, project folder, the command with Copy).
Item {
    id: item

    required property var row
    required property CleanupPage page

    implicitHeight: content.implicitHeight + 8

    // The "More" button asks the page for its one actions menu.
    signal menuRequested(Item anchor)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: item.row.expanded ? Theme.alpha(Theme.secondary, 0.08)
             : hover.hovered ? Theme.alpha(Theme.secondary, 0.05) : "transparent"
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    HoverHandler { id: hover }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.topMargin: 4
        spacing: 8

        Item {
            Layout.fillWidth: true
            implicitHeight: mainLine.implicitHeight

            // The whole line opens and closes the details; its buttons take their own clicks.
            MouseArea {
                anchors.fill: parent
                onClicked: item.page.toggleExpanded(item.row.key)
            }

            RowLayout {
                id: mainLine
                anchors.fill: parent
                spacing: 12

                TickBox {
                    objectName: "cleanup.check:" + item.row.key
                    visible: item.row.checkable
                    checked: item.row.checked
                    Accessible.name: item.row.accessibleName
                    onClicked: item.page.toggle(item.row.key)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 80
                    spacing: 2
                    Item {
                        id: titleLine
                        Layout.fillWidth: true
                        implicitWidth: titleText.implicitWidth + 6 + badges.implicitWidth
                        implicitHeight: Math.max(titleText.implicitHeight, badges.implicitHeight)
                        Text {
                            id: titleText
                            // The badges keep their room; the title gives way.
                            width: Math.min(implicitWidth, titleLine.width - badges.width - 6)
                            anchors.verticalCenter: parent.verticalCenter
                            text: item.row.title
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Row {
                            id: badges
                            anchors.left: titleText.right
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            Repeater {
                                model: item.row.badges
                                CleanupBadge {
                                    required property var modelData
                                    kind: modelData.kind
                                    text: modelData.text
                                    tint: modelData.color === "accent" ? Theme.accent : Theme.color(modelData.color)
                                }
                            }
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: item.row.subtitle
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    visible: item.row.dateText.length > 0
                    text: item.row.dateText
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.minimumWidth: 80
                    horizontalAlignment: Text.AlignRight
                    text: item.row.sizeText
                    color: Theme.primary
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                AbstractButton {
                    id: chevron
                    objectName: "cleanup.details:" + item.row.key
                    focusPolicy: Qt.StrongFocus
                    implicitWidth: 18
                    implicitHeight: 18
                    Accessible.role: Accessible.Button
                    Accessible.name: item.row.expanded ? qsTranslate("Corvalen", "Hide details") : qsTranslate("Corvalen", "Show details")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: item.page.toggleExpanded(item.row.key)
                    contentItem: Symbol {
                        name: "chevron.right"
                        size: Theme.caption
                        font.bold: true
                        color: Theme.tertiary
                        rotation: item.row.expanded ? 90 : 0
                        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                    }
                    background: FocusRing { control: chevron; radius: 5 }
                }
                SymbolButton {
                    id: more
                    objectName: "cleanup.more:" + item.row.key
                    symbol: "ellipsis.circle"
                    tint: Theme.secondary
                    help: qsTranslate("Corvalen", "More")
                    focusPolicy: Qt.StrongFocus
                    onClicked: item.menuRequested(more)
                }
            }
        }

        // Made while the row is open.
        Loader {
            visible: item.row.expanded
            active: visible
            Layout.fillWidth: true
            Layout.leftMargin: 34
            Layout.bottomMargin: 6
            sourceComponent: ColumnLayout {
                objectName: "cleanup.details"
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: item.row.detail
                    color: Theme.primary
                    font.pixelSize: Theme.callout
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    visible: item.row.projectText.length > 0
                    text: item.row.projectText
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
                CleanupCommandBox {
                    objectName: "cleanup.command"
                    Layout.fillWidth: true
                    visible: item.row.command.length > 0
                    command: item.row.command
                }
            }
        }
    }
}
