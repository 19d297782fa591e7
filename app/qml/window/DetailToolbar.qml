import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The detail area's bar: the page's title, and at its right the Scan button, or the running scan's
// progress with Stop. Empty of controls while no report exists (the first-scan view has its own).
Rectangle {
    id: bar

    property string title
    // The page's heading: a change of page puts the focus on it, so that a screen reader says where the
    // user is (FocusKeeper). Tab goes on from it into the page, Shift+Tab back.
    property Item heading: null

    // A new heading object for the page shown. A screen reader hears a change of focus only onto another
    // object: the focus on the heading moves onto the new one, so that the next page's name is read (a heading
    // only renamed is not).
    function renew() {
        const old = bar.heading
        bar.heading = headingComponent.createObject(headingPlace)
        if (!old) return
        if (old.activeFocus) bar.heading.forceActiveFocus(Qt.OtherFocusReason)
        old.visible = false
        old.destroy()
    }
    Component.onCompleted: renew()

    Component {
        id: headingComponent
        Text {
            id: headingText
            objectName: "title"
            anchors.fill: parent
            Accessible.role: Accessible.Heading
            Accessible.name: text
            // No heading before the first report, where the page has its own.
            Accessible.ignored: text.length === 0
            text: bar.title
            color: Theme.primary
            font.pixelSize: Theme.title2
            font.weight: Font.Bold
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            // Not a stop of Tab itself (the sidebar's Tab goes on to the toolbar's controls), but the keys go
            // on from where it stands, not from the window's start.
            Keys.onTabPressed: (event) => bar.tabFrom(headingText, true, event) // qmllint disable
            Keys.onBacktabPressed: (event) => bar.tabFrom(headingText, false, event) // qmllint disable
        }
    }
    function tabFrom(item, forward, event) {
        const next = item.nextItemInFocusChain(forward)
        if (!next || next === item) return
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    implicitHeight: 48
    color: Theme.window

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.alpha(Theme.separator, 0.6)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 14
        spacing: 12

        // Holds the heading, which is made anew for each page (renew()).
        Item {
            id: headingPlace
            objectName: "headingPlace"
            Layout.fillWidth: true
            implicitHeight: bar.heading ? bar.heading.implicitHeight : 0
        }
        ScanToolbarProgress {
            objectName: "toolbarProgress"
            visible: App.scanner.hasReport && App.scanner.isScanning
        }
        TintButton {
            objectName: "toolbarScan"
            visible: App.scanner.hasReport && !App.scanner.isScanning
            text: qsTranslate("Corvalen", "Scan")
            symbol: "arrow.clockwise"
            help: qsTranslate("Corvalen", "Rescan the disk (⌘R)")
            focusPolicy: Qt.TabFocus
            onClicked: App.scanner.scan()
        }
    }
}
