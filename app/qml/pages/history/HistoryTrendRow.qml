import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One folder that keeps growing: its name and path, a sparkline of its sizes, its growth and growth per
// week. The whole row opens the Disk Map on the folder; its context menu also shows it in its folder.
AbstractButton {
    id: row

    // The list the row belongs to: it acts on the folder by its own bytes, which the shown path may not name.
    property GrowingFoldersModel folders
    required property int index
    required property string path
    required property string name
    required property string shortPath
    required property string deltaText
    required property string perWeekText
    required property var spark
    // The name and the path as a screen reader reads them: each byte of a name that is not text told apart.
    required property string spokenName
    required property string spokenPath

    objectName: "trend." + name
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    padding: 6
    Accessible.role: Accessible.Button
    Accessible.name: spokenName + ", " + deltaText
    Accessible.description: spokenPath + ", " + perWeekText
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: qsTranslate("Corvalen", "Show on Disk Map")
    onClicked: row.folders.showOnMap(row.index)

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    ThemedMenu {
        id: menu
        MenuItem {
            text: qsTranslate("Corvalen", "Show on Disk Map")
            onTriggered: row.folders.showOnMap(row.index)
        }
        MenuItem {
            text: qsTranslate("Corvalen", "Reveal in Finder")
            onTriggered: row.folders.reveal(row.index)
        }
    }

    background: Rectangle {
        radius: 8
        color: row.hovered ? Theme.alpha(Theme.orange, 0.08) : "transparent"
        FocusRing { control: row; radius: 10 }
    }

    contentItem: RowLayout {
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 40
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.name
                Accessible.name: row.spokenName
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: row.shortPath
                Accessible.name: row.spokenPath
                color: Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }
        HistorySparkline {
            Layout.leftMargin: 8
            Layout.preferredWidth: 110
            Layout.preferredHeight: 30
            points: row.spark
        }
        ColumnLayout {
            Layout.minimumWidth: 80
            spacing: 1
            Text {
                Layout.alignment: Qt.AlignRight
                text: row.deltaText
                color: Theme.orange
                font.pixelSize: Theme.callout
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
            Text {
                Layout.alignment: Qt.AlignRight
                text: row.perWeekText
                color: Theme.secondary
                font.pixelSize: Theme.caption2
                textFormat: Text.PlainText
            }
        }
    }
}
