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

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 14
        anchors.bottomMargin: 12
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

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

            ListView {
                id: chips
                objectName: "mapChips"
                Layout.fillWidth: true
                Layout.preferredHeight: contentItem.childrenRect.height > 0 ? contentItem.childrenRect.height : 34
                orientation: ListView.Horizontal
                clip: true
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                model: header.navigator.chips
                // The chip of the new focus comes into view at the trailing edge.
                onCountChanged: Qt.callLater(() => chips.positionViewAtEnd()) // qmllint disable type
                onWidthChanged: Qt.callLater(() => chips.positionViewAtEnd()) // qmllint disable type
                Connections {
                    target: header.navigator
                    function onPictureChanged() { Qt.callLater(() => chips.positionViewAtEnd()) } // qmllint disable type
                }
                delegate: Row {
                    required property var modelData
                    required property int index
                    spacing: 4
                    topPadding: 2
                    bottomPadding: 2
                    Symbol {
                        visible: index > 0
                        name: "chevron.compact.right"
                        size: Theme.title3
                        color: Theme.tertiary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MapPathChip {
                        objectName: "mapChip." + index
                        title: modelData.title
                        symbol: modelData.symbol
                        current: modelData.current
                        help: modelData.tooltip
                        onClicked: header.navigator.zoom(modelData.index, true)
                    }
                }
            }
        }

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            spacing: 12

            Text {
                objectName: "mapTitle"
                // The title keeps its room before the share gives way: it shrinks only into what the
                // size, the picker and the buttons leave.
                readonly property real room: titleRow.width - sizeText.implicitWidth - picker.implicitWidth
                                             - (reveal.visible ? reveal.implicitWidth + copy.implicitWidth + 24 : 0)
                                             - 3 * titleRow.spacing
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: Math.min(implicitWidth, Math.max(80, room))
                text: header.navigator.title
                color: Theme.primary
                font.pixelSize: 28
                font.weight: Font.Bold
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                id: sizeText
                objectName: "mapSize"
                Layout.alignment: Qt.AlignBaseline
                text: header.navigator.sizeText
                color: Theme.secondary
                font.pixelSize: 22
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            Text {
                objectName: "mapShare"
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.minimumWidth: 0
                visible: !header.compact && header.navigator.shareText.length > 0
                text: header.navigator.shareText
                color: Theme.tertiary
                font.pixelSize: Theme.callout
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Item {
                Layout.fillWidth: true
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
