import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One project: a moon for a stale project (else a folder), the name with its branch, uncommitted changes
// and stale badges, the folder, the first clutter folders as chips, the clutter size with the last
// activity, and Clean. A right click opens the page's context menu for it.
Rectangle {
    id: row

    required property int index
    required property string path
    required property string name
    required property string shortPath
    required property bool stale
    required property var badges
    required property var chips
    required property string moreText
    required property string sizeText
    required property string activity
    required property bool canClean
    // The name and the path as a screen reader reads them: each byte of a name that is not text told apart.
    required property string spokenName
    required property string spokenPath
    // False while another move runs: Clean waits for it.
    property bool canMove: true

    signal clean()
    // A right click asks the page for its one context menu.
    signal menuRequested()

    objectName: "project." + name
    implicitHeight: content.implicitHeight + 28
    // A row of the list named after its project (not the list's name), with what else it shows; Clean is
    // inside.
    Accessible.role: Accessible.ListItem
    Accessible.name: spokenName
    Accessible.description: badges.map(badge => badge.text)
                            .concat([spokenPath], chips.map(chip => chip.spokenText), [moreText, sizeText, activity])
                            .filter(part => part.length > 0).join(", ")
    radius: 12
    color: Theme.card
    border.width: 1
    border.color: hover.hovered ? Theme.alpha(Theme.orange, 0.5) : Theme.alpha(Theme.secondary, 0.15)

    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.menuRequested()
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 14
        spacing: 14

        Symbol {
            objectName: "icon"
            Layout.preferredWidth: 34
            horizontalAlignment: Text.AlignHCenter
            name: row.stale ? "moon.zzz" : "folder.fill"
            color: row.stale ? Theme.indigo : Theme.orange
            size: Theme.title2
        }

        ColumnLayout {
            // Takes what the fixed columns leave; a long name or path never widens the row.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 5

            Item {
                id: nameLine
                Layout.fillWidth: true
                implicitHeight: Math.max(nameText.implicitHeight, badgeRow.implicitHeight)
                Text {
                    id: nameText
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(40, nameLine.width - badgeRow.implicitWidth - 6))
                    text: row.name
                    Accessible.name: row.spokenName
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Row {
                    id: badgeRow
                    objectName: "badges"
                    x: nameText.width + 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Repeater {
                        model: row.badges
                        delegate: Badge {
                            required property var modelData
                            objectName: "badge"
                            text: modelData.text
                            tint: Theme.color(modelData.color)
                        }
                    }
                }
            }
            Text {
                objectName: "path"
                Layout.fillWidth: true
                text: row.shortPath
                Accessible.name: row.spokenPath
                color: Theme.secondary
                font.pixelSize: Theme.caption
                maximumLineCount: 1
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
            }
            // The chips that fit; those cut off by a narrow row are left out whole.
            Item {
                id: chipLine
                Layout.fillWidth: true
                implicitHeight: chipRow.implicitHeight
                clip: true
                Row {
                    id: chipRow
                    spacing: 6
                    Repeater {
                        model: row.chips
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "chip"
                            implicitWidth: chipText.implicitWidth + 14
                            implicitHeight: chipText.implicitHeight + 6
                            radius: height / 2
                            color: Theme.alpha(Theme.categoryColor(modelData.category), 0.14)
                            visible: x + width <= chipLine.width
                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: modelData.text
                                Accessible.name: modelData.spokenText
                                color: Theme.categoryColor(modelData.category)
                                font.pixelSize: Theme.caption2
                                font.weight: Font.Medium
                                textFormat: Text.PlainText
                            }
                        }
                    }
                    Text {
                        objectName: "more"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.moreText.length > 0
                        text: row.moreText
                        color: Theme.secondary
                        font.pixelSize: Theme.caption2
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            spacing: 2
            Text {
                objectName: "size"
                Layout.alignment: Qt.AlignRight
                text: row.sizeText
                color: Theme.primary
                font.pixelSize: Theme.title3
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
            Text {
                objectName: "activity"
                Layout.alignment: Qt.AlignRight
                text: row.activity
                color: Theme.secondary
                font.pixelSize: Theme.caption
                textFormat: Text.PlainText
            }
        }

        ThemedButton {
            objectName: "clean"
            symbol: "sparkles"
            text: qsTranslate("Corvalen", "Clean")
            tint: Theme.orange
            enabled: row.canClean && row.canMove
            Accessible.description: row.spokenName
            onClicked: row.clean()
        }
    }
}
