import QtQuick
import QtQuick.Layouts
import Corvalen

// "Where your space went": the biggest single folders and files still on the disk, each with a bar
// against the biggest one; a click shows one on the Disk Map.
Card {
    id: card

    property OverviewPage page

    objectName: "hotspotsCard"
    title: qsTranslate("Corvalen", "Where your space went")
    subtitle: qsTranslate("Corvalen", "The biggest concrete folders and files")
    symbol: "flame"

    // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
    // resize meanwhile crashed the window.
    Column {
        id: rows
        width: parent.width
        spacing: 4
        Repeater {
            model: card.page.hotspots
            delegate: OverviewRowButton {
                id: row
                required property string path
                required property string rankText
                required property string name
                required property string sizeText
                required property string pathText
                required property real fraction
                required property string key
                required property string spokenName
                required property string spokenPath

                objectName: "hotspot-" + rankText
                width: rows.width
                Accessible.name: spokenName + " " + sizeText
                Accessible.description: spokenPath
                onClicked: card.page.showHotspot(key)

                RowLayout {
                    width: parent.width
                    spacing: 10
                    Text {
                        Layout.preferredWidth: 16
                        Layout.alignment: Qt.AlignTop
                        text: row.rankText
                        color: Theme.tertiary
                        font.pixelSize: Theme.caption
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        // The order of the buttons says it.
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 3
                        RowLayout {
                            Layout.fillWidth: true
                            Text {
                                Layout.fillWidth: true
                                text: row.name
                                Accessible.name: row.spokenName
                                color: Theme.primary
                                font.pixelSize: Theme.body
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                            }
                            Text {
                                text: row.sizeText
                                color: Theme.primary
                                font.pixelSize: Theme.body
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.pathText
                            Accessible.name: row.spokenPath
                            color: Theme.secondary
                            font.pixelSize: Theme.caption
                            elide: Text.ElideMiddle
                            textFormat: Text.PlainText
                        }
                        Rectangle {
                            id: track
                            Layout.fillWidth: true
                            implicitHeight: 6
                            radius: 3
                            color: Theme.alpha(Theme.secondary, 0.12)
                            Rectangle {
                                objectName: "bar"
                                width: track.width * row.fraction
                                height: parent.height
                                radius: 3
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: Theme.teal }
                                    GradientStop { position: 0.5; color: Theme.blue }
                                    GradientStop { position: 1; color: Theme.purple }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
