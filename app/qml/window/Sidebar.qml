import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The left column: the header with the disk's health, the pages in three sections with their badges, and
// below them the scan footer, the update row, the appearance switch and the profile card.
Rectangle {
    id: sidebar

    // The keyboard is on the list of pages.
    readonly property bool browsing: pageList.activeFocus
    // The page is being changed from the list while the keyboard is on it (a row clicked, the arrow keys):
    // the focus stays there.
    readonly property bool choosing: pageList.choosing && pageList.activeFocus

    Accessible.role: Accessible.Pane
    Accessible.name: qsTranslate("Corvalen", "Sidebar")
    color: Theme.dark ? Qt.darker(Theme.window, 1.12) : Qt.darker(Theme.window, 1.035)

    component SectionTitle: Text {
        leftPadding: 12
        topPadding: 12
        bottomPadding: 4
        color: Theme.tertiary
        font.pixelSize: Theme.caption
        font.weight: Font.DemiBold
        textFormat: Text.PlainText
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SidebarHeader {
            objectName: "header"
            Layout.fillWidth: true
        }

        ScrollView {
            id: scroll
            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // However much the footer holds, the list keeps room for a few rows.
            Layout.minimumHeight: 96
            Layout.topMargin: 4
            contentWidth: availableWidth
            clip: true
            // Only a frame for the list of pages, which a screen reader meets directly.
            Accessible.ignored: true
            // Rows that do not fit scroll, with the bar in sight so that no page is hidden silently.
            readonly property bool overflows: contentHeight > availableHeight + 0.5
            ScrollBar.vertical.policy: overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

            // The row of the page shown stays in sight, also when the footer grows under the list, and so
            // does the row the keyboard is on.
            ScrollFollower {
                flickable: scroll.contentItem
                current: pageList.currentRow
                margin: 4
            }

            // The pages are one stop of Tab: the row of the page shown takes the focus, and the arrow keys
            // (Home, End) choose the row above or below, as a click does.
            FocusScope {
                id: pageList
                objectName: "pageList"
                width: scroll.availableWidth
                implicitHeight: rows.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTranslate("Corvalen", "Pages")

                // The row of the page shown.
                readonly property Item currentRow: {
                    for (let i = 0; i < rows.children.length; ++i) {
                        const row = rows.children[i]
                        if (row.routeId === App.route) return row
                    }
                    return null
                }

                // True while the sidebar itself changes the page: the focus stays on its row (MainContent).
                property bool choosing: false
                function choose(routeId) {
                    choosing = true
                    App.route = routeId
                    choosing = false
                }
                function step(by) {
                    choose(Shell.sidebarStep(App.route, by))
                }
                Keys.onUpPressed: step(-1)
                Keys.onDownPressed: step(1)
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Home) step(-1000)
                    else if (event.key === Qt.Key_End) step(1000)
                    else return
                    event.accepted = true
                }

                Column {
                    id: rows
                    width: parent.width
                    spacing: 0

                    Repeater {
                        model: Shell.mainRoutes
                        delegate: SidebarRow { onChosen: (id) => pageList.choose(id) }
                    }
                    SectionTitle { text: qsTranslate("Corvalen", "Tools") }
                    Repeater {
                        model: Shell.toolRoutes
                        delegate: SidebarRow { onChosen: (id) => pageList.choose(id) }
                    }
                    SectionTitle { text: qsTranslate("Corvalen", "Support") }
                    SidebarRow {
                        routeId: "help"
                        title: Shell.routeTitle(routeId)
                        symbol: Shell.routeSymbol(routeId)
                        badged: false
                        onChosen: (id) => pageList.choose(id)
                    }
                    SidebarRow {
                        routeId: "whatsNew"
                        title: Shell.routeTitle(routeId)
                        symbol: Shell.routeSymbol(routeId)
                        badged: false
                        dot: App.whatsNewUnread
                        onChosen: (id) => pageList.choose(id)
                    }
                }
            }
        }

        SidebarFooter {
            objectName: "footer"
            Layout.fillWidth: true
        }
        UpdateRow {
            objectName: "updateRow"
            // Without a feed address there is no update checking to show.
            visible: App.updates.hasController
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 6
            available: App.updates.available
            canCheck: App.updates.canCheck
            automaticallyChecks: App.updates.automaticallyChecks
            onCheckNow: App.updates.checkNow()
        }
        AppearanceSwitch {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 8
            model: App
        }
        ProfileCard {
            objectName: "profileCard"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 10
            name: App.profileName
            initials: App.profileInitials
            image: App.profile.photo // qmllint disable type
            canUpdate: App.updates.hasController
            profileShown: App.route === "profile"
            available: App.updates.available
            onOpenProfile: App.route = "profile"
            onOpenSettings: sidebar.ApplicationWindow.window.openSettings() // qmllint disable type
            onCheckForUpdates: App.updates.checkNow()
        }
    }
}
