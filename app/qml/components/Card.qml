import QtQuick
import QtQuick.Layouts
import Corvalen

// The box every page groups its content in: a title (with an optional subtitle and symbol) above the
// content, on the raised surface.
Rectangle {
    id: card

    property string title
    property string subtitle
    property string symbol
    default property alias content: body.data

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.card
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: card.title
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                }
                Text {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    visible: card.subtitle.length > 0
                    text: card.subtitle
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            Symbol {
                objectName: "symbol"
                Layout.alignment: Qt.AlignTop
                visible: card.symbol.length > 0
                name: card.symbol
                color: Theme.secondary
                size: Theme.headline
            }
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
