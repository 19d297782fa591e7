import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "projects": code projects with the dependency and build folders they carry, their
// git state and last activity, the stale ones marked, and the Safe clutter of one project or of every stale
// project moved to the Trash after asking. The page is one list whose header holds everything above the
// projects, so a project's row is made only as it scrolls into view.
ListView {
    id: view
    objectName: "page.projects"

    // The page column's place, as PageColumn lays it out on the other tool pages.
    readonly property real columnX: ToolFrame.columnXIn(width) + ToolFrame.padding
    readonly property real columnWidth: Math.max(0, ToolFrame.columnWidthIn(width) - 2 * ToolFrame.padding)
    readonly property bool listed: page.hasInventory && !page.isEmpty

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    spacing: 10
    // The header shows in the page's first frame; the rows are made in the next one.
    model: listed && firstFrame.passed ? page.projects : null
    // No row is current: a current row takes the focus within the list whenever the list is made again,
    // which would take it from the controls in the header.
    onModelChanged: currentIndex = -1
    Accessible.role: Accessible.List
    Accessible.name: qsTranslate("Corvalen", "Projects")
    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        policy: ScrollBar.AsNeeded
    }

    AfterFirstFrame { id: firstFrame }

    ProjectsPage {
        id: page
        objectName: "projectsPage"
        model: App
    }

    // A control that takes the focus from Tab comes into view (and the rows after it are made).
    Connections {
        target: view.Window.window
        function onActiveFocusItemChanged() {
            let item = view.Window.window ? view.Window.window.activeFocusItem : null
            if (!item || (item.focusReason !== Qt.TabFocusReason && item.focusReason !== Qt.BacktabFocusReason)) return // qmllint disable type
            while (item && item.parent !== view.contentItem) item = item.parent
            if (item && item.index !== undefined) view.positionViewAtIndex(item.index, ListView.Contain)
        }
    }

    header: Item {
        width: view.width
        implicitHeight: ToolFrame.padding + column.implicitHeight + (view.listed ? ToolFrame.spacing : 0)

        ColumnLayout {
            id: column
            x: view.columnX
            y: ToolFrame.padding
            width: view.columnWidth
            spacing: ToolFrame.spacing

            ToolHeader {
                Layout.fillWidth: true
                title: qsTranslate("Corvalen", "Projects")
                subtitle: qsTranslate("Corvalen", "Code projects and the dependencies and build output they carry. Cleaning keeps your source code — only rebuildable folders go.")
                symbol: "folder.badge.gearshape"
                color: Theme.orange
                value: page.headerValue
                valueCaption: page.headerCaption
            }

            // The stale controls and the clean-stale button in one row while both fit, else one under the other.
            Item {
                id: controls
                objectName: "controls"
                readonly property bool wide: !cleanStale.visible || width >= staleControls.implicitWidth + 12 + cleanStale.implicitWidth
                Layout.fillWidth: true
                implicitHeight: !cleanStale.visible ? staleControls.implicitHeight
                              : wide ? Math.max(staleControls.implicitHeight, cleanStale.implicitHeight)
                              : staleControls.implicitHeight + 10 + cleanStale.implicitHeight

                RowLayout {
                    id: staleControls
                    y: controls.wide ? (controls.height - height) / 2 : 0
                    spacing: 12
                    Text {
                        text: qsTranslate("Corvalen", "Stale after")
                        color: Theme.primary
                        font.pixelSize: Theme.callout
                        textFormat: Text.PlainText
                    }
                    ThemedComboBox {
                        id: staleAfter
                        objectName: "staleAfter"
                        Layout.preferredWidth: 130
                        Accessible.name: qsTranslate("Corvalen", "Stale after")
                        model: page.staleChoices
                        currentIndex: page.staleIndex
                        onActivated: (index) => page.chooseStale(index)
                    }
                    ThemedSwitch {
                        objectName: "staleOnly"
                        spacing: 8
                        textSize: Theme.callout
                        text: qsTranslate("Corvalen", "Stale only")
                        checked: page.staleOnly
                        onToggled: page.staleOnly = checked
                    }
                }
                ThemedButton {
                    id: cleanStale
                    objectName: "cleanStale"
                    x: controls.wide ? controls.width - width : 0
                    y: controls.wide ? (controls.height - height) / 2 : staleControls.height + 10
                    visible: page.canCleanStale
                    role: "primary"
                    tint: Theme.orange
                    large: true
                    symbol: "sparkles"
                    text: page.cleanStaleText
                    font.pixelSize: Theme.headline
                    enabled: page.confirmation.canMove
                    onClicked: page.cleanStale()
                }
            }

            LoadingState {
                objectName: "loading"
                visible: !page.hasInventory
                text: qsTranslate("Corvalen", "Reading projects and git status…")
            }

            ProjectsEmptyView {
                objectName: "empty"
                Layout.fillWidth: true
                visible: page.isEmpty
                title: page.emptyTitle
                description: page.emptyDescription
            }
        }
    }

    delegate: ProjectsRow {
        id: projectRow
        x: view.columnX
        width: view.columnWidth
        canMove: page.confirmation.canMove
        onClean: page.clean(index)
        onMenuRequested: view.openRowMenu(index, projectRow)
    }

    footer: Item {
        width: view.width
        height: ToolFrame.padding
    }

    // A project's context menu: made the first time a row asks for it, then shared by every row.
    function openRowMenu(index, row) {
        rowMenu.active = true
        rowMenu.item.row = index
        rowMenu.item.popup(row)
    }
    Loader {
        id: rowMenu
        active: false
        sourceComponent: ThemedMenu {
            id: menu
            objectName: "projectMenu"
            property int row: -1
            // The row it was opened for moves when the list changes: the menu closes rather than act on
            // another project.
            Connections {
                target: page.projects
                function onModelReset() { menu.close() }
                function onRowsInserted() { menu.close() }
                function onRowsRemoved() { menu.close() }
                function onLayoutChanged() { menu.close() }
            }
            MenuItem {
                objectName: "reveal"
                text: qsTranslate("Corvalen", "Reveal in Finder")
                onTriggered: page.runMenu(menu.row, "reveal")
            }
            MenuItem {
                objectName: "showOnMap"
                text: qsTranslate("Corvalen", "Show on Disk Map")
                onTriggered: page.runMenu(menu.row, "showOnMap")
            }
        }
    }

    // Made the first time a clean asks, then kept (it fades out after the answer).
    Connections {
        target: page.confirmation
        function onConfirmingChanged() {
            if (page.confirmation.confirming) confirm.active = true
        }
    }
    Loader {
        id: confirm
        active: false
        // Made while the question is up: it opens at once.
        onLoaded: if (page.confirmation.confirming) item.open() // qmllint disable type
        sourceComponent: TrashConfirmDialog {
            objectName: "confirmClean"
            confirmation: page.confirmation
            bodyWidth: 420
            message: qsTranslate("Corvalen", "Only these dependency and build folders move to the Trash. Source code and git history stay. Undo is in Cleanup.")
            note: page.confirmNote
        }
    }
}
