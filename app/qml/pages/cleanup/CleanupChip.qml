import QtQuick
import QtQuick.Controls
import Corvalen

// A category chip: symbol, title and total on a capsule of the category's colour; filled while it is the
// active filter.
AbstractButton {
    id: chip

    property string chipTitle
    property string chipSymbol
    property color tint
    property string size
    property bool active
    // Black text on the filled chip (the yellow one).
    property bool darkText

    readonly property color foreground: active ? (darkText ? "black" : "white") : tint

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    font.pixelSize: Theme.callout
    Accessible.name: size.length > 0 ? chipTitle + " " + size : chipTitle
    // A toggle button: the page holds the filter, `checked` keeps showing it after a click.
    checkable: true
    checked: active
    // After the owner has heard the click: a screen reader hears the new state, not the old one first.
    onToggled: Qt.callLater(() => chip.checked = Qt.binding(() => chip.active)) // qmllint disable
    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    contentItem: Row {
        spacing: 6
        Symbol {
            name: chip.chipSymbol
            size: chip.font.pixelSize
            color: chip.foreground
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: chip.chipTitle
            font.pixelSize: chip.font.pixelSize
            font.weight: Font.Medium
            color: chip.foreground
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            visible: chip.size.length > 0
            text: chip.size
            font.pixelSize: chip.font.pixelSize
            color: chip.foreground
            opacity: 0.75
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.alpha(chip.tint, chip.hovered ? 0.18 : 0.12)
        FocusRing { control: chip; radius: parent.radius + 2 }
        // The filled look springs in and out over the quiet one.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            opacity: chip.active ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                NumberAnimation { duration: 350; easing.type: Easing.OutCubic }
            }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(chip.tint, 1.12) }
                GradientStop { position: 1; color: chip.tint }
            }
        }
    }
}
