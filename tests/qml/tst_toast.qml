import QtQuick
import QtTest
import Corvalen

// The toast's choice between an outcome and a notice, its buttons, its self-dismissal keyed on the batch
// or the text (durations scaled down by 100), and its keyboard: held while its buttons have it.
Item {
    id: root
    width: 900
    height: 200

    // The model the host would hold.
    property var lastOutcome: null
    property var notice: null
    property bool noticeIsSuccess: false
    property var undone: []
    property int trashOpened: 0

    // Where the keyboard is before F6 takes it into the toast.
    Rectangle {
        id: elsewhere
        width: 10
        height: 10
        activeFocusOnTab: true
    }

    OutcomeToast {
        id: toast
        width: root.width
        outcome: root.lastOutcome
        notice: root.notice
        noticeIsSuccess: root.noticeIsSuccess
        durationScale: 0.01
        onCloseOutcome: root.lastOutcome = null
        onCloseNotice: root.notice = null
        onUndo: batch => root.undone.push(batch)
        onOpenTrash: root.trashOpened++
    }

    TestCase {
        name: "OutcomeToast"
        // The bound of a wait on a busy machine; each ends as soon as its condition holds.
        readonly property int patience: 60000
        when: windowShown

        function init() {
            root.lastOutcome = null
            root.notice = null
            root.noticeIsSuccess = false
            root.undone = []
            root.trashOpened = 0
            toast.durationScale = 0.01
            wait(0)
        }

        // Clicks once the capsule has come to rest.
        function click(name) {
            tryCompare(findChild(toast, "capsule"), "y", 0, patience)
            wait(50)
            mouseClick(findChild(toast, name))
        }

        function test_movedItems() {
            // Long enough to click.
            toast.durationScale = 1
            root.lastOutcome = Format.trashOutcome("b1", 3, 1500000, 0, "")
            compare(toast.state.kind, "outcome")
            compare(findChild(toast, "title").text, "Moved 3 items to the Trash · " + Format.bytes(1500000))
            compare(findChild(toast, "subtitle").text, "Empty the Trash to get the space back.")
            compare(findChild(toast, "icon").name, "checkmark.circle.fill")
            verify(findChild(toast, "openTrash").visible)
            verify(findChild(toast, "undo").visible)
            compare(toast.state.duration, 10000)
            click("undo")
            compare(root.undone, ["b1"])
            click("openTrash")
            compare(root.trashOpened, 1)
            click("close")
            compare(root.lastOutcome, null)
        }

        function test_movedItemsGoAfterTheirTime() {
            const set = Date.now()
            root.lastOutcome = Format.trashOutcome("b1", 3, 1500000, 0, "")
            compare(toast.state.duration, 100)
            tryCompare(root, "lastOutcome", null, patience)
            // Never sooner (a timer may end up to 5 % early); a busy machine only makes it later.
            verify(Date.now() - set >= 95)
        }

        function test_failuresStayTwiceAsLong() {
            root.lastOutcome = Format.trashOutcome("b2", 2, 10, 1, "Could not move it")
            compare(findChild(toast, "icon").name, "exclamationmark.triangle.fill")
            compare(findChild(toast, "subtitle").text, "1 not moved: Could not move it")
            const set = Date.now()
            compare(toast.state.duration, 200)
            tryCompare(root, "lastOutcome", null, patience)
            verify(Date.now() - set >= 190)
        }

        function test_nothingMoved() {
            root.lastOutcome = Format.trashOutcome("b3", 0, 0, 0, "")
            compare(findChild(toast, "title").text, "Nothing was moved")
            verify(!findChild(toast, "openTrash").visible)
            verify(!findChild(toast, "undo").visible)
            verify(findChild(toast, "close").visible)
        }

        function test_outcomeWinsThenNoticeShows() {
            toast.durationScale = 1
            root.notice = "Restored 2 items"
            root.noticeIsSuccess = true
            root.lastOutcome = Format.trashOutcome("b4", 1, 5, 0, "")
            compare(toast.state.kind, "outcome")
            click("close")
            compare(root.lastOutcome, null)
            toast.durationScale = 0.01
            const shown = Date.now()
            compare(toast.state.kind, "notice")
            compare(findChild(toast, "title").text, "Restored 2 items")
            compare(findChild(toast, "icon").name, "checkmark.circle.fill")
            // The notice's 120 ms count from when it shows.
            tryCompare(root, "notice", null, patience)
            verify(Date.now() - shown >= 114)
            // Dismissing leaves the success flag as it was.
            verify(root.noticeIsSuccess)
        }

        function test_newerOutcomeGetsItsFullTime() {
            root.lastOutcome = Format.trashOutcome("b5", 1, 5, 0, "")
            wait(80)
            const set = Date.now()
            root.lastOutcome = Format.trashOutcome("b6", 1, 5, 0, "")
            compare(toast.state.batch, "b6")
            tryCompare(root, "lastOutcome", null, patience)
            verify(Date.now() - set >= 95)
        }

        // While its buttons have the keyboard the toast stays past its time; let go, it gets its time again.
        // Escape gives the keyboard back where it was.
        function test_staysWhileItHasTheKeyboard() {
            toast.durationScale = 1
            elsewhere.forceActiveFocus()
            root.lastOutcome = Format.trashOutcome("b7", 2, 5, 0, "")
            tryCompare(findChild(toast, "capsule"), "y", 0, patience)
            const timer = findChild(toast.state, "toastWait")
            // Its wait starts as it has come in, which a busy machine may show a moment after its place.
            tryVerify(() => timer.active, patience)
            verify(toast.takeFocus(elsewhere))
            verify(findChild(toast, "openTrash").activeFocus)
            verify(toast.holdsFocus)
            // Its wait stopped while it has the keyboard, also as Tab goes on inside.
            verify(!timer.active)
            keyClick(Qt.Key_Tab)
            verify(findChild(toast, "undo").activeFocus)
            verify(!timer.active)
            verify(root.lastOutcome !== null)
            keyClick(Qt.Key_Escape)
            verify(elsewhere.activeFocus)
            // Its whole wait again.
            verify(timer.active)
            compare(timer.interval, 10000)
            verify(timer.remainingTime > 5000)
        }

        // Dismissed from the keyboard, the toast gives the keyboard back at once.
        function test_dismissedGivesTheKeyboardBack() {
            toast.durationScale = 1
            elsewhere.forceActiveFocus()
            root.notice = "Couldn't open the folder."
            tryCompare(findChild(toast, "capsule"), "y", 0, patience)
            verify(toast.takeFocus(elsewhere))
            verify(findChild(toast, "close").activeFocus)
            keyClick(Qt.Key_Space)
            compare(root.notice, null)
            verify(elsewhere.activeFocus)
            // With nothing shown there is nothing to take the keyboard.
            verify(!toast.takeFocus(elsewhere))
        }

        // A toast is told as it appears, once: a notice coming in under the outcome that stays, or the same
        // outcome given again, tells nothing more.
        function test_toldOnceWhileItStays() {
            toast.durationScale = 1
            appearedSpy.clear()
            shownSpy.clear()
            root.lastOutcome = Format.trashOutcome("b8", 2, 5, 0, "")
            tryCompare(appearedSpy, "count", 1, patience)
            // Each change refreshes at once and settles its waits a turn later: two signals of shownChanged.
            for (const change of [() => root.notice = "Couldn't open the folder.",
                                  () => root.lastOutcome = Format.trashOutcome("b8", 2, 5, 0, "")]) {
                const before = shownSpy.count
                change()
                tryVerify(() => shownSpy.count >= before + 2, patience)
                compare(toast.state.batch, "b8")
                compare(appearedSpy.count, 1)
            }
        }

        SignalSpy {
            id: appearedSpy
            target: toast.state
            signalName: "appeared"
        }

        SignalSpy {
            id: shownSpy
            target: toast.state
            signalName: "shownChanged"
        }

        function test_failedNoticeIsOrange() {
            toast.durationScale = 1
            root.notice = "Undo failed: the item is gone"
            compare(findChild(toast, "icon").name, "exclamationmark.triangle.fill")
            click("close")
            compare(root.notice, null)
            compare(toast.state.kind, "")
        }
    }
}
