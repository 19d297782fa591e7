import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One installed app: its icon, name, version and App Store badge, why it cannot be removed or when it was
// last opened, and its size (a spinner while it is measured). A click opens the Uninstall sheet; a row that
// may not be removed is dimmed and does nothing.
Item {
    id: row

    // The parts that are shown, in the order they are read.
    function spoken(parts) { return parts.filter(part => part.length > 0).join(", ") }

    required property int index
    required property string path
    required property string name
    required property string version
    required property bool appStore
    required property string detail
    required property bool refused
    required property bool measured
    required property string sizeText
    required property string icon
    required property string accessibleName
    // The list's first and last rows round the card the rows draw together.
    property bool first: false
    property bool last: false

    signal open()

    objectName: "app:" + path
    implicitHeight: content.implicitHeight + 16 + 1

    AppsCardPiece {
        anchors.fill: parent
        roundTop: row.first
        roundBottom: row.last
    }

    AbstractButton {
        id: button
        anchors.fill: parent
        objectName: "appButton"
        opacity: row.refused ? 0.55 : 1
        enabled: !row.refused
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: row.accessibleName
        Accessible.description: row.spoken([row.version, row.appStore ? qsTranslate("Corvalen", "App Store") : "",
                                            row.detail])
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: row.open()

        background: Rectangle {
            color: button.hovered && !row.refused ? Theme.alpha(Theme.secondary, 0.08) : "transparent"
            FocusRing { control: button; radius: 8 }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Theme.alpha(Theme.separator, 0.5)
            }
        }

        contentItem: Item {
            RowLayout {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 12

                Image {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    source: row.icon
                    sourceSize.width: 68
                    sourceSize.height: 68
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    // Read and decoded off the GUI thread; the row shows at once and its icon when ready.
                    asynchronous: true
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    spacing: 2
                    // The name, cut at its end only when the version and the badge after it would not fit.
                    Item {
                        id: nameLine
                        Layout.fillWidth: true
                        implicitHeight: nameText.implicitHeight
                        Text {
                            id: nameText
                            objectName: "appName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, nameLine.width
                                - (versionText.visible ? versionText.width + 6 : 0)
                                - (storeBadge.visible ? storeBadge.width + 6 : 0))
                            text: row.name
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            id: versionText
                            anchors.left: nameText.right
                            anchors.leftMargin: 6
                            anchors.baseline: nameText.baseline
                            visible: row.version.length > 0
                            width: Math.min(implicitWidth, 140)
                            text: row.version
                            color: Theme.tertiary
                            font.pixelSize: Theme.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Badge {
                            id: storeBadge
                            anchors.left: versionText.visible ? versionText.right : nameText.right
                            anchors.leftMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.appStore
                            text: qsTranslate("Corvalen", "App Store")
                            tint: Theme.blue
                        }
                    }
                    Text {
                        objectName: "appDetail"
                        Layout.fillWidth: true
                        text: row.detail
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                    }
                }

                BusyIndicator {
                    objectName: "measuring"
                    visible: !row.measured
                    running: visible
                    padding: 1
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                Text {
                    objectName: "appSize"
                    visible: row.measured
                    text: row.sizeText
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }
                Symbol {
                    name: "chevron.right"
                    size: Theme.caption
                    font.weight: Font.DemiBold
                    color: Theme.tertiary
                }
            }
        }
    }
}
