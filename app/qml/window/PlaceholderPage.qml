import QtQuick
import QtQuick.Layouts
import Corvalen

// A page that is not built yet: its symbol and title, centred.
Item {
    id: page

    property string title
    property string symbol

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, implicitWidth)
        spacing: 10
        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: page.symbol
            visible: page.symbol.length > 0
            size: 44
            color: Theme.tertiary
        }
        Text {
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: page.width - 48
            text: page.title
            color: Theme.secondary
            font.pixelSize: Theme.title
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
