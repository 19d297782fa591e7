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
    readonly property alias hovered: hover.hovered

    objectName: "recommendation-" + recommendationId
    implicitHeight: Math.max(230, content.implicitHeight + 32)
    radius: 16
    color: "transparent"
    border.width: 1
    border.color: Theme.alpha(categoryColor, hover.hovered ? 0.6 : 0.25)
    scale: hover.hovered ? 1.01 : 1
    Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
    Behavior on border.color { ColorAnimation { duration: 180 } }

    HoverHandler { id: hover }

    // The glow of a hovered card in its colour: about 12 pt of soft falloff, dropped 4 pt.
    DialogShadow {
        z: -2
        radius: card.radius
        depth: 8
        reach: 24
        strength: 0.3
        tint: card.categoryColor
        drop: 4 / 24
        opacity: hover.hovered ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    }
    // From the top-leading corner (0.16) to the bottom-trailing one (0.04): the sum of a falling and a
    // fading-across half, since a rounded rectangle's own gradient runs only straight down or across.
    Rectangle {
        anchors.fill: parent
        z: -1
        radius: card.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(card.categoryColor, 0.08) }
            GradientStop { position: 1; color: Theme.alpha(card.categoryColor, 0.02) }
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.alpha(card.categoryColor, 0.08) }
                GradientStop { position: 1; color: Theme.alpha(card.categoryColor, 0.02) }
            }
        }
    }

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
            // Each card has one: the name says which, after what the button shows ("Clean up: Build output").
            Accessible.name: qsTranslate("Corvalen", "%1: %2").arg(card.buttonText).arg(card.title)
            onClicked: card.page.cleanUp(card.recommendationId)
        }
    }
}
