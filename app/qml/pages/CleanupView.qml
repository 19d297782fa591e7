import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Cleanup page: the toolbar (search, Sort, Safety, Kept), the summary with its chips, the list of
// recent batches and of suggestions by category, the action bar for the selection, and the one
// confirmation every move to the Trash passes through. CleanupPage holds the state and every rule.
Item {
    id: view
    objectName: "page.cleanup"

    // The toast stands above the action bar while the bar is shown.
    readonly property real bottomBarHeight: bar.visible ? bar.height : 0
    // Where the focus goes when the control that had it goes away (the bar's Move once the move is done).
    readonly property Item focusHome: list

    // The page's top shows in the first frame; the list's rows are made in the next one.
    AfterFirstFrame { id: firstFrame }

    CleanupPage {
        id: cleanup
        objectName: "cleanup.state"
        model: App
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CleanupToolbar {
            Layout.fillWidth: true
            page: cleanup
        }

        CleanupSummary {
            id: summary
            objectName: "cleanup.summary"
            Layout.fillWidth: true
            page: cleanup
            onWidthChanged: cleanup.summaryWidth = width
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.alpha(Theme.separator, 0.6)
        }

        ListView {
            id: list
            objectName: "cleanup.list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: firstFrame.passed ? cleanup.rows : null
            boundsBehavior: Flickable.StopAtBounds
            topMargin: 8
            bottomMargin: 12
            reuseItems: false
            // Rows beyond the edge would be made in the background, and a filter that resets the list
            // while one is half made leaves the view cancelling a row the new list no longer has. The
            // rows are cheap enough to make as they scroll into view.
            cacheBuffer: 0
            keyNavigationEnabled: false
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            // A row that takes the focus from Tab comes into view (and the rows after it are made).
            Connections {
                target: list.Window.window
                function onActiveFocusItemChanged() {
                    let item = list.Window.window ? list.Window.window.activeFocusItem : null
                    // A click has its row in view already; scrolling under the pointer would only jar.
                    if (!item || (item.focusReason !== Qt.TabFocusReason && item.focusReason !== Qt.BacktabFocusReason)) return // qmllint disable type
                    while (item && item.parent !== list.contentItem) item = item.parent
                    if (item && item.index !== undefined) list.positionViewAtIndex(item.index, ListView.Contain)
                }
            }

            delegate: Item {
                id: cell
                required property var model
                required property int index
                width: ListView.view.width
                height: loader.item ? loader.item.implicitHeight : 0 // qmllint disable type

                Loader {
                    id: loader
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    sourceComponent: cell.model.kind === "item" ? itemRow
                                   : cell.model.kind === "groupHeader" ? groupHeader
                                   : cell.model.kind === "history" ? historyRow
                                   : cell.model.kind === "historyHeader" ? sectionHeader
                                   : emptyRow
                }
                Component {
                    id: itemRow
                    CleanupItemRow {
                        row: cell.model
                        page: cleanup
                        onMenuRequested: (anchor) => view.openRowMenu(cell.model.key, cell.model.menu, anchor)
                    }
                }
                Component {
                    id: groupHeader
                    CleanupGroupHeader { row: cell.model; page: cleanup; first: cell.index === 0 }
                }
                Component {
                    id: historyRow
                    CleanupHistoryRow { row: cell.model }
                }
                Component {
                    id: sectionHeader
                    CleanupSectionTitle { text: cell.model.title }
                }
                Component {
                    id: emptyRow
                    CleanupEmptyRow {
                        row: cell.model
                        // The rest of the list's height, below the history section when there is one.
                        room: list.height - list.topMargin - list.bottomMargin - cell.y
                    }
                }
            }
        }

        CleanupActionBar {
            id: bar
            objectName: "cleanup.bar"
            Layout.fillWidth: true
            visible: cleanup.barShown
            page: cleanup
        }
    }

    // Made the first time a row's "More" is pressed, then shared by every row.
    function openRowMenu(key, entries, anchor) {
        rowMenu.active = true
        rowMenu.item.show(key, entries, anchor) // qmllint disable type
    }
    Loader {
        id: rowMenu
        active: false
        sourceComponent: CleanupRowMenu {
            objectName: "cleanup.menu"
            page: cleanup
        }
    }

    // Made the first time a move asks, then kept (it fades out after the answer).
    Connections {
        target: cleanup.confirmation
        function onConfirmingChanged() {
            if (cleanup.confirmation.confirming) confirm.active = true
        }
    }
    Loader {
        id: confirm
        active: false
        // Made while the question is up: it opens at once.
        onLoaded: if (cleanup.confirmation.confirming) item.open() // qmllint disable type
        sourceComponent: TrashConfirmDialog {
            objectName: "cleanup.confirm"
            confirmation: cleanup.confirmation
            symbol: "trash"
            symbolColor: Theme.red
            bodyWidth: 400
            note: qsTranslate("Corvalen", "Nothing is deleted permanently: only you can empty the Trash, and you can undo this here. Each item is checked again on disk before it moves.")
        }
    }
}
