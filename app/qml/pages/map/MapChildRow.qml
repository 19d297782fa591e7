import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One child of the focused folder: its symbol and name, a bar scaled to the largest child, its size, and a
// chevron when it opens. Pointing at it highlights the same arc in the drawing; a click opens a folder; the
// context menu previews, reveals or copies the path (not for the folded-away items).
Item {
    id: row

    required property int arcIndex
    required property string name
    required property string symbol
    required property color tint
    required property real fraction
    required property string sizeText
    required property bool opens
    required property bool isFile
    required property bool hasMenu
    required property bool highlighted
    required property string accessibleName
    property MapNavigator navigator
    property bool keyboardCurrent: false

    // The context menu is the list's: one for all rows.
    signal menuRequested()

    function open() { navigator.open(arcIndex) }

    implicitHeight: 44
    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: 8
        color: row.highlighted ? Theme.alpha(row.tint, 0.16) : "transparent"
        FocusRing {
            control: row
            visible: row.keyboardCurrent
            gap: 0
            radius: 8
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 10

        Symbol {
            Layout.preferredWidth: 18
            name: row.symbol
            color: row.tint
            size: Theme.body
        }
        Column {
            id: middle
            Layout.fillWidth: true
            spacing: 5
            Text {
                width: parent.width
                text: row.name
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideMiddle
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Rectangle {
                width: row.navigator.childList.barWidth(row.fraction, middle.width)
                height: 5
                radius: 2.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.lighter(row.tint, 1.12) }
                    GradientStop { position: 1; color: row.tint }
                }
            }
        }
        Text {
            Layout.minimumWidth: 72
            horizontalAlignment: Text.AlignRight
            text: row.sizeText
            color: Theme.primary
            font.pixelSize: Theme.callout
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
        }
        Symbol {
            Layout.preferredWidth: 12
            name: "chevron.right"
            size: Theme.caption
            color: Theme.tertiary
            opacity: row.opens ? 1 : 0
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onEntered: row.navigator.enterRow(row.arcIndex)
        onExited: row.navigator.leaveRow(row.arcIndex)
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) {
                if (row.hasMenu) row.menuRequested()
            } else {
                row.open()
            }
        }
    }
}
