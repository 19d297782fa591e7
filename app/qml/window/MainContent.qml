import QtQuick
import QtQuick.Controls
import Corvalen

// The split view: the sidebar (272 to 350 points, 272 at first) and the detail area (at least 680).
SplitView {
    id: split

    // Only the frame of the sidebar and the detail area.
    Accessible.ignored: true

    orientation: Qt.Horizontal
    handle: Rectangle {
        implicitWidth: 1
        color: Theme.alpha(Theme.separator, SplitHandle.hovered || SplitHandle.pressed ? 1 : 0.7)
        // A wider grip than the line it draws.
        containmentMask: Item {
            x: -3
            width: 7
            height: split.height
        }
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        SplitView.minimumWidth: 272
        SplitView.preferredWidth: 272
        SplitView.maximumWidth: 350
    }
    function focusSearch() {
        return detail.focusSearch()
    }
    // The toast's controls take the keyboard (F6), while it shows.
    readonly property bool toastShown: detail.toastShown
    function focusToast() {
        return detail.focusToast()
    }

    // A change of page takes the focus into the page, so that a screen reader says where the user is
    // (Ctrl+1 … 5, the View menu, a link). Not a change made in the sidebar (a row pressed, the arrow keys):
    // the row of the new page has the focus, and the arrow keys go on from it. Once the change is over (a
    // command may still put the focus somewhere of its own, as F1 into Help's search).
    Connections {
        target: App
        function onRouteChanged() { if (!sidebar.choosing) Qt.callLater(split.enterPage) } // qmllint disable
    }
    function enterPage() {
        detail.enterPage()
    }
    // The first report replaces the first-scan view with the page (and deleting the data brings the welcome
    // back): the focus goes into what replaced it, unless the keyboard is on the sidebar's pages. Help,
    // What's New and Profile stay as they are.
    Connections {
        target: detail
        function onHasReportChanged() { // qmllint disable
            if (!detail.standalone && !sidebar.browsing) Qt.callLater(split.enterPage) // qmllint disable
        }
    }
    // Once the window shows it (after the splash) the focus goes where the page shown begins: the welcome's
    // Scan button, or the page's own control or its heading. Left alone when the keyboard is already in it.
    onVisibleChanged: if (visible) Qt.callLater(split.enterStart) // qmllint disable
    Component.onCompleted: Qt.callLater(split.enterStart) // qmllint disable
    function enterStart() {
        if (!split.visible || !split.enabled) return
        for (let item = split.Window.activeFocusItem; item; item = item.parent)
            if (item === split) return
        detail.enterPage()
    }
    readonly property var pageItem: detail.pageItem

    DetailArea {
        id: detail
        objectName: "detail"
        SplitView.minimumWidth: 680
        SplitView.fillWidth: true
    }
}
