import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "apps": the installed apps with their sizes and last use, searchable and in one of
// three orders, each removable one opening the Uninstall sheet; and the leftovers of removed apps, ticked
// by the user and moved to the Trash after asking.
PageScroll {
    id: view
    objectName: "page.apps"

    AppsPage {
        id: apps
        objectName: "appsPage"
        model: App
    }

    PageColumn {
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
            visible: apps.hasApps && apps.tab === "installed"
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
            visible: apps.hasApps && apps.tab === "leftovers" && apps.hasOrphans && !apps.noOrphans
            page: apps
        }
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
