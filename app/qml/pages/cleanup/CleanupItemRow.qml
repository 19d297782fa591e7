import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One suggestion: the tick, the title with its badges, the short path, the date, the size, the chevron and
// the actions menu's button; a click opens the details (explanation, project folder, the command with Copy).
Item {
    id: entry

    required property var row
    required property CleanupPage page

    implicitHeight: content.implicitHeight + 8

    // The "More" button asks the page for its one actions menu.
    signal menuRequested(Item anchor)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: entry.row.expanded ? Theme.alpha(Theme.secondary, 0.08)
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
                onClicked: entry.page.toggleExpanded(entry.row.key)
            }

            RowLayout {
                id: mainLine
                anchors.fill: parent
                spacing: 12

                TickBox {
                    objectName: "cleanup.check:" + entry.row.key
                    visible: entry.row.checkable
                    checked: entry.row.checked
                    Accessible.name: entry.row.accessibleName
                    onClicked: entry.page.toggle(entry.row.key)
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
                            text: entry.row.title
                            // Read with each byte of a name that is not text told apart.
                            Accessible.name: entry.row.spokenTitle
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
                                model: entry.row.badges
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
                        text: entry.row.subtitle
                        Accessible.name: entry.row.spokenSubtitle
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    visible: entry.row.dateText.length > 0
                    text: entry.row.dateText
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.minimumWidth: 80
                    // "Shared with …" in place of a size gives way before the title does.
                    Layout.maximumWidth: 200
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignRight
                    text: entry.row.sizeText
                    color: Theme.primary
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                AbstractButton {
                    id: chevron
                    objectName: "cleanup.details:" + entry.row.key
                    focusPolicy: Qt.StrongFocus
                    implicitWidth: 18
                    implicitHeight: 18
                    Accessible.role: Accessible.Button
                    // Each row has one: the name says whose.
                    Accessible.name: qsTranslate("Corvalen", "%1: %2")
                                     .arg(entry.row.expanded ? qsTranslate("Corvalen", "Hide details")
                                                             : qsTranslate("Corvalen", "Show details"))
                                     .arg(entry.row.spokenTitle)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: entry.page.toggleExpanded(entry.row.key)
                    contentItem: Symbol {
                        name: "chevron.right"
                        size: Theme.caption
                        font.bold: true
                        color: Theme.tertiary
                        rotation: entry.row.expanded ? 90 : 0
                        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                    }
                    background: FocusRing { control: chevron; radius: 5 }
                }
                SymbolButton {
                    id: more
                    objectName: "cleanup.more:" + entry.row.key
                    symbol: "ellipsis.circle"
                    tint: Theme.secondary
                    help: qsTranslate("Corvalen", "More")
                    Accessible.name: qsTranslate("Corvalen", "%1: %2").arg(help).arg(entry.row.spokenTitle)
                    focusPolicy: Qt.StrongFocus
                    onClicked: entry.menuRequested(more)
                }
            }
        }

        // Made while the row is open.
        Loader {
            visible: entry.row.expanded
            active: visible
            Layout.fillWidth: true
            Layout.leftMargin: 34
            Layout.bottomMargin: 6
            sourceComponent: ColumnLayout {
                objectName: "cleanup.details"
                spacing: 8
                Text {
                    objectName: "cleanup.detail"
                    Layout.fillWidth: true
                    text: entry.row.detailHtml
                    color: Theme.primary
                    font.pixelSize: Theme.callout
                    wrapMode: Text.Wrap
                    // Engine texts only, every tag of them escaped: the code spans are the only markup.
                    textFormat: Text.RichText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: entry.row.detail
                }
                Text {
                    Layout.fillWidth: true
                    visible: entry.row.projectText.length > 0
                    text: entry.row.projectText
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
                CleanupCommandBox {
                    objectName: "cleanup.command"
                    Layout.fillWidth: true
                    visible: entry.row.command.length > 0
                    command: entry.row.command
                }
            }
        }
    }
}
