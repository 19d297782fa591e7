import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One chip per source that has models: its symbol, title, and how many models take how much. The selected
// chip is filled with its colour; pressing it again shows every source.
RowLayout {
    id: row

    property var chips

    signal toggled(string source)

    spacing: 10

    // Positioned, not laid out: a layout keeps the chips its Repeater removed until its next polish, and a
    // resize meanwhile crashed the window.
    Row {
        spacing: 10
        Repeater {
            model: row.chips
            delegate: AbstractButton {
                id: chip
                required property string source
                required property string title
                required property string symbol
                required property string tint
                required property string detail
                required property bool selected

                readonly property color color: Theme.color(tint)
                objectName: "chip." + source
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                leftPadding: 14
                rightPadding: 14
                topPadding: 9
                bottomPadding: 9
                Accessible.name: title + ", " + detail
                // A toggle button: the page holds which sources are chosen, `checked` keeps showing it.
                checkable: true
                checked: selected
                // After the owner has heard the click: a screen reader hears the new state, not the old one first.
                onToggled: Qt.callLater(() => chip.checked = Qt.binding(() => chip.selected)) // qmllint disable
                onClicked: row.toggled(source)
                Keys.onReturnPressed: (event) => { event.accepted = true; chip.clicked() }
                Keys.onEnterPressed: (event) => { event.accepted = true; chip.clicked() }

                contentItem: Row {
                    spacing: 8
                    Symbol {
                        name: chip.symbol
                        size: Theme.title3
                        color: chip.selected ? "white" : chip.color
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            text: chip.title
                            color: chip.selected ? "white" : chip.color
                            font.pixelSize: Theme.body
                            font.weight: Font.DemiBold
                            textFormat: Text.PlainText
                        }
                        Text {
                            text: chip.detail
                            color: chip.selected ? "white" : chip.color
                            opacity: 0.8
                            font.pixelSize: Theme.caption
                            textFormat: Text.PlainText
                        }
                    }
                }
                background: Item {
                    GradientFill {
                        anchors.fill: parent
                        radius: 12
                        tint: chip.color
                        opacity: chip.selected ? 1 : (chip.hovered ? 0.18 : 0.12)
                    }
                    FocusRing {
                        control: chip
                        radius: 14
                    }
                }
            }
        }
    }
    Item { Layout.fillWidth: true }
}
