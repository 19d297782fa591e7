import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Uninstall sheet over the Apps page: the app and the files installed with it (always included) and
// what it left behind, each with a tick, the total of what goes, a warning with Quit while the app runs, and Move to Trash after asking.
// Open exactly while the page has a sheet; every way of closing it tells the sheet, which ends it.
Dialog {
    id: dialog

    property UninstallSheet sheet

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    width: Math.min(600, parent ? parent.width - 40 : 600)
    height: parent ? Math.min(implicitHeight, parent.height - 40) : implicitHeight
    padding: 24
    palette.window: Theme.window
    // What a screen reader calls the sheet; its own heading shows the title, so the dialog's header stays
    // empty.
    title: sheet ? sheet.title : ""
    header: Item {}

    onSheetChanged: {
        if (sheet)
            open()
        else
            close()
    }
    Component.onCompleted: if (sheet) open()
    onClosed: if (sheet) sheet.close()

    Overlay.modal: Rectangle {
        color: Theme.alpha(Theme.shadow, Theme.dark ? 0.45 : 0.22)
    }
    background: Rectangle {
        radius: 12
        color: Theme.dark ? Qt.lighter(Theme.window, 1.25) : Theme.window
        border.width: 1
        border.color: Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.7)
        DialogShadow { radius: parent.radius }
    }

    contentItem: ColumnLayout {
        spacing: 16
        enabled: dialog.sheet !== null

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Image {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                source: dialog.sheet ? dialog.sheet.iconSource : ""
                sourceSize.width: 112
                sourceSize.height: 112
                fillMode: Image.PreserveAspectFit
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: 3
                Text {
                    objectName: "sheetTitle"
                    Layout.fillWidth: true
                    text: dialog.sheet ? dialog.sheet.title : ""
                    color: Theme.primary
                    font.pixelSize: Theme.title2
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.Heading
                }
                Text {
                    objectName: "sheetSubtitle"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: dialog.sheet ? dialog.sheet.subtitle : ""
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
            }
            Text {
                objectName: "sheetTotal"
                Accessible.role: Accessible.StaticText
                Accessible.name: dialog.sheet ? dialog.sheet.totalSpoken : ""
                text: dialog.sheet ? dialog.sheet.totalText : ""
                color: Theme.primary
                font.pixelSize: 26
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
        }

        RowLayout {
            objectName: "runningWarning"
            Layout.fillWidth: true
            visible: dialog.sheet !== null && dialog.sheet.running
            spacing: 6
            Symbol {
                name: "exclamationmark.triangle.fill"
                color: Theme.orange
            }
            Text {
                Layout.fillWidth: true
                text: dialog.sheet ? dialog.sheet.warningText : ""
                color: Theme.orange
                font.pixelSize: Theme.body
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        ScrollView {
            id: scroller
            objectName: "sheetList"
            // Only a frame that scrolls the list of what goes.
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(160, Math.min(340, list.implicitHeight))
            Layout.minimumHeight: 120
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical.policy: list.implicitHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            contentWidth: availableWidth

            ColumnLayout {
                id: list
                width: scroller.availableWidth
                spacing: 10

                AppsSheetItem {
                    objectName: "appItem"
                    Layout.fillWidth: true
                    title: dialog.sheet ? dialog.sheet.appTitle : ""
                    detail: dialog.sheet ? dialog.sheet.appDetail : ""
                    spokenTitle: dialog.sheet ? dialog.sheet.spokenAppTitle : ""
                    spokenDetail: dialog.sheet ? dialog.sheet.spokenAppDetail : ""
                    sizeText: dialog.sheet ? dialog.sheet.appSizeText : ""
                    checked: true
                    enabled: false
                }

                // What was installed with it (its desktop entry, its icon) goes with it. Positioned, not laid
                // out: a layout keeps the rows its Repeaters removed until its next polish, and a resize
                // meanwhile crashed the window.
                Column {
                    id: companionList
                    Layout.fillWidth: true
                    visible: companionRows.count > 0
                    spacing: 10
                    Repeater {
                        id: companionRows
                        model: dialog.sheet ? dialog.sheet.companions : []
                        delegate: AppsSheetItem {
                            required property var modelData
                            objectName: "companion:" + modelData.path
                            width: companionList.width
                            title: modelData.title
                            detail: modelData.detail
                            spokenTitle: modelData.spokenTitle
                            spokenDetail: modelData.spokenDetail
                            sizeText: modelData.sizeText
                            checked: true
                            enabled: false
                        }
                    }
                }

                RowLayout {
                    objectName: "searching"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: dialog.sheet !== null && dialog.sheet.searching
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    BusyIndicator {
                        running: parent.visible
                        padding: 1
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                    }
                    Text {
                        text: qsTranslate("Corvalen", "Finding what it left behind…")
                        color: Theme.secondary
                        font.pixelSize: Theme.body
                        textFormat: Text.PlainText
                    }
                    Item { Layout.fillWidth: true }
                }

                Text {
                    objectName: "nothingLeft"
                    visible: dialog.sheet !== null && dialog.sheet.nothingLeft
                    text: qsTranslate("Corvalen", "It left nothing in your Library.")
                    color: Theme.secondary
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }

                Column {
                    id: leftoverList
                    Layout.fillWidth: true
                    visible: leftoverRows.count > 0
                    spacing: 10
                    Repeater {
                        id: leftoverRows
                        model: dialog.sheet ? dialog.sheet.leftovers : null
                        delegate: AppsSheetItem {
                            required property int index
                            required property string path
                            required property string badge
                            required property string accessibleName
                            required spokenDetail
                            required title
                            required detail
                            required sizeText
                            required checked
                            required badgeText
                            objectName: "leftover:" + path
                            width: leftoverList.width
                            badgeTint: badge === "documents" ? Theme.orange : Theme.secondary
                            tickName: accessibleName
                            onToggled: (on) => dialog.sheet.setChecked(index, on)
                        }
                    }
                }
            }
        }

        Text {
            Layout.fillWidth: true
            text: qsTranslate("Corvalen", "Everything moves to the Trash, and Undo puts it all back. Items marked as possibly holding your documents, or matched only by name, stay unless you tick them.")
            color: Theme.secondary
            font.pixelSize: Theme.callout
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ThemedButton {
                objectName: "revealApp"
                text: qsTranslate("Corvalen", "Reveal in Finder")
                onClicked: dialog.sheet.reveal()
            }
            Item { Layout.fillWidth: true }
            ThemedButton {
                id: cancelButton
                objectName: "cancelSheet"
                text: qsTranslate("Corvalen", "Cancel")
                Layout.minimumWidth: 76
                onClicked: dialog.sheet.close()
            }
            ThemedButton {
                id: quitButton
                objectName: "quitApp"
                visible: dialog.sheet !== null && dialog.sheet.showsQuit
                role: "primary"
                text: dialog.sheet ? dialog.sheet.quitText : ""
                onClicked: dialog.sheet.quit()
            }
            ThemedButton {
                id: moveButton
                objectName: "moveApp"
                visible: dialog.sheet !== null && !dialog.sheet.showsQuit
                role: "destructive"
                text: qsTranslate("Corvalen", "Move to Trash")
                enabled: dialog.sheet !== null && dialog.sheet.moveEnabled
                Layout.minimumWidth: 76
                onClicked: dialog.sheet.askToMove()
            }
        }
    }

    TrashConfirmDialog {
        objectName: "confirmUninstall"
        confirmation: dialog.sheet ? dialog.sheet.confirmation : null
        message: dialog.sheet ? dialog.sheet.confirmMessage : ""
    }

    // As it opens the focus goes onto the button Return presses (Move to Trash, or Quit while the app runs),
    // every time: Move to Trash takes it once the search for leftovers has returned. It goes back to where it
    // was when the sheet closes.
    DialogFocus {
        dialog: dialog
        initial: quitButton.visible ? quitButton : moveButton
    }

    // Return moves (once the search has returned), Escape cancels; the confirmation has its own keys.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible && dialog.sheet !== null && !dialog.sheet.confirmation.confirming
        onActivated: {
            if (dialog.sheet.showsQuit) return
            dialog.sheet.askToMove()
        }
    }
    Shortcut {
        sequence: "Escape"
        enabled: dialog.visible && dialog.sheet !== null && !dialog.sheet.confirmation.confirming
        onActivated: dialog.sheet.close()
    }
}
