import QtQuick
import QtQuick.Layouts
import Corvalen

// The weights stored more than once: how much could be freed in all, and per weight file its copies, the
// model that holds each, whether the copy is a clone, and what can be done about it.
Rectangle {
    id: panel

    property string title
    property var duplicates
    // False while another move runs: "Remove this copy…" waits for it.
    property bool canMove: true

    signal copyCommand(string modelId)
    signal remove(string modelId)

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: Theme.alpha(Theme.orange, 0.06)
    border.width: 1
    border.color: Theme.alpha(Theme.orange, 0.35)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Symbol {
                name: "doc.on.doc.fill"
                size: Theme.title3
                color: Theme.orange
            }
            Text {
                objectName: "wasted"
                Layout.fillWidth: true
                text: panel.title
                color: Theme.orange
                font.pixelSize: Theme.title3
                font.weight: Font.Bold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Text {
                text: qsTranslate("Corvalen", "Same weights, different apps")
                color: Theme.secondary
                font.pixelSize: Theme.callout
                textFormat: Text.PlainText
            }
        }

        // Positioned, not laid out: a layout keeps the rows its Repeater removed until its next polish, and a
        // resize meanwhile crashed the window.
        Column {
            id: boxes
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: panel.duplicates
                delegate: Rectangle {
                    id: box
                    required property string line
                    required property var copies
                    width: boxes.width
                    implicitHeight: boxColumn.implicitHeight + 24
                    radius: 10
                    color: Theme.alpha(Theme.orange, 0.07)

                    ColumnLayout {
                        id: boxColumn
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 6
                        Text {
                            Layout.fillWidth: true
                            text: box.line
                            color: Theme.primary
                            font.pixelSize: Theme.callout
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                        Column {
                            id: copyRows
                            Layout.fillWidth: true
                            spacing: 6
                            Repeater {
                                model: box.copies
                                delegate: RowLayout {
                                    id: copy
                                    required property var modelData
                                    width: copyRows.width
                                    spacing: 8
                                    Symbol {
                                        Layout.preferredWidth: 18
                                        name: copy.modelData.symbol
                                        color: copy.modelData.found ? Theme.color(copy.modelData.tint) : Theme.secondary
                                    }
                                    // The model's name, cut in its middle when its source and badge would not fit.
                                    Item {
                                        id: nameLine
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 0
                                        implicitHeight: Math.max(copyName.implicitHeight, extras.implicitHeight)
                                        Text {
                                            id: copyName
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.min(implicitWidth, Math.max(40, nameLine.width - extras.implicitWidth - 8))
                                            text: copy.modelData.name
                                            Accessible.name: copy.modelData.spokenName
                                            color: Theme.primary
                                            font.pixelSize: Theme.body
                                            elide: Text.ElideMiddle
                                            textFormat: Text.PlainText
                                        }
                                        Row {
                                            id: extras
                                            x: copyName.width + 8
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 8
                                            Text {
                                                visible: text.length > 0
                                                text: copy.modelData.sourceTitle
                                                color: Theme.secondary
                                                font.pixelSize: Theme.caption
                                                textFormat: Text.PlainText
                                                anchors.verticalCenter: parent.verticalCenter
                                            }
                                            Badge {
                                                objectName: "clone"
                                                visible: copy.modelData.clone
                                                text: qsTranslate("Corvalen", "Shares storage (clone)")
                                                tint: Theme.green
                                                anchors.verticalCenter: parent.verticalCenter
                                            }
                                        }
                                    }
                                    ThemedButton {
                                        visible: copy.modelData.button.length > 0
                                        enabled: copy.modelData.button !== "remove" || panel.canMove
                                        text: copy.modelData.buttonText
                                        Accessible.description: copy.modelData.spokenName
                                        onClicked: copy.modelData.button === "copyCommand" ? panel.copyCommand(copy.modelData.modelId)
                                                                                           : panel.remove(copy.modelData.modelId)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
