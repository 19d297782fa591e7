import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The map's header: Up and the path chips from the volume to the focused folder, then the folder's title,
// size and share, the mode picker and, below the volume, Reveal and Copy Path. Below 900 points wide the
// labels fold into their symbols and the share is left out.
Item {
    id: header

    property MapNavigator navigator
    readonly property bool compact: navigator.compactHeader(width)

    implicitHeight: column.implicitHeight + 14 + 12

    // A column, not a layout: each row is a layout of its own, laid out again whenever a size in it changes.
    // Nested in another layout, a row whose content grew while the page was still being completed (the
    // mode picker's segments are made after the row) kept the widths it had then, and pushed the picker past
    // the right edge.
    Column {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 14
        anchors.bottomMargin: 12
        spacing: 12

        RowLayout {
            width: parent.width
            spacing: 6

            MapPathChip {
                id: chipProbe
                visible: false
                title: "Xy"
                symbol: "folder"
                current: true
            }

            SymbolButton {
                objectName: "mapUp"
                symbol: "chevron.up"
                enabled: header.navigator.canGoUp
                focusPolicy: Qt.TabFocus
                help: qsTranslate("Corvalen", "Up one level (⌘↑ or Esc)")
                Accessible.name: qsTranslate("Corvalen", "Up one level")
                onClicked: header.navigator.goUp()
                Keys.onReturnPressed: clicked()
                Keys.onSpacePressed: clicked()
                FocusRing { control: parent; radius: 8 }
            }

            // A row of all the chips, not a list view: a list makes its rows in the order they come into
            // sight (the last first, as the view starts at its end), and Tab goes through the rows in the
            // order they were made, which read the path from both ends inward.
            Flickable {
                id: chips
                objectName: "mapChips"
                Layout.fillWidth: true
                // From a chip that is never shown: the chips come and go with each zoom, and a height taken
                // from them would lay the header out again while it is being laid out.
                Layout.preferredHeight: chipProbe.implicitHeight + 4
                clip: true
                contentWidth: chipRow.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                // The chip of the new focus comes into view at the trailing edge.
                function showEnd() {
                    contentX = Math.max(0, contentWidth - width)
                }
                onContentWidthChanged: Qt.callLater(chips.showEnd) // qmllint disable type
                onWidthChanged: Qt.callLater(chips.showEnd) // qmllint disable type

                Row {
                    id: chipRow
                    height: chips.height
                    spacing: 4
                    Repeater {
                        model: header.navigator.chips
                        // New chips of as many folders (a sibling's focus) keep the width.
                        onItemAdded: Qt.callLater(chips.showEnd) // qmllint disable type
                        delegate: Row {
                            id: chipPlace
                            required property var modelData
                            required property int index
                            spacing: 4
                            topPadding: 2
                            bottomPadding: 2
                            Symbol {
                                visible: chipPlace.index > 0
                                name: "chevron.compact.right"
                                size: Theme.title3
                                color: Theme.tertiary
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            MapPathChip {
                                objectName: "mapChip." + chipPlace.index
                                title: chipPlace.modelData.title
                                spokenTitle: chipPlace.modelData.spokenTitle
                                symbol: chipPlace.modelData.symbol
                                current: chipPlace.modelData.current
                                help: chipPlace.modelData.tooltip
                                onClicked: header.navigator.zoom(chipPlace.modelData.index, true)
                                // Tabbed to, a chip out of sight scrolls in.
                                onActiveFocusChanged: if (activeFocus) chips.reveal(chipPlace)
                            }
                        }
                    }
                }
                function reveal(place) {
                    if (place.x < contentX) contentX = place.x
                    else if (place.x + place.width > contentX + width) contentX = place.x + place.width - width
                }
            }
        }

        RowLayout {
            id: titleRow
            width: parent.width
            spacing: 12

            // The widths come from the header's own width and the texts' natural widths, never from what
            // this row was given, so a long title cannot feed back into the row that places it. The title
            // keeps its room first; the share takes what is left and leaves when too little is. The layout
            // rounds each item up to whole pixels, and so does this sum.
            readonly property real room: header.width - column.anchors.leftMargin - column.anchors.rightMargin
            readonly property real fixed: Math.ceil(sizeText.implicitWidth) + Math.ceil(picker.implicitWidth)
                                          + (header.navigator.folderActions
                                             ? Math.ceil(reveal.implicitWidth) + Math.ceil(copy.implicitWidth)
                                               + 2 * spacing
                                             : 0)
                                          + 3 * spacing
            readonly property real titleWidth: Math.max(0, Math.min(Math.ceil(title.implicitWidth), room - fixed))
            readonly property real shareRoom: room - fixed - titleWidth - spacing
            readonly property bool shareShown: !header.compact && header.navigator.shareText.length > 0
                                               && shareRoom >= Math.min(share.implicitWidth, 60)

            Text {
                id: title
                objectName: "mapTitle"
                // Fills up to its room, so that the row can still take a pixel from it rather than push the
                // buttons past the edge.
                Layout.fillWidth: true
                Layout.preferredWidth: titleRow.titleWidth
                Layout.minimumWidth: 0
                Layout.maximumWidth: titleRow.titleWidth
                text: header.navigator.title
                Accessible.name: header.navigator.spokenTitle
                color: Theme.primary
                font.pixelSize: 28
                font.weight: Font.Bold
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            // Rolls to the new folder's size with the focus change's spring (about half a second).
            RollingText {
                id: sizeText
                objectName: "mapSize"
                Layout.alignment: Qt.AlignBaseline
                text: header.navigator.sizeText
                color: Theme.secondary
                font.pixelSize: 22
                font.weight: Font.DemiBold
                duration: 500
            }
            Text {
                id: share
                objectName: "mapShare"
                Layout.alignment: Qt.AlignBaseline
                Layout.preferredWidth: Math.min(implicitWidth, Math.max(0, titleRow.shareRoom))
                Layout.minimumWidth: 0
                Layout.maximumWidth: Layout.preferredWidth
                visible: titleRow.shareShown
                text: header.navigator.shareText
                color: Theme.tertiary
                font.pixelSize: Theme.callout
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
            MapModePicker {
                id: picker
                objectName: "mapModePicker"
                navigator: header.navigator
                compact: header.compact
            }
            ThemedButton {
                id: reveal
                objectName: "mapReveal"
                visible: header.navigator.folderActions
                symbol: "folder"
                text: header.compact ? "" : qsTranslate("Corvalen", "Reveal in Finder")
                help: qsTranslate("Corvalen", "Reveal in Finder")
                Accessible.name: qsTranslate("Corvalen", "Reveal in Finder")
                onClicked: header.navigator.reveal(header.navigator.focus)
            }
            ThemedButton {
                id: copy
                objectName: "mapCopyPath"
                visible: header.navigator.folderActions
                symbol: "doc.on.doc"
                text: header.compact ? "" : qsTranslate("Corvalen", "Copy Path")
                help: qsTranslate("Corvalen", "Copy path")
                Accessible.name: qsTranslate("Corvalen", "Copy Path")
                onClicked: header.navigator.copyPath(header.navigator.focus)
            }
        }
    }
}
