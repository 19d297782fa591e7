import QtQuick
import QtQuick.Controls
import Corvalen

// The floating capsule at the bottom of the window that reports the last move to the Trash, with Undo
// and Open Trash, or else the app's notice. It goes away by itself (see ToastState), but not while its
// controls have the keyboard; the host clears the model when it asks to. takeFocus() gives the keyboard to
// its controls (F6), Escape gives it back. To a screen reader each outcome and notice is told as a
// notification as it shows, and announce() tells what no capsule shows (an Undo that put everything back,
// a scan's start and end); the words stay readable until the next announcement replaces them, though they
// leave the tree after an outcome's time or with the page (forgetAnnouncement()), and they are told once the
// window has settled (see Announcer), not while `holdSpeech` holds.
Item {
    id: toast

    // A trashOutcome, or null for none.
    property var outcome: null
    // A text, or null for none.
    property var notice: null
    property bool noticeIsSuccess: false
    property alias durationScale: state.durationScale
    // Announcements wait meanwhile (the Trash's journal read again after a move or an Undo, after which the
    // lists are made anew and the focus put back).
    property bool holdSpeech: false
    readonly property alias state: state
    readonly property bool shown: state.kind !== ""
    // The capsule's controls have the keyboard; from the keyboard (F6, Tab), which keeps the toast shown.
    readonly property bool holdsFocus: openTrashButton.activeFocus || undoButton.activeFocus
                                       || closeButton.activeFocus
    readonly property bool keyboardIn: openTrashButton.visualFocus || undoButton.visualFocus
                                       || closeButton.visualFocus
    // Where the keyboard was before takeFocus(), to go back to.
    property Item returnTo: null

    // Set the outcome, or the notice, to nothing.
    signal closeOutcome()
    signal closeNotice()
    signal undo(string batch)
    signal openTrash()
    // The keyboard left the capsule as it went, and the control it came from is gone: the host puts it
    // somewhere.
    signal focusLost()

    function announce(text) {
        toast.tell(text, "")
    }
    // The words, and more of them read after (an outcome's subtitle).
    function tell(text, detail) {
        // In turns: a reader reads a notification's name when it gets to it, and a second result right
        // after the first (a scan that ends as it starts) must not rename the first before it is read.
        const next = spokenA.latest ? spokenB : spokenA
        const last = spokenA.latest ? spokenA : spokenB
        last.latest = false
        next.latest = true
        next.say(text, detail)
    }
    // The announcements told leave the tree (a change of page: they were about the page left); their words
    // stay for a reader that gets to them late.
    function forgetAnnouncement() {
        spokenA.forget()
        spokenB.forget()
    }
    // Gives the keyboard to the capsule's first control, to come back to `from`; false with nothing shown.
    function takeFocus(from) {
        const first = openTrashButton.visible ? openTrashButton : closeButton
        if (!toast.shown || !first.visible) return false
        if (!toast.holdsFocus) toast.returnTo = from
        first.forceActiveFocus(Qt.ShortcutFocusReason)
        return true
    }
    function giveFocusBack() {
        const back = toast.returnTo
        toast.returnTo = null
        if (back && back.visible && back.enabled && back.Window.window) back.forceActiveFocus(Qt.OtherFocusReason)
        else toast.focusLost()
    }
    // Going away with the keyboard, the capsule gives it back at once rather than as it fades.
    onShownChanged: if (!shown && holdsFocus) giveFocusBack()

    implicitWidth: capsule.implicitWidth
    implicitHeight: capsule.implicitHeight + 18

    ToastState {
        id: state
        outcome: toast.outcome
        notice: toast.notice
        noticeIsSuccess: toast.noticeIsSuccess
        held: toast.keyboardIn
        onDismissOutcome: toast.closeOutcome()
        onDismissNotice: toast.closeNotice()
        onAppeared: toast.tell(state.title, state.subtitle)
    }

    // Heard, not seen: the words of the last results (the capsule's among them). They stay in the name
    // until the next announcement in this item; the item shows in the tree from its telling until an
    // outcome's time has passed or it is forgotten.
    component Spoken: Item {
        id: spoken
        property string text
        property string detail
        property real durationScale: 1
        property bool holdSpeech: false
        // The one of the two that holds the last announcement.
        property bool latest: false
        property bool told: false
        function say(words, more) {
            text = words
            detail = more
            announcer.announce()
        }
        function forget() {
            wait.stop()
            told = false
        }
        width: 1
        height: 1
        visible: told && text.length > 0
        Accessible.role: Accessible.Notification
        Accessible.name: text
        Accessible.description: detail
        Announcer {
            id: announcer
            target: spoken
            hold: spoken.holdSpeech
            onTelling: {
                spoken.told = true
                wait.restart()
            }
        }
        Timer {
            id: wait
            interval: 10000 * spoken.durationScale
            onTriggered: spoken.told = false
        }
    }
    Spoken {
        id: spokenA
        objectName: "announcement"
        durationScale: toast.durationScale
        holdSpeech: toast.holdSpeech
    }
    Spoken {
        id: spokenB
        objectName: "announcement"
        durationScale: toast.durationScale
        holdSpeech: toast.holdSpeech
    }

    // What the capsule shows; kept while it fades out.
    QtObject {
        id: shownItem
        property bool success: true
        property string title
        property string subtitle
        property bool undoable: false
        property string batch
        property bool isOutcome: false
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "success"
        value: state.success
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "title"
        value: state.title
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "subtitle"
        value: state.subtitle
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "undoable"
        value: state.undoable
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "batch"
        value: state.batch
    }
    Binding {
        target: shownItem
        when: toast.shown
        restoreMode: Binding.RestoreNone
        property: "isOutcome"
        value: state.kind === "outcome"
    }

    Rectangle {
        id: capsule
        objectName: "capsule"
        anchors.horizontalCenter: parent.horizontalCenter
        y: toast.shown ? 0 : toast.height + 12
        opacity: toast.shown ? 1 : 0
        visible: opacity > 0
        width: Math.min(implicitWidth, toast.width > 0 ? toast.width - 24 : implicitWidth)
        implicitWidth: row.implicitWidth + 32
        implicitHeight: row.implicitHeight + 24
        // A capsule for one or two lines; a longer notice keeps rounded corners rather than a pill.
        radius: Math.min(height / 2, 22)
        color: Theme.material
        // What holds the controls F6 reaches; its words are told through the announcements above.
        Accessible.role: Accessible.Pane
        Accessible.name: shownItem.title
        Accessible.description: shownItem.subtitle
        Keys.onEscapePressed: toast.giveFocusBack()
        border.width: 1
        border.color: Theme.alpha(Theme.separator, 0.6)
        Behavior on y { SpringAnimation { spring: 3.5; damping: 0.35; epsilon: 0.25 } }
        Behavior on opacity { NumberAnimation { duration: 220 } }

        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: -6
            radius: parent.radius
            color: Theme.alpha(Theme.shadow, 0.10)
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12

            Symbol {
                id: icon
                objectName: "icon"
                name: shownItem.success ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
                color: shownItem.success ? Theme.green : Theme.orange
                size: Theme.title3 + 2
                anchors.verticalCenter: parent.verticalCenter
                SequentialAnimation on scale {
                    id: bounce
                    running: false
                    NumberAnimation { to: 1.25; duration: 140; easing.type: Easing.OutQuad }
                    NumberAnimation { to: 1; duration: 260; easing.type: Easing.OutBack }
                }
                Connections {
                    target: shownItem
                    function onTitleChanged() { bounce.restart() }
                }
            }
            Column {
                spacing: 1
                anchors.verticalCenter: parent.verticalCenter
                // What the capsule can give the texts once the icon, the buttons and the paddings have theirs.
                readonly property real room: (toast.width > 0 ? toast.width - 24 : 100000) - 32
                    - icon.implicitWidth - closeButton.implicitWidth - 12 * (openTrashButton.visible ? 4 : 2)
                    - (openTrashButton.visible ? openTrashButton.implicitWidth + undoButton.implicitWidth : 0)
                // An outcome's texts keep to 420 points; a notice may take the whole width and three lines.
                width: Math.max(80, Math.min(Math.max(titleText.implicitWidth, subtitleText.implicitWidth),
                                             shownItem.isOutcome ? 420 : room, room))
                Text {
                    id: titleText
                    objectName: "title"
                    width: parent.width
                    text: shownItem.title
                    color: Theme.primary
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    wrapMode: shownItem.isOutcome ? Text.NoWrap : Text.Wrap
                    maximumLineCount: shownItem.isOutcome ? 1 : 3
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    id: subtitleText
                    objectName: "subtitle"
                    width: parent.width
                    visible: shownItem.subtitle.length > 0
                    text: shownItem.subtitle
                    color: Theme.secondary
                    font.pixelSize: Theme.caption
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
            ThemedButton {
                id: openTrashButton
                objectName: "openTrash"
                visible: shownItem.isOutcome && shownItem.undoable
                text: qsTranslate("Corvalen", "Open Trash")
                anchors.verticalCenter: parent.verticalCenter
                help: qsTranslate("Corvalen", "Show the Trash in Finder. The space comes back when you empty it.")
                onClicked: toast.openTrash()
            }
            ThemedButton {
                id: undoButton
                objectName: "undo"
                visible: shownItem.isOutcome && shownItem.undoable
                text: qsTranslate("Corvalen", "Undo")
                anchors.verticalCenter: parent.verticalCenter
                help: qsTranslate("Corvalen", "Undo (⌘Z)")
                onClicked: toast.undo(shownItem.batch)
            }
            ThemedButton {
                id: closeButton
                objectName: "close"
                role: "plain"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 24
                implicitHeight: 24
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                contentItem: Symbol {
                    name: "xmark"
                    color: Theme.secondary
                    size: Theme.caption + 1
                    font.bold: true
                }
                Accessible.name: qsTranslate("Corvalen", "Dismiss")
                help: qsTranslate("Corvalen", "Dismiss")
                onClicked: shownItem.isOutcome ? toast.closeOutcome() : toast.closeNotice()
            }
        }
    }
}
