import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One AI assistant: its symbol, title and status, Connect (or Disconnect) and Copy setup. While its
// connect or disconnect runs it shows a spinner and its buttons rest. The keyboard stays with the card
// meanwhile: the card itself holds the focus (read with its status) while the button pressed rests, and the
// button shown after (Disconnect after Connect; Connect again after a failure) takes it back, so the next
// key never lands on another assistant's card.
Rectangle {
    id: card

    required property string client
    required property string title
    required property string symbol
    required property string tint
    required property string statusText
    required property bool statusGreen
    required property bool spinner
    required property bool greenBorder
    required property string action
    required property bool actionEnabled
    required property bool copyEnabled
    required property string copyHelp

    signal toggle(bool connect)
    signal copySetup()

    // The card holds the keyboard for the button pressed until the button of the outcome shows: the status
    // is read again after the work ends, so the pressed button is back for a moment first.
    property bool holding: false
    property string pressedAction
    property string awaitedAction
    function hold(button) {
        if (!button.activeFocus) return
        card.holding = true
        card.pressedAction = card.action
        card.awaitedAction = ""
        card.forceActiveFocus(Qt.OtherFocusReason)
    }
    // The page's answer to the press (its `toggled`).
    function finished(succeeded) {
        if (!card.holding) return
        card.awaitedAction = succeeded === (card.pressedAction === "connect") ? "disconnect" : "connect"
        Qt.callLater(card.handBack) // qmllint disable
    }
    function handBack() {
        if (!card.holding || card.action !== card.awaitedAction || !card.actionEnabled) return
        const button = card.action === "connect" ? connectButton : disconnectButton
        if (!button.visible) return
        card.holding = false
        if (card.activeFocus) button.forceActiveFocus(Qt.TabFocusReason)
    }
    onActionChanged: Qt.callLater(card.handBack) // qmllint disable
    onActionEnabledChanged: Qt.callLater(card.handBack) // qmllint disable
    onActiveFocusChanged: if (!activeFocus) card.holding = false

    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: statusText

    objectName: "agent." + client
    implicitWidth: 300
    implicitHeight: column.implicitHeight + 28
    radius: 12
    color: Theme.card
    border.width: 1
    border.color: greenBorder ? Theme.alpha(Theme.green, 0.5) : Theme.alpha(Theme.secondary, 0.15)

    FocusRing {
        control: card
        radius: card.radius + 2
        shown: card.activeFocus
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 14
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            GradientFill {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 9
                tint: Theme.color(card.tint)
                Symbol {
                    anchors.centerIn: parent
                    name: card.symbol
                    size: Theme.title3
                    color: "white"
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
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
                    objectName: "status"
                    Layout.fillWidth: true
                    text: card.statusText
                    color: card.statusGreen ? Theme.green : Theme.secondary
                    font.pixelSize: Theme.caption
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
            BusyIndicator {
                objectName: "spinner"
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                visible: card.spinner
                running: visible
            }
        }

        RowLayout {
            Layout.fillWidth: true
            ThemedButton {
                id: connectButton
                objectName: "connect"
                visible: card.action === "connect"
                enabled: card.actionEnabled
                role: "primary"
                text: qsTranslate("Corvalen", "Connect")
                symbol: "link"
                tint: Theme.color(card.tint)
                Accessible.name: text + " " + card.title
                onClicked: {
                    card.hold(connectButton)
                    card.toggle(true)
                }
            }
            ThemedButton {
                id: disconnectButton
                objectName: "disconnect"
                visible: card.action === "disconnect"
                enabled: card.actionEnabled
                text: qsTranslate("Corvalen", "Disconnect")
                Accessible.name: text + " " + card.title
                onClicked: {
                    card.hold(disconnectButton)
                    card.toggle(false)
                }
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolButton {
                objectName: "copySetup"
                enabled: card.copyEnabled
                symbol: "doc.on.doc"
                text: qsTranslate("Corvalen", "Copy setup")
                help: card.copyHelp
                Accessible.name: text + " " + card.title
                onClicked: card.copySetup()
            }
        }
    }
}
