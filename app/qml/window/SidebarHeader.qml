import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The top of the sidebar: the icon, the product name and the disk's health with its light.
Item {
    id: header

    readonly property string health: App.health

    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 6
        spacing: 12

        AppIconView {
            size: 50
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: "Corvalen"
                color: Theme.primary
                font.pixelSize: 24
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 19
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            RowLayout {
                objectName: "health"
                visible: header.health.length > 0
                spacing: 6
                HealthLight {
                    color: header.health === "critical" ? Theme.red
                         : header.health === "getting-full" ? Theme.orange : Theme.green
                    pulsing: header.health === "critical"
                }
                Text {
                    Layout.fillWidth: true
                    text: Format.healthLabel(header.health)
                    color: header.health === "critical" ? Theme.red
                         : header.health === "getting-full" ? Theme.orange : Theme.secondary
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                HoverHandler { id: healthHover }
                ToolTip.visible: healthHover.hovered
                ToolTip.text: Format.healthDetail(header.health)
                ToolTip.delay: 500
            }
            Text {
                objectName: "notScanned"
                visible: header.health.length === 0
                text: qsTranslate("Corvalen", "Not scanned yet")
                color: Theme.secondary
                font.pixelSize: 13
                textFormat: Text.PlainText
            }
        }
    }
}
