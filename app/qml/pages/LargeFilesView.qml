import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Large Files page: the files of the last scan over the large-file limit as a table to filter by kind,
// age and text, sort by its headers, preview (Space), reveal and move to the Trash after a confirmation.
// LargeFilesPage holds the state and every rule; this lays it out and forwards the events.
Item {
    id: view
    objectName: "page.largeFiles"

    // The Edit menu's Delete: open while rows are picked and no other move runs.
    readonly property bool canDeleteSelection: files.movableCount > 0 && files.confirmation.canMove
    function deleteSelection() {
        files.askToMoveSelection()
    }

    // The toast stands above the selection bar while the bar is shown.
    readonly property real bottomBarHeight: barSlot.height
    // Where the focus goes when the control that had it goes away (the bar's Move once the move is done).
    readonly property Item focusHome: table

    readonly property real kindWidth: 150
    readonly property real modifiedWidth: 120
    readonly property real sizeWidth: 90
    readonly property real sidePadding: 16

    // The page's top shows in the first frame; the table's rows are made in the next one.
    AfterFirstFrame { id: firstFrame }

    LargeFilesPage {
        id: files
        objectName: "largeFiles.state"
        model: App
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LargeFilesHeader {
            Layout.fillWidth: true
            page: files
        }

        LargeFilesColumns {
            Layout.fillWidth: true
            page: files
            kindWidth: view.kindWidth
            modifiedWidth: view.modifiedWidth
            sizeWidth: view.sizeWidth
            sidePadding: view.sidePadding
        }

        ListView {
            id: table
            objectName: "largeFiles.table"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            activeFocusOnTab: true
            model: firstFrame.passed ? files.rows : null
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            reuseItems: true
            // Rows beyond the edge would be made in the background, and a filter that resets the table
            // while one is half made leaves the view cancelling a row the new table no longer has.
            cacheBuffer: 0
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("Corvalen", "Large files")
            // The row that has the focus in the table (and that a screen reader reads) is the page's current
            // row, never one the view picked itself.
            currentIndex: -1
            onCurrentIndexChanged: if (currentIndex !== files.currentRow) currentIndex = files.currentRow
            // Entered (a shortcut, Tab, a dialog closed, a click): a row becomes current.
            onActiveFocusChanged: if (activeFocus) files.enterTable()
            onModelChanged: if (activeFocus) files.enterTable()
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: LargeFilesRow {
                id: rowItem
                width: ListView.view.width
                page: files
                kindWidth: view.kindWidth
                modifiedWidth: view.modifiedWidth
                sizeWidth: view.sizeWidth
                sidePadding: view.sidePadding
                current: table.activeFocus && index === files.currentRow
                onPressed: table.forceActiveFocus()
                onMenuRequested: (x, y) => view.popupMenu(rowItem, x, y)
            }

            // Tabbed into with no current row: the ring goes round the table (a current row shows its own).
            FocusRing {
                parent: table
                control: table
                gap: -2
                radius: 4
                z: 2
                visible: shown && files.currentRow < 0
            }

            // A click below the last row clears the selection.
            MouseArea {
                z: -1
                anchors.fill: parent
                onClicked: {
                    table.forceActiveFocus()
                    files.clearSelection()
                }
            }

            Connections {
                target: files
                function onCurrentRowChanged() {
                    table.currentIndex = files.currentRow
                    if (files.currentRow >= 0) table.positionViewAtIndex(files.currentRow, ListView.Contain)
                }
            }

            Keys.onPressed: (event) => {
                const extend = (event.modifiers & Qt.ShiftModifier) !== 0
                if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                    files.moveCurrent(event.key === Qt.Key_Up ? -1 : 1, extend)
                } else if (event.key === Qt.Key_Space && event.modifiers === Qt.NoModifier) {
                    // Not handled with nothing picked: the key goes on.
                    event.accepted = files.togglePreview()
                    return
                } else if (event.key === Qt.Key_Delete) {
                    files.askToMoveSelection()
                } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && files.currentRow >= 0) {
                    files.activate(files.currentRow)
                } else if (event.key === Qt.Key_Menu && files.currentRow >= 0) {
                    // The keyboard's way to the row menu, opened at the current row.
                    const item = table.itemAtIndex(files.currentRow)
                    if (item) {
                        files.openMenu(files.currentRow)
                        view.popupMenu(item, 24, item.height / 2)
                    }
                } else if (event.key === Qt.Key_A && event.modifiers === Qt.ControlModifier) {
                    files.selectAll()
                } else if (event.key === Qt.Key_Escape && files.barShown) {
                    files.clearSelection()
                } else {
                    event.accepted = false
                    return
                }
                event.accepted = true
            }

            ColumnLayout {
                objectName: "largeFiles.empty"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: files.rowCount === 0
                spacing: 8
                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "doc.text.magnifyingglass"
                    size: 40
                    color: Theme.tertiary
                }
                Text {
                    Layout.fillWidth: true
                    text: files.emptyTitle
                    color: Theme.primary
                    font.pixelSize: Theme.title3
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.fillWidth: true
                    text: files.emptyDetail
                    color: Theme.secondary
                    font.pixelSize: Theme.callout
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }

        // The selection bar slides in from the bottom edge and fades in while anything is selected.
        Item {
            id: barSlot
            Layout.fillWidth: true
            Layout.preferredHeight: files.barShown ? bar.implicitHeight : 0
            clip: true
            visible: Layout.preferredHeight > 0 || height > 0
            Behavior on Layout.preferredHeight { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

            LargeFilesBar {
                id: bar
                objectName: "largeFiles.bar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: implicitHeight
                page: files
                opacity: files.barShown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 180 } }
            }
        }
    }

    // The row menu and the confirmation are made on first use, then kept.
    function popupMenu(item, x, y) {
        rowMenu.active = true
        rowMenu.item.popup(item, x, y) // qmllint disable type
    }
    Loader {
        id: rowMenu
        active: false
        sourceComponent: LargeFilesMenu {
            objectName: "largeFiles.menu"
            page: files
        }
    }

    Connections {
        target: files.confirmation
        function onConfirmingChanged() {
            if (files.confirmation.confirming) confirm.active = true
        }
    }
    Loader {
        id: confirm
        active: false
        // Made while the question is up: it opens at once.
        onLoaded: if (files.confirmation.confirming) item.open() // qmllint disable type
        sourceComponent: TrashConfirmDialog {
            objectName: "largeFiles.confirm"
            confirmation: files.confirmation
            symbol: "trash"
            symbolColor: Theme.red
            bodyWidth: 420
            note: files.confirmMessage
            spokenNote: files.confirmSpokenMessage
        }
    }
}
