import QtQuick
import QtQuick.Layouts
import Corvalen

// The card of the box selected in the city: its name, size and share, and Open / Reveal where they apply.
Rectangle {
    id: card

    property MapNavigator navigator
    property MapCityModel city

    width: 240
    implicitHeight: column.implicitHeight + 28
    radius: 12
    // Nearly opaque: the labels of the boxes behind it must not show through.
    color: Theme.alpha(Theme.material, 0.97)
    border.width: 1
    border.color: Theme.alpha(Theme.separator, 0.5)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 6

        Text {
            objectName: "mapCityCardTitle"
            Layout.fillWidth: true
            text: card.city.cardTitle
            Accessible.name: card.city.cardSpokenTitle
            color: Theme.primary
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            elide: Text.ElideMiddle
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Text {
            objectName: "mapCityCardSize"
            Layout.fillWidth: true
            text: card.city.cardSize
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            objectName: "mapCityCardShare"
            Layout.fillWidth: true
            text: card.city.cardShare
            color: Theme.secondary
            font.pixelSize: Theme.caption
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        RowLayout {
            spacing: 8
            visible: card.city.cardOpens || card.city.cardReveals
            ThemedButton {
                objectName: "mapCityCardOpen"
                visible: card.city.cardOpens
                role: "primary"
                text: qsTranslate("Corvalen", "Open")
                symbol: "arrow.down.right.circle"
                onClicked: card.navigator.open(card.navigator.selected)
            }
            ThemedButton {
                objectName: "mapCityCardReveal"
                visible: card.city.cardReveals
                text: qsTranslate("Corvalen", "Reveal")
                onClicked: card.navigator.reveal(card.navigator.selected)
            }
        }
    }
}
