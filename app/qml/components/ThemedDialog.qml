import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The base of every dialog and alert in the main window: modal over the window, which it dims; a rounded,
// shadowed surface with room around its content; an optional symbol (or the application's icon) beside a
// bold title; and the buttons at the bottom right, the accept button in the primary role (red with
// `destructive`). Return presses the accept button (or the dialog's button that has the keyboard focus),
// Escape rejects; both also when nothing in the dialog has the focus. Put the content as children:
//   ThemedDialog { title: qsTranslate("Corvalen", "Remove?"); acceptText: qsTranslate("Corvalen", "Move to Trash"); rejectText: qsTranslate("Corvalen", "Cancel")
//                  destructive: true; onAccepted: …; Label { text: … } }
// `alternativeText` adds a third button at the left (Skip This Version); it emits `alternative()` and closes.
// As it opens the focus goes onto `initialFocus` (the accept button while it can be pressed, else Cancel;
// Cancel for a question with `deletes`, so that Return alone never removes anything for good),
// stays inside while it is open, and goes back to where it was when it closes (DialogFocus).
Dialog {
    id: dialog

    property string symbol
    property color symbolColor: Theme.orange
    // The application's icon beside the title instead of a symbol.
    property bool appIcon: false
    property string acceptText: qsTranslate("Corvalen", "OK")
    // Empty: no Cancel button (Escape still rejects).
    property string rejectText
    property string alternativeText
    property bool destructive: false
    // The accept button removes something that no Undo brings back: the question opens on Cancel.
    property bool deletes: false
    // False: the accept button is disabled and Return does not accept.
    property bool acceptEnabled: true
    // False: the title names the dialog to a screen reader only (the content shows its own).
    property bool titleShown: true
    // The width of the content; the dialog never gets wider than its window allows.
    property real bodyWidth: 380
    // The control that takes the focus as the dialog opens.
    property Item initialFocus: (acceptButton.enabled && !dialog.deletes) || !rejectButton.visible ? acceptButton
                                                                                  : rejectButton

    signal alternative()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    // Escape goes through the shortcut below, so that it always means reject.
    closePolicy: Popup.NoAutoClose
    width: Math.min(bodyWidth + leftPadding + rightPadding, parent ? parent.width - 60 : 10000)
    padding: 22
    topPadding: 16
    bottomPadding: 16
    spacing: 10
    palette.window: Theme.window

    Overlay.modal: Rectangle {
        color: Theme.alpha(Theme.shadow, Theme.dark ? 0.45 : 0.22)
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 }
    }

    background: Rectangle {
        radius: 12
        color: Theme.dark ? Qt.lighter(Theme.window, 1.25) : Theme.window
        border.width: 1
        border.color: Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.7)
        DialogShadow { radius: parent.radius }
    }

    header: Item {
        visible: (dialog.titleShown && dialog.title.length > 0) || dialog.symbol.length > 0 || dialog.appIcon
        implicitHeight: visible ? headerRow.implicitHeight + 20 : 0
        implicitWidth: headerRow.implicitWidth + dialog.leftPadding + dialog.rightPadding
        RowLayout {
            id: headerRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: dialog.leftPadding
            anchors.rightMargin: dialog.rightPadding
            spacing: 12
            AppIconView {
                visible: dialog.appIcon
                size: 40
            }
            Symbol {
                objectName: "dialogSymbol"
                visible: !dialog.appIcon && dialog.symbol.length > 0
                name: dialog.symbol
                color: dialog.symbolColor
                size: 28
            }
            Text {
                objectName: "dialogTitle"
                Layout.fillWidth: true
                text: dialog.title
                color: Theme.primary
                font.pixelSize: Theme.headline + 2
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 22
        implicitWidth: buttons.implicitWidth + dialog.leftPadding + dialog.rightPadding
        RowLayout {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: dialog.leftPadding
            anchors.rightMargin: dialog.rightPadding
            spacing: 8
            ThemedButton {
                id: alternativeButton
                objectName: "alternativeButton"
                visible: dialog.alternativeText.length > 0
                text: dialog.alternativeText
                onClicked: {
                    dialog.alternative()
                    dialog.close()
                }
            }
            Item { Layout.fillWidth: true }
            ThemedButton {
                id: rejectButton
                objectName: "rejectButton"
                visible: dialog.rejectText.length > 0
                text: dialog.rejectText
                Layout.minimumWidth: 76
                onClicked: dialog.reject()
            }
            ThemedButton {
                id: acceptButton
                objectName: "acceptButton"
                role: dialog.destructive ? "destructive" : "primary"
                text: dialog.acceptText
                enabled: dialog.acceptEnabled
                Layout.minimumWidth: 76
                onClicked: dialog.accept()
            }
        }
    }

    DialogFocus {
        dialog: dialog
        initial: dialog.initialFocus
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.visible
        onActivated: {
            if (alternativeButton.activeFocus) alternativeButton.clicked()
            else if (rejectButton.activeFocus) rejectButton.clicked()
            else if (dialog.acceptEnabled) dialog.accept()
        }
    }
    Shortcut {
        sequence: "Escape"
        enabled: dialog.visible
        onActivated: dialog.reject()
    }
}
