import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The head of the Cleanup page: how much the suggestions could free, the legend of the two colours on a
// wide page, Clean All Safe, the promise that nothing is deleted for good, and the category chips.
Item {
    id: summary

    required property CleanupPage page

    // The cue at one end of the chip strip: -1 the leading end, 1 the trailing one.
    component ChipEdge: Item {
        id: edge
        property int direction: 1
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: direction < 0 ? parent.left : undefined
        anchors.right: direction > 0 ? parent.right : undefined
        width: 56
        z: 2
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: edge.direction < 0 ? Theme.window : Theme.alpha(Theme.window, 0) }
                GradientStop { position: 0.55; color: Theme.alpha(Theme.window, 0.92) }
                GradientStop { position: 1; color: edge.direction < 0 ? Theme.alpha(Theme.window, 0) : Theme.window }
            }
        }
        SymbolButton {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: edge.direction < 0 ? parent.left : undefined
            anchors.right: edge.direction > 0 ? parent.right : undefined
            symbol: edge.direction < 0 ? "chevron.left" : "chevron.right"
            focusPolicy: Qt.NoFocus
            help: edge.direction < 0 ? qsTranslate("Corvalen", "Earlier categories")
                                     : qsTranslate("Corvalen", "More categories")
            // The edge lies over the strip it pages.
            onClicked: edge.parent.page(edge.direction) // qmllint disable
        }
    }

    implicitHeight: column.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.green, 0.07) }
            GradientStop { position: 1; color: Theme.alpha(Theme.green, 0) }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 24

            ColumnLayout {
                spacing: 2
                Text {
                    text: qsTranslate("Corvalen", "You can free up to")
                    color: Theme.secondary
                    font.pixelSize: Theme.callout
                    textFormat: Text.PlainText
                    // Read with the figure, once.
                    Accessible.ignored: true
                }
                RollingText {
                    objectName: "cleanup.figure"
                    text: summary.page.figureText
                    color: Theme.primary
                    font.pixelSize: 40
                    font.weight: Font.Bold
                    Accessible.name: summary.page.figureSpoken
                }
            }

            ColumnLayout {
                objectName: "cleanup.legend"
                visible: summary.page.legendShown
                spacing: 6
                CleanupLegendLine { tint: Theme.green; text: summary.page.legendSafeText }
                CleanupLegendLine { tint: Theme.orange; text: summary.page.legendReviewText }
            }

            Item { Layout.fillWidth: true }

            ThemedButton {
                objectName: "cleanup.cleanAllSafe"
                visible: summary.page.cleanAllSafeShown
                enabled: summary.page.confirmation.canMove
                role: "primary"
                tint: Theme.green
                large: true
                symbol: "sparkles"
                text: summary.page.cleanAllSafeTitle
                font.pixelSize: Theme.headline
                leftPadding: 22
                rightPadding: 22
                topPadding: 9
                bottomPadding: 9
                help: qsTranslate("Corvalen", "Selects every green item and asks before moving them to the Trash")
                onClicked: summary.page.cleanAllSafe()
            }
        }

        TrashPromise {
            Layout.fillWidth: true
            style: "full"
            hasLearnMore: true
            onLearnMore: App.openHelp("careful")
        }

        // Every chip is made (there is one per category at most), so Tab reaches the ones beyond the edge,
        // and the strip scrolls to the chip that takes the focus.
        Flickable {
            id: chips
            objectName: "cleanup.chips"
            Layout.fillWidth: true
            implicitHeight: 32
            contentWidth: chipRow.width
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            function reveal(chip) {
                if (chip.x < contentX) contentX = chip.x
                else if (chip.x + chip.width > contentX + width) contentX = Math.min(chip.x + chip.width - width, contentWidth - width)
            }

            readonly property bool moreBefore: contentX > 1
            readonly property bool moreAfter: contentX + width < contentWidth - 1
            function page(direction) {
                scrollBy.to = Math.max(0, Math.min(contentWidth - width, contentX + direction * width * 0.7))
                scrollBy.restart()
            }
            NumberAnimation {
                id: scrollBy
                target: chips
                property: "contentX"
                duration: 220
                easing.type: Easing.OutCubic
            }

            // Chips cut at an edge: the edge fades, and a chevron there scrolls the strip on by most of
            // its width (the wheel and a drag scroll it too). Over the strip, not in its content.
            ChipEdge {
                parent: chips
                objectName: "cleanup.chipsBefore"
                direction: -1
                visible: chips.moreBefore
            }
            ChipEdge {
                parent: chips
                objectName: "cleanup.chipsAfter"
                direction: 1
                visible: chips.moreAfter
            }

            Row {
                id: chipRow
                height: chips.height
                spacing: 8
                // Chips that come, go or change their total move over with a spring's ease.
                move: Transition {
                    NumberAnimation { properties: "x"; duration: 500; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
                }
                add: Transition {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
                }
                Repeater {
                    model: summary.page.chips
                    delegate: CleanupChip {
                        id: chip
                        required property string key
                        required property string title
                        required property string symbol
                        required property string colorName
                        required property string sizeText
                        required property bool on
                        required property bool blackText
                        objectName: "cleanup.chip:" + key
                        anchors.verticalCenter: parent.verticalCenter
                        chipTitle: title
                        chipSymbol: symbol
                        tint: colorName === "accent" ? Theme.accent : Theme.color(colorName)
                        size: sizeText
                        active: on
                        darkText: blackText
                        onClicked: summary.page.chooseChip(key)
                        onActiveFocusChanged: if (activeFocus) chips.reveal(chip)
                    }
                }
            }
        }
    }
}
