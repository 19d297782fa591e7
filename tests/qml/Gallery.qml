import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// Every shared view, in usual and awkward states, for a person to look at.
ApplicationWindow {
    id: gallery
    width: 1960
    height: 1240
    visible: true
    color: Theme.window
    title: "Corvalen views"

    component Caption: Text {
        color: Theme.tertiary
        font.pixelSize: 10
        font.capitalization: Font.AllUppercase
        textFormat: Text.PlainText
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 24

        // The sidebar's pieces, at the sidebar's width.
        ColumnLayout {
            Layout.preferredWidth: 290
            Layout.alignment: Qt.AlignTop
            spacing: 8

            Caption { text: "Update row" }
            UpdateRow { Layout.fillWidth: true; available: "2.4.0" }
            UpdateRow { Layout.fillWidth: true; version: "1.8.3" }
            UpdateRow { Layout.fillWidth: true; canCheck: false; version: "1.8.3" }
            UpdateRow { Layout.fillWidth: true; canCheck: false; automaticallyChecks: false; version: "1.8.3" }
            UpdateRow { Layout.fillWidth: true; available: "2025.12.31-beta.1234567 (build 99887766)" }

            Caption { text: "Buttons: primary, secondary, destructive, plain, disabled, large" }
            Flow {
                Layout.fillWidth: true
                Layout.maximumWidth: 290
                spacing: 6
                ThemedButton { role: "primary"; text: "Scan Now"; symbol: "arrow.clockwise" }
                ThemedButton { text: "Open Trash" }
                ThemedButton { role: "destructive"; text: "Move to Trash" }
                ThemedButton { role: "plain"; text: "Details" }
                ThemedButton { role: "primary"; text: "Disabled"; enabled: false }
                ThemedButton { text: "Stop"; large: true }
            }

            Caption { text: "Appearance switch" }
            AppearanceSwitch { Layout.fillWidth: true }

            Caption { text: "Profile card" }
            ProfileCard { Layout.fillWidth: true; name: "Ada Lovelace"; initials: Format.initials(name) }
            ProfileCard { Layout.fillWidth: true; name: "Maximilian Alexander Featherstonehaugh-Worthington"; initials: Format.initials(name); profileShown: true }
            ProfileCard { Layout.fillWidth: true; name: "You"; initials: Format.initials(name) }

            Caption { text: "Avatar 20 / 43 / 96, and without initials" }
            Row {
                spacing: 10
                AvatarView { size: 20; initials: "AL"; anchors.verticalCenter: parent.verticalCenter }
                AvatarView { size: 43; initials: "JD"; anchors.verticalCenter: parent.verticalCenter }
                AvatarView { size: 96; initials: "MW"; anchors.verticalCenter: parent.verticalCenter }
                AvatarView { size: 43; initials: ""; anchors.verticalCenter: parent.verticalCenter }
            }

            Caption { text: "Health, badges, dot" }
            Flow {
                Layout.fillWidth: true
                Layout.maximumWidth: 290
                spacing: 6
                HealthBadge { health: "healthy" }
                HealthBadge { health: "getting-full" }
                HealthBadge { health: "critical" }
                Badge { text: Format.safetyLabel("safe"); tint: Theme.green }
                Badge { text: Format.safetyLabel("review"); tint: Theme.orange }
                Badge { text: "12"; tint: Theme.gray }
                Badge { text: "A rather long badge label"; tint: Theme.purple }
                UpdateDot {}
            }

            Caption { text: "Trash promise" }
            TrashPromise { style: "short" }
            TrashPromise { Layout.fillWidth: true; style: "full"; hasLearnMore: true }
            TrashPromise { Layout.fillWidth: true; style: "full" }
        }

        // Cards, tiles, bars and progress.
        ColumnLayout {
            Layout.preferredWidth: 560
            Layout.alignment: Qt.AlignTop
            spacing: 10

            Caption { text: "Cards" }
            Card {
                Layout.fillWidth: true
                title: "Storage"
                subtitle: "494 GB volume · APFS"
                symbol: "internaldrive"
                StackedBar {
                    width: parent.width
                    barHeight: 26
                    total: 494000000000
                    segments: [
                        { id: "apps", label: "Applications", size: 61000000000, color: Theme.bucketColor("apps") },
                        { id: "xcode", label: "Xcode", size: 88000000000, color: Theme.bucketColor("xcode") },
                        { id: "ai", label: "AI models", size: 43000000000, color: Theme.bucketColor("ai") },
                        { id: "projects", label: "Projects", size: 52000000000, color: Theme.bucketColor("projects") },
                        { id: "media", label: "Media", size: 30000000000, color: Theme.bucketColor("media") },
                        { id: "system", label: "System", size: 24000000000, color: Theme.bucketColor("system") }
                    ]
                }
            }
            Card {
                Layout.fillWidth: true
                title: "A card with only a title"
                Text { text: "Content starts right below the title."; color: Theme.secondary; font.pixelSize: Theme.body }
            }

            Caption { text: "Stat tiles: action, long value, empty value, primary colour" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                StatTile { Layout.fillWidth: true; title: "Reclaimable"; value: Format.bytes(48210000000); caption: "Safe to remove"; tint: Theme.green; symbol: "sparkles"; actionable: true }
                StatTile { Layout.fillWidth: true; title: "Largest file"; value: Format.bytes(9223372036854775807); caption: "A very long caption that will not fit"; tint: Theme.purple; symbol: "doc" }
                StatTile { Layout.fillWidth: true; title: "Duplicates"; value: ""; caption: ""; symbol: "doc.on.doc" }
                StatTile { Layout.fillWidth: true; title: "Files"; value: "1,204"; caption: "In Downloads"; symbol: "folder" }
            }

            Caption { text: "Stacked bar: tiny segments, sum below total, no segments, total 0" }
            StackedBar {
                Layout.fillWidth: true
                barHeight: 22
                total: 1000000
                segments: [
                    { id: "a", label: "Big", size: 600000, color: Theme.blue },
                    { id: "b", label: "Tiny", size: 10, color: Theme.pink },
                    { id: "c", label: "Zero", size: 0, color: Theme.green },
                    { id: "d", label: "Negative", size: -5, color: Theme.orange },
                    { id: "e", label: "Rest", size: 200000, color: Theme.teal }
                ]
            }
            StackedBar { Layout.fillWidth: true; barHeight: 22; total: 100; segments: [] }
            StackedBar {
                Layout.fillWidth: true
                barHeight: 22
                total: 0
                segments: [ { id: "z1", label: "Zero", size: 0, color: Theme.red }, { id: "z2", label: "Zero", size: 0, color: Theme.indigo } ]
            }

            Caption { text: "Progress rings 0, 30, 93, 100 % and scan rows" }
            Row {
                spacing: 14
                ProgressRing { width: 16; height: 16; fraction: 0 }
                ProgressRing { width: 16; height: 16; fraction: 0.3 }
                ProgressRing { width: 18; height: 18; fraction: 0.93 }
                ProgressRing { width: 18; height: 18; fraction: 1 }
                ProgressRing { width: 40; height: 40; fraction: 0.62 }
            }
            ScanProgressView { progress: Format.scanProgress("planning", 0, 0, "") }
            ScanProgressView { progress: Format.scanProgress("scanning", 999, 1000, "/home/ada/src") }
            ScanProgressView { progress: Format.scanProgress("done", 1, 1, "") }

            Caption { text: "Scan banner: no path yet, long path" }
            ScanBanner { Layout.fillWidth: true; progress: Format.scanProgress("planning", 0, 0, "") }
            ScanBanner { Layout.fillWidth: true; progress: Format.scanProgress("scanning", 412, 1000, "/var/lib/docker/overlay2/3f0c9e2d1b7a4c5e8f6a9b0c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6a7b8c9d0/merged/usr/share/locale") }

            Caption { text: "Outcome toast: moved, failed, nothing moved, notice" }
            OutcomeToast { Layout.fillWidth: true; outcome: Format.trashOutcome("b1", 3, 1500000, 0, "") }
            OutcomeToast { Layout.fillWidth: true; outcome: Format.trashOutcome("b2", 2, 734000000, 1, "The item is on a volume without a Trash, so it was left where it is.") }
            OutcomeToast { Layout.fillWidth: true; outcome: Format.trashOutcome("b3", 0, 0, 0, "") }
            OutcomeToast { Layout.fillWidth: true; notice: "Could not read the scan data: Permission denied"; noticeIsSuccess: false }
        }

        // Full-page views.
        ColumnLayout {
            Layout.preferredWidth: 760
            Layout.alignment: Qt.AlignTop
            spacing: 10

            Caption { text: "Scanning hero" }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 430
                color: Theme.window
                border.color: Theme.alpha(Theme.separator, 0.6)
                radius: 8
                ScanningHero {
                    anchors.fill: parent
                    progress: Format.scanProgress("scanning", 480, 1000, "/home/ada/Library/Developer/Xcode/DerivedData/SomeVeryLongProjectName-abcdefghijklmnop/Build/Intermediates.noindex")
                    started: Date.now() - 42000
                }
            }
            Caption { text: "First-run welcome" }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 520
                color: Theme.window
                border.color: Theme.alpha(Theme.separator, 0.6)
                radius: 8
                clip: true
                EmptyStateView { anchors.fill: parent }
            }
            Caption { text: "Trash promise on dark" }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                color: Theme.navy
                radius: 8
                TrashPromise { anchors.centerIn: parent; style: "onDark" }
            }
        }
    }
}
