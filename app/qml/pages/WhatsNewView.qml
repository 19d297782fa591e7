import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Corvalen

// The page of the route "whatsNew": the release notes that ship with Corvalen, one card per version, newest
// first, the running version's card marked; the banner of a newer release while the update check knows one;
// the empty state when no notes shipped. Made afresh for each showing, which marks What's New seen.
PageScroll {
    id: page
    objectName: "page.whatsNew"

    // The padded column: at most 760 wide, centred in the page.
    readonly property real frameWidth: Math.min(760, width)
    readonly property real padding: 28

    WhatsNewModel {
        id: notes
        app: App
    }

    Item {
        width: page.width
        implicitHeight: column.implicitHeight + 2 * page.padding
        height: implicitHeight

        ColumnLayout {
            id: column
            x: (page.width - page.frameWidth) / 2 + page.padding
            y: page.padding
            width: Math.max(0, page.frameWidth - 2 * page.padding)
            spacing: 18

            // The header: the megaphone tile, the title and what the page is.
            RowLayout {
                objectName: "header"
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                spacing: 16

                Item {
                    objectName: "tile"
                    Layout.preferredWidth: 52
                    Layout.preferredHeight: 52
                    Layout.alignment: Qt.AlignVCenter
                    Shape {
                        id: tile
                        anchors.fill: parent
                        readonly property real r: 14
                        layer.enabled: true
                        layer.samples: 4
                        ShapePath {
                            strokeColor: "transparent"
                            fillGradient: LinearGradient {
                                x1: 0; y1: 0
                                x2: tile.width; y2: tile.height
                                GradientStop { position: 0; color: Theme.teal }
                                GradientStop { position: 1; color: Theme.blue }
                            }
                            startX: tile.r; startY: 0
                            PathLine { x: tile.width - tile.r; y: 0 }
                            PathArc { x: tile.width; y: tile.r; radiusX: tile.r; radiusY: tile.r }
                            PathLine { x: tile.width; y: tile.height - tile.r }
                            PathArc { x: tile.width - tile.r; y: tile.height; radiusX: tile.r; radiusY: tile.r }
                            PathLine { x: tile.r; y: tile.height }
                            PathArc { x: 0; y: tile.height - tile.r; radiusX: tile.r; radiusY: tile.r }
                            PathLine { x: 0; y: tile.r }
                            PathArc { x: tile.r; y: 0; radiusX: tile.r; radiusY: tile.r }
                        }
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "megaphone.fill"
                        size: 24
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 3
                    Text {
                        objectName: "title"
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        text: qsTranslate("Corvalen", "What's New")
                        color: Theme.primary
                        font.pixelSize: 28
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "subtitle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Every Corvalen update, newest first. Updates are free for life.")
                        color: Theme.secondary
                        font.pixelSize: Theme.body
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }

            // A newer release the update check found.
            Rectangle {
                objectName: "updateBanner"
                Layout.fillWidth: true
                visible: notes.updateAvailable
                implicitHeight: bannerRow.implicitHeight + 28
                radius: 12
                color: Theme.alpha(Theme.red, 0.08)

                RowLayout {
                    id: bannerRow
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 10
                    UpdateDot {
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Text {
                        objectName: "updateText"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        text: notes.updateText
                        color: Theme.primary
                        font.pixelSize: Theme.body
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    ThemedButton {
                        objectName: "updateNow"
                        Layout.alignment: Qt.AlignVCenter
                        role: "primary"
                        text: qsTranslate("Corvalen", "Update Now")
                        enabled: App.updates.canCheck
                        onClicked: App.updates.checkNow()
                    }
                }
            }

            // No notes shipped with this copy.
            ColumnLayout {
                objectName: "empty"
                Layout.fillWidth: true
                Layout.topMargin: 48
                visible: notes.empty
                spacing: 8
                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "megaphone"
                    size: 44
                    color: Theme.tertiary
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: column.width
                    text: qsTranslate("Corvalen", "No release notes")
                    color: Theme.primary
                    font.pixelSize: Theme.title2
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: Math.min(column.width, 420)
                    text: qsTranslate("Corvalen", "They're part of the app download. Check for Updates to get the latest version.")
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }

            // Positioned, not laid out: a layout keeps the cards its Repeater removed until its next polish,
            // and a resize meanwhile crashed the window.
            Column {
                id: releaseList
                Layout.fillWidth: true
                visible: releaseCards.count > 0
                spacing: 18
                Repeater {
                    id: releaseCards
                    model: notes
                    delegate: ReleaseCard {
                        width: releaseList.width
                    }
                }
            }
        }
    }

    // One release: the version chip, the headline and, on the running version's card, "This version"; the
    // intro and the items as the HTML of our own converter (escaped; never a link or an image).
    component ReleaseCard: Rectangle {
        id: card

        required property string version
        required property string headline
        required property string intro
        required property string introText
        required property var items
        required property var itemTexts
        required property bool current
        readonly property color tint: current ? Theme.accent : Theme.secondary

        objectName: "release." + version
        implicitHeight: cardColumn.implicitHeight + 32
        radius: 12
        color: Theme.card
        border.width: 1
        border.color: Theme.alpha(card.tint, card.current ? 0.45 : 0.18)
        Accessible.role: Accessible.Grouping
        Accessible.name: version + " " + headline

        ColumnLayout {
            id: cardColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    objectName: "chip"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: chipText.implicitWidth + 16
                    implicitHeight: chipText.implicitHeight + 6
                    radius: height / 2
                    color: Theme.alpha(card.tint, 0.14)
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        text: card.version
                        color: card.tint
                        font.family: Theme.monoFamily
                        font.pixelSize: Theme.callout
                        font.weight: Font.DemiBold
                        textFormat: Text.PlainText
                    }
                }
                Text {
                    objectName: "headline"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Layout.alignment: Qt.AlignVCenter
                    text: card.headline
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Badge {
                    objectName: "thisVersion"
                    Layout.alignment: Qt.AlignVCenter
                    visible: card.current
                    text: qsTranslate("Corvalen", "This version")
                    tint: Theme.green
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            Text {
                objectName: "intro"
                Layout.fillWidth: true
                visible: card.intro.length > 0
                text: card.intro
                color: Theme.secondary
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                Accessible.role: Accessible.StaticText
                Accessible.name: card.introText
            }

            Column {
                id: itemList
                Layout.fillWidth: true
                visible: card.items.length > 0
                spacing: 7
                Repeater {
                    model: card.items
                    delegate: Item {
                        id: row
                        required property string modelData
                        required property int index
                        width: itemList.width
                        implicitHeight: itemText.implicitHeight

                        // Its bottom 3 above the first line's baseline, however many lines follow.
                        Rectangle {
                            objectName: "bullet"
                            x: 0
                            y: itemText.y + itemText.baselineOffset - 3 - height
                            width: 5
                            height: 5
                            radius: 2.5
                            color: card.current ? Theme.accent : Theme.alpha(Theme.secondary, 0.6)
                        }
                        TextEdit {
                            id: itemText
                            objectName: "item"
                            x: 14
                            width: row.width - x
                            text: row.modelData
                            color: Theme.primary
                            selectionColor: Theme.alpha(Theme.accent, 0.35)
                            selectedTextColor: Theme.primary
                            font.pixelSize: Theme.body
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.RichText
                            readOnly: true
                            selectByMouse: true
                            activeFocusOnPress: true
                            // Read as the text it shows (a read-only field is no field to a reader).
                            Accessible.role: Accessible.StaticText
                            Accessible.name: card.itemTexts[row.index] ?? ""
                        }
                    }
                }
            }
        }
    }
}
