import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The right column: a bar with the page's title and the Scan button (or the running scan), the banner of a
// rescan over existing results, the page of App.route (or the first-scan view until a report exists), and
// the toast over everything. The page is made afresh on every change of route.
Item {
    id: detail

    readonly property string route: App.route
    readonly property bool hasReport: App.scanner.hasReport
    readonly property bool scanning: App.scanner.isScanning
    // Help, What's New and Profile open before the first scan and carry no banner.
    readonly property bool standalone: route === "help" || route === "whatsNew" || route === "profile"
    readonly property bool showsBanner: scanning && hasReport && !standalone
    // The page shown (the Edit menu's Delete asks it whether anything is picked).
    readonly property var pageItem: page.item

    // Puts the focus into the page shown (after a change of page): on the control it chose, else on its
    // heading (the new page's own).
    function enterPage() {
        keeper.enter()
    }
    // Before the first report: the welcome's own control, or the first scan's.
    readonly property bool welcoming: !standalone && !hasReport
    // A control of the page that goes away (a bar hidden, a row moved to the Trash) leaves the focus on one
    // that stays: in the list the page names as its `focusHome`, else near where it was.
    FocusKeeper {
        id: keeper
        area: page
        heading: toolbar.heading
    }

    // The toast's controls take the keyboard from where it is (F6); false when no toast shows.
    readonly property bool toastShown: toast.shown
    function focusToast() {
        return toast.takeFocus(detail.Window.window ? detail.Window.window.activeFocusItem : null)
    }

    // Gives the page's search field the focus, its text selected; false when the page shows none.
    function focusSearch() {
        const field = Shell.searchFieldIn(page.item)
        if (!field) return false
        field.forceActiveFocus(Qt.ShortcutFocusReason)
        field.selectAll()
        return true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        DetailToolbar {
            id: toolbar
            objectName: "toolbar"
            Layout.fillWidth: true
            title: detail.standalone || detail.hasReport ? Shell.routeTitle(detail.route) : ""
            page: page.item
        }

        ScanBannerHost {
            objectName: "bannerHost"
            Layout.fillWidth: true
            shown: detail.showsBanner
        }

        Loader {
            id: page
            objectName: "page"
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: detail.standalone || detail.hasReport ? Shell.pageSource(detail.route)
                                                          : Qt.resolvedUrl("FirstScanView.qml")
        }
    }

    // Once the window has shown, every page's QML is compiled in the background, one page a tick, so that
    // a first visit only has to make the page's objects. The components are kept: the engine drops compiled
    // files nothing holds.
    property var compiledPages: []
    Timer {
        interval: detail.compiledPages.length === 0 ? 600 : 30
        repeat: true
        running: detail.compiledPages.length < Shell.pageSources().length
        onTriggered: {
            const sources = Shell.pageSources()
            const next = detail.compiledPages.length
            detail.compiledPages = detail.compiledPages.concat(
                [Qt.createComponent(sources[next], Component.Asynchronous)])
        }
    }

    // The Disk Map's 3D city is drawn once, out of sight, as soon as the window stands still with a report
    // and no scan drawing its progress: its first showing would otherwise hold the window while its shaders
    // and render targets are made. Once begun it stays.
    Loader {
        id: cityWarmup
        readonly property bool ready: detail.hasReport && !detail.scanning
        active: false
        onReadyChanged: if (ready) active = true
        Component.onCompleted: if (ready) active = true
        sourceComponent: MapCityWarmup {
            area: Qt.size(page.width, page.height)
        }
    }

    OutcomeToast {
        id: toast
        objectName: "toast"
        // The width it may take; the capsule sizes itself to its texts within it. (Bound to the toast's
        // own implicit width, the room it gives its texts would shrink with each pass.)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        // Above a page's bottom action bar while it is shown (the page's `bottomBarHeight`).
        anchors.bottomMargin: 8 + (page.item && page.item.bottomBarHeight ? page.item.bottomBarHeight : 0) // qmllint disable type
        outcome: App.trash.lastOutcome
        notice: App.notice
        noticeIsSuccess: App.noticeIsSuccess
        onCloseOutcome: App.trash.clearLastOutcome()
        onCloseNotice: App.notice = null
        onUndo: (batch) => App.trash.undo(batch)
        onOpenTrash: Shell.openTrashFolder()
        // Told once the lists made from the Trash's journal are made anew, and the focus put back.
        holdSpeech: App.trash.refreshing
        // The control F6 came from went with what the toast did (an Undo): into the page.
        onFocusLost: keeper.enter()
        Connections {
            target: App
            function onAnnounced(text) { toast.announce(text) }
            function onRouteChanged() { toast.forgetAnnouncement() }
        }
    }
}
