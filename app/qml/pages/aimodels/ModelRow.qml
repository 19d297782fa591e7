import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One model of the list: the source's tile, the name with its parameters, quantization and format, a bar
// of its size against the largest listed model, when a file of it was last read, its size, and its menu.
RowLayout {
    id: row

    required property int index
    required property string modelId
    required property string name
    // The name as a screen reader reads it: each byte of a name that is not text told apart.
    required property string spokenName
    required property string symbol
    required property string tint
    required property string parameters
    required property string quantization
    required property string format
    required property string lastUsed
    required property string sizeText
    required property double fraction
    required property var menu
    // (available width, fraction) → the bar's width.
    property var barWidthOf: (available, fraction) => available * fraction
    // False while another move runs: "Move to Trash…" waits for it.
    property bool canMove: true

    signal menuAction(string action)

    objectName: "model." + modelId
    spacing: 12

    component ActionItem: MenuItem {
        id: item
        property string kind
        property bool destructive
        contentItem: Text {
            leftPadding: 4
            text: item.text
            font: item.font
            color: !item.enabled ? Theme.tertiary
                 : item.highlighted ? item.palette.highlightedText
                 : item.destructive ? Theme.red : item.palette.windowText
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
        }
    }
    Component {
        id: actionItem
        ActionItem {
            onTriggered: row.menuAction(kind)
        }
    }
    Component {
        id: separator
        MenuSeparator {}
    }

    GradientFill {
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        radius: 8
        tint: Theme.color(row.tint)
        Symbol {
            anchors.centerIn: parent
            name: row.symbol
            color: "white"
        }
    }

    ColumnLayout {
        // Takes what the fixed columns leave; a long name never widens the row.
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 4
        // The name, cut at its end when the badges after it would not fit.
        Item {
            id: nameLine
            Layout.fillWidth: true
            implicitHeight: Math.max(nameText.implicitHeight, badges.implicitHeight)
            Text {
                id: nameText
                objectName: "name"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(40, nameLine.width - badges.implicitWidth - 6))
                text: row.name
                Accessible.name: row.spokenName
                color: Theme.primary
                font.pixelSize: Theme.body
                font.weight: Font.Medium
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Row {
                id: badges
                x: nameText.width + 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Badge {
                    visible: row.parameters.length > 0
                    text: row.parameters
                    tint: Theme.blue
                }
                Badge {
                    visible: row.quantization.length > 0
                    text: row.quantization
                    tint: Theme.purple
                }
                Badge {
                    text: row.format
                    tint: Theme.secondary
                }
            }
        }
        Item {
            id: track
            Layout.fillWidth: true
            implicitHeight: 4
            GradientFill {
                objectName: "bar"
                height: 4
                radius: 2
                width: row.barWidthOf(track.width, row.fraction) // qmllint disable type
                tint: Theme.color(row.tint)
            }
        }
    }

    Text {
        objectName: "lastUsed"
        Layout.preferredWidth: 130
        text: row.lastUsed
        color: Theme.secondary
        font.pixelSize: Theme.caption
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
    Text {
        objectName: "size"
        // "Shared with …" in place of a size takes more room, up to a limit.
        Layout.preferredWidth: Math.max(80, Math.min(implicitWidth, 200))
        elide: Text.ElideRight
        text: row.sizeText
        color: Theme.primary
        font.pixelSize: Theme.body
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
    }
    SymbolButton {
        id: more
        objectName: "actions"
        symbol: "ellipsis.circle"
        help: qsTranslate("Corvalen", "Actions")
        Accessible.description: row.spokenName
        font.pixelSize: Theme.title3 + 2
        onClicked: {
            while (actions.count > 0)
                actions.takeItem(0).destroy()
            for (const entry of row.menu) {
                if (entry.action === "separator") {
                    actions.addItem(separator.createObject(null))
                } else {
                    actions.addItem(actionItem.createObject(null, {
                        text: entry.text,
                        kind: entry.action,
                        destructive: entry.destructive,
                        enabled: entry.action !== "trash" || row.canMove
                    }))
                }
            }
            actions.popup(more, 0, more.height)
        }
    }
    ThemedMenu {
        id: actions
        objectName: "menu"
    }
}
