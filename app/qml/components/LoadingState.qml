import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// A spinner with a message, in place of a page's list while its inventory loads: as wide as the page
// column and at least 240 tall.
Item {
    id: loading

    property string text

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth
    implicitHeight: Math.max(ToolFrame.loadingMinHeight, column.implicitHeight)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 12
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: loading.visible
        }
        Text {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            text: loading.text
            color: Theme.secondary
            font.pixelSize: Theme.body
            textFormat: Text.PlainText
        }
    }
}
