import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The bar under the list while anything is selected: the count and de-nested size, the safety note, Clear,
// Copy commands (for what only its own tool cleans) and Move to Trash, which asks first.
Rectangle {
    id: bar

    required property CleanupPage page

    implicitHeight: line.implicitHeight + 24
    color: Theme.barMaterial

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 100
            spacing: 1
            Text {
                objectName: "cleanup.countLine"
                Layout.fillWidth: true
                text: bar.page.countLine
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: bar.page.safetyLine
                color: bar.page.safetyWarns ? Theme.orange : Theme.secondary
                font.pixelSize: Theme.caption
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        ThemedButton {
            objectName: "cleanup.clear"
            text: qsTranslate("Corvalen", "Clear")
            onClicked: bar.page.clearSelection()
        }
        ThemedButton {
            objectName: "cleanup.copyCommands"
            visible: bar.page.copyShown
            text: bar.page.copyTitle
            symbol: "terminal"
            help: qsTranslate("Corvalen", "These are cleaned by their own tool — paste into Terminal")
            onClicked: bar.page.copyCommands()
        }
        ThemedButton {
            objectName: "cleanup.move"
            visible: bar.page.moveShown
            enabled: bar.page.confirmation.canMove
            role: "destructive"
            symbol: "trash"
            text: bar.page.moveTitle
            onClicked: bar.page.askToMove()
        }
    }
}
