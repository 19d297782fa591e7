import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "apps": the installed apps with their sizes and last use, searchable and in one of
// three orders, each removable one opening the Uninstall sheet; and the leftovers of removed apps, ticked
// by the user and moved to the Trash after asking. The page is one list whose header holds everything above
// the rows of the tab shown, so a row (and its icon) is made only as it scrolls into view.
ListView {
    id: view
    objectName: "page.apps"

    // The page column's place, as PageColumn lays it out on the other tool pages.
    readonly property real columnX: ToolFrame.columnXIn(width) + ToolFrame.padding
    readonly property real columnWidth: Math.max(0, ToolFrame.columnWidthIn(width) - 2 * ToolFrame.padding)
    readonly property bool installedShown: apps.hasApps && apps.tab === "installed"
    readonly property bool leftoversShown: apps.hasApps && apps.tab === "leftovers" && apps.hasOrphans && !apps.noOrphans
    // The rows of the tab shown (none while it has nothing to list).
    readonly property var rows: installedShown ? apps.installed : leftoversShown ? apps.orphans : null

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    Accessible.role: Accessible.List
    Accessible.name: qsTranslate("Corvalen", "Apps")
    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        policy: ScrollBar.AsNeeded
    }

    // The model and its delegate change together: no row of one tab is ever made from the other's model.
    // No row is current: a current row takes the focus within the list whenever the list is made again
    // (a new order, the sizes measured), which would take it from the search field in the header.
    function showRows() {
        model = null
        delegate = rows === apps.orphans ? orphanRow : appRow
        model = rows
        currentIndex = -1
    }
    onRowsChanged: showRows()
    Component.onCompleted: showRows()

    AppsPage {
        id: apps
        objectName: "appsPage"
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
        implicitHeight: ToolFrame.padding + column.implicitHeight
                        + (view.installedShown ? 12 : view.leftoversShown ? ToolFrame.spacing : 0)

        ColumnLayout {
            id: column
            x: view.columnX
            y: ToolFrame.padding
            width: view.columnWidth
            spacing: ToolFrame.spacing

            ToolHeader {
                Layout.fillWidth: true
                title: qsTranslate("Corvalen", "Apps")
                subtitle: qsTranslate("Corvalen", "Remove apps you no longer use, along with what they leave in your Library. It all goes to the Trash with Undo — parts of macOS are never offered.")
                symbol: "xmark.app"
                color: Theme.pink
                value: apps.headerValue
                valueCaption: apps.headerCaption
                RefreshButton {
                    enabled: !apps.loading
                    onClicked: apps.refresh()
                }
            }

            SegmentedControl {
                objectName: "appsTabs"
                accessibleName: qsTranslate("Corvalen", "Apps")
                options: [
                    { key: "installed", title: qsTranslate("Corvalen", "Installed Apps") },
                    { key: "leftovers", title: apps.leftoversTabTitle }
                ]
                current: apps.tab
                onChosen: (key) => apps.tab = key
            }

            LoadingState {
                objectName: "loadingApps"
                visible: !apps.hasApps
                text: qsTranslate("Corvalen", "Looking through your Applications folders…")
            }

            AppsInstalledTab {
                objectName: "installedTab"
                Layout.fillWidth: true
                visible: view.installedShown
                page: apps
            }

            LoadingState {
                objectName: "loadingLeftovers"
                visible: apps.hasApps && apps.tab === "leftovers" && !apps.hasOrphans
                text: qsTranslate("Corvalen", "Looking for leftovers of removed apps…")
            }

            AppsNoLeftovers {
                objectName: "noLeftovers"
                Layout.fillWidth: true
                visible: apps.hasApps && apps.tab === "leftovers" && apps.noOrphans
            }

            AppsLeftoversTab {
                objectName: "leftoversTab"
                Layout.fillWidth: true
                visible: view.leftoversShown
                page: apps
            }
        }
    }

    Component {
        id: appRow
        AppsAppRow {
            x: view.columnX
            width: view.columnWidth
            first: index === 0
            last: index === view.count - 1
            onOpen: apps.open(index)
        }
    }
    Component {
        id: orphanRow
        AppsOrphanRow {
            x: view.columnX
            width: view.columnWidth
            onToggle: apps.toggleGroup(index)
            onToggleExpanded: apps.toggleExpanded(index)
            onReveal: apps.revealLeftover(index)
        }
    }

    footer: Item {
        width: view.width
        height: ToolFrame.padding
    }

    AppsUninstallSheet {
        id: sheet
        objectName: "uninstallSheet"
        sheet: apps.sheet
    }

    TrashConfirmDialog {
        objectName: "confirmLeftovers"
        confirmation: apps.confirmation
        message: apps.orphanMessage
    }
}
