import QtQuick
import QtQuick.Layouts
import Corvalen

// The rings mode: the rings, the hover layer and the hole's texts in one square, and the hint below.
ColumnLayout {
    id: view

    property MapNavigator navigator

    spacing: 10

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: square
            objectName: "mapRingsArea"
            readonly property real side: Math.min(parent.width, parent.height)
            readonly property var fonts: view.navigator.centerFonts(side)
            width: side
            height: side
            anchors.centerIn: parent

            MapRings {
                objectName: "mapRings"
                anchors.fill: parent
                navigator: view.navigator
            }
            MapRings {
                objectName: "mapRingsHover"
                anchors.fill: parent
                navigator: view.navigator
                highlight: true
            }
            Column {
                objectName: "mapCenterLabel"
                anchors.centerIn: parent
                width: square.fonts.width
                spacing: 3
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.navigator.centerTitle
                    color: Theme.secondary
                    font.pixelSize: square.fonts.title
                    font.weight: Font.DemiBold
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.navigator.centerSize
                    color: Theme.primary
                    font.pixelSize: square.fonts.size
                    font.weight: Font.Bold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.navigator.centerNote
                    color: Theme.secondary
                    font.pixelSize: square.fonts.note
                    // A small hole takes a longer note ("100 % der Festplatte") on a second line, and
                    // shrinks a word a little before it elides.
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                }
            }
            MapDrawingAccess {
                anchors.fill: parent
                navigator: view.navigator
            }
        }
    }

    MapHint {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: view.width
        text: qsTranslate("Corvalen", "Click a ring to go inside · centre or Esc to go back")
        symbol: "cursorarrow.click"
    }
}
