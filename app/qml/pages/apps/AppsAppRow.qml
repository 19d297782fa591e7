import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One installed app: its icon, name, version and App Store badge, why it cannot be removed or when it was
// last opened, and its size (a spinner while it is measured). A click opens the Uninstall sheet; a row that
// may not be removed is dimmed and does nothing.
Item {
    id: row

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

    signal open()

    objectName: "app:" + path
    opacity: refused ? 0.55 : 1
    implicitHeight: content.implicitHeight + 16 + 1

    AbstractButton {
        id: button
        anchors.fill: parent
        objectName: "appButton"
        enabled: !row.refused
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: row.accessibleName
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
                    asynchronous: false
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "appName"
                            Layout.fillWidth: true
                            Layout.maximumWidth: implicitWidth
                            text: row.name
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            visible: row.version.length > 0
                            Layout.maximumWidth: 140
                            text: row.version
                            color: Theme.tertiary
                            font.pixelSize: Theme.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Badge {
                            visible: row.appStore
                            text: qsTranslate("Corvalen", "App Store")
                            tint: Theme.blue
                        }
                        Item { Layout.fillWidth: true }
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
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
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
