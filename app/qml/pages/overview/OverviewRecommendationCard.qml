import QtQuick
import QtQuick.Layouts
import Corvalen

// One recommendation: its category's symbol, what it frees, why, and the button that selects its items and
// opens Cleanup on its category.
Rectangle {
    id: card

    required property string recommendationId
    required property string symbol
    required property string categoryTint
    required property string sizeText
    required property string title
    required property string detail
    required property string badge
    required property string kindTint
    required property string buttonText
    required property string buttonSymbol
    property OverviewPage page
    readonly property color categoryColor: Theme.color(categoryTint)
    readonly property color kindColor: Theme.color(kindTint)

    objectName: "recommendation-" + recommendationId
    implicitHeight: Math.max(230, content.implicitHeight + 32)
    radius: 16
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(card.categoryColor, 0.16) }
        GradientStop { position: 1; color: Theme.alpha(card.categoryColor, 0.04) }
    }
    border.width: 1
    border.color: Theme.alpha(categoryColor, hover.hovered ? 0.6 : 0.25)
    scale: hover.hovered ? 1.01 : 1
    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
    Behavior on border.color { ColorAnimation { duration: 180 } }

    HoverHandler { id: hover }

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            GradientFill {
                implicitWidth: 44
                implicitHeight: 44
                radius: 11
                tint: card.categoryColor
                Symbol {
                    anchors.centerIn: parent
                    name: card.symbol
                    color: "white"
                    size: Theme.title2
                }
            }
            Item { Layout.fillWidth: true }
            Badge {
                Layout.alignment: Qt.AlignTop
                text: card.badge
                tint: card.kindColor
            }
        }
        Text {
            Layout.fillWidth: true
            text: card.sizeText
            color: Theme.primary
            font.pixelSize: 30
            font.weight: Font.Bold
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            Text {
                Layout.fillWidth: true
                text: card.title
                color: Theme.primary
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: card.detail
                color: Theme.secondary
                font.pixelSize: Theme.callout
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
        Item { Layout.fillHeight: true }
        ThemedButton {
            objectName: "recommendationButton"
            Layout.fillWidth: true
            role: "primary"
            tint: card.kindColor
            large: true
            symbol: card.buttonSymbol
            text: card.buttonText
            onClicked: card.page.cleanUp(card.recommendationId)
        }
    }
}
