import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The welcome before the first scan: what the app does in three steps, its two promises, and the one
// action that matters. Return presses "Scan my Mac".
Item {
    id: welcome

    property bool appeared: false

    signal scan()
    signal howItWorks()

    implicitWidth: column.implicitWidth + 80
    implicitHeight: column.implicitHeight + 80
    Component.onCompleted: appeared = true

    // Return presses the primary button while the page is shown, wherever the focus is.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: welcome.visible
        onActivated: welcome.scan()
    }

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: 18

        AppIconView {
            objectName: "icon"
            Layout.alignment: Qt.AlignHCenter
            size: 128
            scale: welcome.appeared ? 1 : 0.8
            opacity: welcome.appeared ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 600; easing.type: Easing.OutBack; easing.overshoot: 2.2 } }
            Behavior on opacity { NumberAnimation { duration: 400 } }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: qsTranslate("Corvalen", "Find out what's filling your Mac")
            color: Theme.primary
            font.pixelSize: Theme.largeTitle
            font.weight: Font.Bold
            textFormat: Text.PlainText
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Corvalen maps every folder, then finds Xcode leftovers, simulators, node_modules,\nAI models, Docker disks and agent worktrees you can safely remove.")
            color: Theme.secondary
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
        // Positioned, not laid out: a layout keeps the steps its Repeater removed until its next polish, and
        // a resize meanwhile crashed the window.
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 14
            Repeater {
                model: [
                    { number: 1, title: QT_TRANSLATE_NOOP("Corvalen", "Scan"), symbol: "magnifyingglass",
                      text: QT_TRANSLATE_NOOP("Corvalen", "Measures every folder — sizes and dates only.") },
                    { number: 2, title: QT_TRANSLATE_NOOP("Corvalen", "Review"), symbol: "checklist",
                      text: QT_TRANSLATE_NOOP("Corvalen", "Each suggestion is marked Safe or Review.") },
                    { number: 3, title: QT_TRANSLATE_NOOP("Corvalen", "Clean"), symbol: "arrow.uturn.backward",
                      text: QT_TRANSLATE_NOOP("Corvalen", "Moves to the Trash, with one-click Undo.") }
                ]
                delegate: Rectangle {
                    id: step
                    required property var modelData
                    objectName: "step" + modelData.number
                    width: 200
                    height: Math.max(92, stepColumn.implicitHeight + 28)
                    radius: 12
                    color: Theme.card
                    ColumnLayout {
                        id: stepColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 14
                        spacing: 6
                        Row {
                            spacing: 6
                            Symbol {
                                name: step.modelData.symbol
                                color: Theme.accent
                                size: Theme.headline
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                                text: qsTranslate("Corvalen", "%1. %2").arg(step.modelData.number).arg(qsTranslate("Corvalen", step.modelData.title))
                                color: Theme.primary
                                font.pixelSize: Theme.headline
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTranslate("Corvalen", step.modelData.text)
                            color: Theme.secondary
                            font.pixelSize: Theme.callout
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
        TintButton {
            objectName: "scan"
            // What the welcome starts from (the detail area gives it the focus once it shows).
            focus: true
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Corvalen", "Scan my Mac")
            symbol: "magnifyingglass"
            large: true
            leftPadding: 26
            rightPadding: 26
            topPadding: 9
            bottomPadding: 9
            font.pixelSize: Theme.body + 2
            onClicked: welcome.scan()
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    name: "lock"
                    color: Theme.secondary
                    size: Theme.caption
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: qsTranslate("Corvalen", "Nothing leaves your Mac")
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            TrashPromise {
                style: "short"
                color: Theme.secondary
                pixelSize: Theme.caption
                anchors.verticalCenter: parent.verticalCenter
            }
            LinkButton {
                objectName: "howItWorks"
                text: qsTranslate("Corvalen", "How it works")
                font.pixelSize: Theme.caption
                anchors.verticalCenter: parent.verticalCenter
                onClicked: welcome.howItWorks()
            }
        }
    }
}
