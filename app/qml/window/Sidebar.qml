import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The left column: the header with the disk's health, the pages in three sections with their badges, and
// below them the scan footer, the update row, the appearance switch and the profile card.
Rectangle {
    id: sidebar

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
            Layout.topMargin: 4
            contentWidth: availableWidth
            clip: true

            Column {
                width: scroll.availableWidth
                spacing: 0

                Repeater {
                    model: Shell.mainRoutes
                    delegate: SidebarRow {}
                }
                SectionTitle { text: qsTranslate("Corvalen", "Tools") }
                Repeater {
                    model: Shell.toolRoutes
                    delegate: SidebarRow {}
                }
                SectionTitle { text: qsTranslate("Corvalen", "Support") }
                SidebarRow {
                    routeId: "help"
                    title: Shell.routeTitle(routeId)
                    symbol: Shell.routeSymbol(routeId)
                    badged: false
                }
                SidebarRow {
                    routeId: "whatsNew"
                    title: Shell.routeTitle(routeId)
                    symbol: Shell.routeSymbol(routeId)
                    badged: false
                    dot: App.whatsNewUnread
                }
            }
        }

        SidebarFooter {
            objectName: "footer"
            Layout.fillWidth: true
        }
        UpdateRow {
            objectName: "updateRow"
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
            profileShown: App.route === "profile"
            available: App.updates.available
            onOpenProfile: App.route = "profile"
            onOpenSettings: sidebar.ApplicationWindow.window.openSettings()
            onCheckForUpdates: App.updates.checkNow()
        }
    }
}
