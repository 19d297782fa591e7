import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Corvalen

// Auto, Light or Dark: three buttons side by side that choose the window's appearance, radio buttons to
// assistive technology with the chosen one checked. `model` is whatever holds the choice as `appearance`
// (the app model; the theme by default).
Rectangle {
    id: appearanceSwitch

    property var model: Theme

    implicitWidth: buttons.implicitWidth + 6
    implicitHeight: buttons.implicitHeight + 6
    radius: 11
    color: Theme.alpha(Theme.secondary, 0.09)
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTranslate("Corvalen", "Appearance")

    Row {
        id: buttons
        anchors.fill: parent
        anchors.margins: 3
        spacing: 2

        Repeater {
            model: [
                { raw: "system", symbol: "circle.lefthalf.filled" },
                { raw: "light", symbol: "sun.max.fill" },
                { raw: "dark", symbol: "moon.fill" }
            ]
            delegate: T.RadioButton {
                id: button
                required property var modelData
                readonly property bool selected: appearanceSwitch.model.appearance === modelData.raw
                objectName: modelData.raw
                width: (buttons.width - 2 * buttons.spacing) / 3
                implicitWidth: label.implicitWidth + 16
                implicitHeight: label.implicitHeight + 12
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                // The model holds the choice: a click asks for it, and `checked` keeps showing the model's.
                autoExclusive: false
                checked: selected
                // After the owner has heard the click: a screen reader hears the new state, not the old one first.
                onToggled: Qt.callLater(() => button.checked = Qt.binding(() => button.selected)) // qmllint disable
                text: Format.appearanceShortLabel(modelData.raw)
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: modelData.raw === "system" ? qsTranslate("Corvalen", "Automatic: follow macOS")
                            : qsTranslate("Corvalen", "Always %1").arg(Format.appearanceLabel(modelData.raw))
                onClicked: appearanceSwitch.model.appearance = modelData.raw

                background: Rectangle {
                    radius: 8
                    color: button.selected ? Theme.alpha(Theme.secondary, 0.2) : "transparent"
                    FocusRing {
                        control: button
                        gap: 0
                        radius: 8
                    }
                }
                Keys.onReturnPressed: button.clicked()
                Keys.onEnterPressed: button.clicked()
                indicator: null
                contentItem: Item {
                    Row {
                        id: label
                        anchors.centerIn: parent
                        spacing: 4
                        Symbol {
                            name: button.modelData.symbol
                            color: button.selected ? Theme.primary : Theme.secondary
                            size: 12
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: button.text
                            color: button.selected ? Theme.primary : Theme.secondary
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
