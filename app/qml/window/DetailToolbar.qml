import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The detail area's bar: the page's title, and at its right the Scan button, or the running scan's
// progress with Stop. Empty of controls while no report exists (the first-scan view has its own).
Rectangle {
    id: bar

    property string title
    // What the heading belongs to (the page shown): each page has a heading object of its own. A change of
    // page puts the focus on the heading (FocusKeeper), and a screen reader hears a change of focus only onto
    // another object: a heading only renamed is not read.
    property QtObject page
    // The heading of the page shown. Tab goes on from it into the page, Shift+Tab back.
    property Item heading: null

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

        // A heading made for each page, in its place in the row. The Repeater sits in an item of its own: a
        // layout would keep a removed heading until its next polish, and a resize meanwhile lays out a freed item.
        Item {
            id: headingSlot
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: [bar.page]
                onItemAdded: (index, item) => bar.heading = item // qmllint disable
                // Out of sight at once, before it is destroyed.
                onItemRemoved: (index, item) => item.visible = false // qmllint disable
                delegate: Text {
                    id: headingText
                    objectName: "title"
                    width: headingSlot.width
                    y: Math.round((headingSlot.height - height) / 2)
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    // No heading before the first report, where the page has its own.
                    Accessible.ignored: text.length === 0
                    text: bar.title
                    color: Theme.primary
                    font.pixelSize: Theme.title2
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    // Not a stop of Tab itself (the sidebar's Tab goes on to the toolbar's controls), but the keys
                    // go on from where it stands, not from the window's start.
                    Keys.onTabPressed: (event) => bar.tabFrom(headingText, true, event) // qmllint disable
                    Keys.onBacktabPressed: (event) => bar.tabFrom(headingText, false, event) // qmllint disable
                }
            }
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
