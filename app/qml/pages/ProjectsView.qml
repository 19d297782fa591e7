import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "projects": code projects with the dependency and build folders they carry, their
// git state and last activity, the stale ones marked, and the Safe clutter of one project or of every stale
// project moved to the Trash after asking.
PageScroll {
    id: view
    objectName: "page.projects"

    ProjectsPage {
        id: page
        objectName: "projectsPage"
        model: App
    }

    PageColumn {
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

        ColumnLayout {
            objectName: "projectList"
            Layout.fillWidth: true
            visible: page.hasInventory && !page.isEmpty
            spacing: 10
            Repeater {
                model: page.projects
                delegate: ProjectsRow {
                    Layout.fillWidth: true
                    canMove: page.confirmation.canMove
                    onClean: page.clean(index)
                    onMenuAction: (action) => page.runMenu(index, action)
                }
            }
        }
    }

    TrashConfirmDialog {
        objectName: "confirmClean"
        confirmation: page.confirmation
        bodyWidth: 420
        message: qsTranslate("Corvalen", "Only dependency and build folders move to the Trash (node_modules, .build, target…). Source code and git history stay. Undo is in Cleanup.")
        note: page.confirmNote
    }
}
