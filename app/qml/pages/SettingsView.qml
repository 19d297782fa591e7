import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Settings window's form: its sections top to bottom, every change written at once. The rules are
// SettingsForm's; the tray options are the app model's own settings. Permissions has no meaning on Linux
// and is left out, as are updates when no update feed is set up.
Item {
    id: view

    objectName: "settingsForm"
    implicitWidth: 560
    implicitHeight: Math.min(column.implicitHeight + 40, 700)
    // While one is open, Escape belongs to it rather than to the window.
    readonly property bool dialogOpen: deleteConfirm.visible || deleteProblem.visible || languagePicker.alertOpen

    SettingsForm {
        id: form
        model: App
    }

    PageScroll {
        id: scroll
        objectName: "settingsScroll"
        anchors.fill: parent

        Item {
            width: scroll.width
            height: column.implicitHeight + 40

            ColumnLayout {
                id: column
                x: 20
                y: 20
                width: scroll.width - 40
                spacing: 20

                // --- Schedule ---
                SettingsSection {
                    objectName: "settings.schedule"
                    title: qsTranslate("Corvalen", "Schedule")
                    footer: qsTranslate("Corvalen", "A scheduled scan runs at low priority, then exits — nothing stays running in between.")

                    SettingsRow {
                        label: qsTranslate("Corvalen", "Automatic scan")
                        ThemedComboBox {
                            objectName: "schedulePicker"
                            Layout.preferredWidth: 220
                            model: form.scheduleLabels
                            currentIndex: form.scheduleIndex
                            note: form.scheduleStatusText
                            Accessible.name: qsTranslate("Corvalen", "Automatic scan")
                            onActivated: (index) => form.scheduleIndex = index
                        }
                    }
                    SettingsStatus {
                        objectName: "scheduleStatus"
                        visible: form.scheduleStatus.length > 0
                        symbol: form.scheduleStatus === "active" ? "checkmark.circle" : "xmark.octagon"
                        tint: form.scheduleStatus === "active" ? Theme.green : Theme.red
                        text: form.scheduleStatusText
                    }
                }

                // --- Zadiridur ---
                SettingsSection {
                    objectName: "settings.zadiridur"
                    title: qsTranslate("Corvalen", "Zadiridur")
                    footer: qsTranslate("Corvalen", "Only Safe items (caches and build output that rebuild themselves) — never models, simulators, VMs, downloads or anything you kept. Everything goes to the Trash and can be undone; you get a notification.")

                    ThemedSwitch {
                        objectName: "autopilotToggle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Clean up automatically after scheduled scans")
                        // What it would move now and the warning below, read with the switch they are about
                        // (neither is a control that Tab reaches).
                        Accessible.description: (form.autopilotEnabled ? autopilotPreview.Accessible.name : "")
                                                + (form.autopilotEnabled && form.showsScheduleWarning ? ". " : "")
                                                + (form.showsScheduleWarning ? autopilotWarning.text : "")
                        checked: form.autopilotEnabled
                        onToggled: form.autopilotEnabled = checked
                        // A reader says nothing of a description that changes under the focus: the warning
                        // that comes with turning the switch on is told as it appears.
                        Item {
                            id: spokenWarning
                            objectName: "spokenWarning"
                            property bool told: false
                            width: 1
                            height: 1
                            visible: told && form.showsScheduleWarning
                            Accessible.role: Accessible.Notification
                            Accessible.name: autopilotWarning.text
                            Announcer {
                                id: warningAnnouncer
                                target: spokenWarning
                                onTelling: spokenWarning.told = true
                            }
                        }
                        readonly property bool warns: form.showsScheduleWarning
                        onWarnsChanged: if (warns) warningAnnouncer.announce()
                    }
                    SettingsRow {
                        label: qsTranslate("Corvalen", "Only items unused for")
                        ThemedComboBox {
                            objectName: "agePicker"
                            Layout.preferredWidth: 160
                            model: form.ageLabels
                            currentIndex: form.ageIndex
                            enabled: form.autopilotEnabled
                            Accessible.name: qsTranslate("Corvalen", "Only items unused for")
                            onActivated: (index) => form.ageIndex = index
                        }
                    }
                    SettingsRow {
                        visible: form.autopilotEnabled
                        label: qsTranslate("Corvalen", "Right now it would move")
                        Text {
                            id: autopilotPreview
                            objectName: "autopilotPreview"
                            text: form.previewText
                            color: Theme.secondary
                            font.pixelSize: Theme.body
                            textFormat: Text.PlainText
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTranslate("Corvalen", "Right now it would move") + " " + text
                        }
                    }
                    SettingsStatus {
                        id: autopilotWarning
                        objectName: "autopilotWarning"
                        visible: form.showsScheduleWarning
                        symbol: "exclamationmark.triangle"
                        tint: Theme.orange
                        text: qsTranslate("Corvalen", "Turn on an automatic scan above — Zadiridur runs after scheduled scans.")
                    }
                }

                // --- Language ---
                SettingsSection {
                    objectName: "settings.language"
                    title: qsTranslate("Corvalen", "Language")
                    footer: qsTranslate("Corvalen", "Corvalen uses this language; your Mac keeps its own.")

                    LanguagePicker {
                        id: languagePicker
                        Layout.fillWidth: true
                    }
                }

                // --- Menu Bar (the tray) ---
                SettingsSection {
                    objectName: "settings.menuBar"
                    title: qsTranslate("Corvalen", "Menu Bar")

                    ThemedSwitch {
                        objectName: "trayToggle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Show Corvalen in the menu bar")
                        enabled: form.trayAvailable
                        checked: App.showMenuBar
                        onToggled: App.showMenuBar = checked
                    }
                    ThemedSwitch {
                        objectName: "trayFreeToggle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Show free space next to the icon")
                        enabled: form.freeSpaceToggleEnabled
                        checked: App.menuBarShowsFree
                        onToggled: App.menuBarShowsFree = checked
                    }
                    Text {
                        objectName: "trayNote"
                        Layout.fillWidth: true
                        text: form.trayNote
                        color: form.trayAvailable ? Theme.secondary : Theme.orange
                        font.pixelSize: Theme.caption
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }

                // --- Notifications ---
                SettingsSection {
                    objectName: "settings.notifications"
                    title: qsTranslate("Corvalen", "Notifications")

                    ThemedSwitch {
                        objectName: "notificationsToggle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Notify me when something needs attention")
                        Accessible.description: form.notificationServiceMissing ? notificationService.text : ""
                        checked: form.notificationsEnabled
                        onToggled: form.notificationsEnabled = checked
                    }
                    SettingsStatus {
                        id: notificationService
                        objectName: "notificationService"
                        visible: form.notificationServiceMissing
                        symbol: "bell.slash"
                        tint: Theme.orange
                        text: qsTranslate("Corvalen", "No notification service is running")
                    }
                    SettingsStepper {
                        objectName: "lowSpaceStepper"
                        label: qsTranslate("Corvalen", "Low space")
                        valueText: form.lowSpaceText
                        canLower: form.lowSpaceCanLower
                        canRaise: form.lowSpaceCanRaise
                        onStepped: (by) => form.stepLowSpace(by)
                    }
                    SettingsStepper {
                        objectName: "growthStepper"
                        label: qsTranslate("Corvalen", "Disk grew by")
                        valueText: form.growthText
                        canLower: form.growthCanLower
                        canRaise: form.growthCanRaise
                        onStepped: (by) => form.stepGrowth(by)
                    }
                    SettingsStepper {
                        objectName: "reclaimableStepper"
                        label: qsTranslate("Corvalen", "Safe cleanup reaches")
                        valueText: form.reclaimableText
                        canLower: form.reclaimableCanLower
                        canRaise: form.reclaimableCanRaise
                        onStepped: (by) => form.stepReclaimable(by)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: form.cooldownText
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }

                // --- Command Line ---
                SettingsSection {
                    objectName: "settings.commandLine"
                    title: qsTranslate("Corvalen", "Command Line")

                    SettingsRow {
                        visible: form.hasCLI
                        label: "corvalen"
                        Text {
                            objectName: "toolPath"
                            Layout.maximumWidth: 220
                            text: form.toolPathText
                            color: Theme.secondary
                            font.family: Theme.monoFamily
                            font.pixelSize: Theme.caption
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        ThemedButton {
                            id: copyButton
                            objectName: "copyInstallCommand"
                            property bool copied: false
                            text: copied ? qsTranslate("Corvalen", "Copied") : qsTranslate("Corvalen", "Copy install command")
                            symbol: copied ? "checkmark" : "doc.on.doc"
                            help: form.installCommand
                            onClicked: {
                                form.copyInstallCommand()
                                copied = true
                                copiedTimer.restart()
                                settingsNote.say(qsTranslate("Corvalen", "Copied"))
                            }
                            Timer {
                                id: copiedTimer
                                interval: 1400
                                onTriggered: copyButton.copied = false
                            }
                        }
                    }
                    Text {
                        objectName: "cliCaption"
                        Layout.fillWidth: true
                        text: form.cliCaption
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        wrapMode: Text.Wrap
                        // Our own fixed words with the commands marked as code; no data.
                        textFormat: Text.RichText
                        // Without the tool, the caption reads as it shows (as plain text).
                        Accessible.name: form.hasCLI ? qsTranslate("Corvalen", "Scan from Terminal, scripts or Raycast") : ""
                    }
                }

                // --- Data & Privacy ---
                SettingsSection {
                    objectName: "settings.data"
                    title: qsTranslate("Corvalen", "Data & Privacy")

                    SettingsRow {
                        label: qsTranslate("Corvalen", "Scan data")
                        Text {
                            objectName: "dataFolder"
                            Layout.maximumWidth: 260
                            text: form.dataFolderText
                            color: Theme.secondary
                            font.family: Theme.monoFamily
                            font.pixelSize: Theme.caption
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        ThemedButton {
                            objectName: "showDataFolder"
                            text: qsTranslate("Corvalen", "Show")
                            onClicked: form.showDataFolder()
                        }
                    }
                    SettingsRow {
                        label: qsTranslate("Corvalen", "Forget all scans")
                        ThemedButton {
                            objectName: "deleteScanData"
                            role: "destructive"
                            text: qsTranslate("Corvalen", "Delete Scan Data…")
                            enabled: form.canDeleteScanData
                            onClicked: deleteConfirm.open()
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Scans list your folder names, so they're stored only on this Mac and readable only by your user account. They never leave it.")
                        color: Theme.secondary
                        font.pixelSize: Theme.caption
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }

                // --- Updates ---
                SettingsSection {
                    objectName: "settings.updates"
                    visible: form.showsUpdates
                    title: qsTranslate("Corvalen", "Updates")
                    footer: form.updatesFooter

                    ThemedSwitch {
                        objectName: "updatesToggle"
                        Layout.fillWidth: true
                        text: qsTranslate("Corvalen", "Check for updates automatically")
                        checked: App.updates.automaticallyChecks
                        onToggled: App.updates.automaticallyChecks = checked
                    }
                    SettingsRow {
                        label: form.updateStatus
                        labelColor: form.updateAvailable ? Theme.red : Theme.primary
                        ThemedButton {
                            objectName: "checkForUpdates"
                            text: form.checkButtonText
                            enabled: App.updates.canCheck
                            onClicked: App.updates.checkNow()
                            UpdateDot {
                                visible: form.updateAvailable
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.margins: -2
                            }
                        }
                    }
                }

                // --- About ---
                SettingsSection {
                    objectName: "settings.about"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 14
                        AppIconView {
                            size: 54
                        }
                        ColumnLayout {
                            spacing: 2
                            Text {
                                text: "Corvalen"
                                color: Theme.primary
                                font.pixelSize: Theme.headline
                                font.weight: Font.DemiBold
                                textFormat: Text.PlainText
                            }
                            Text {
                                objectName: "version"
                                text: form.versionText
                                color: Theme.secondary
                                font.pixelSize: Theme.caption
                                textFormat: Text.PlainText
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        ThemedButton {
                            objectName: "openHelp"
                            text: qsTranslate("Corvalen", "Open Help")
                            onClicked: form.openHelp()
                        }
                    }
                }
            }
        }
    }

    ThemedDialog {
        id: deleteConfirm
        objectName: "deleteConfirm"
        title: qsTranslate("Corvalen", "Delete all scan data?")
        symbol: "trash"
        symbolColor: Theme.red
        acceptText: qsTranslate("Corvalen", "Delete Scan Data")
        rejectText: qsTranslate("Corvalen", "Cancel")
        destructive: true
        deletes: true
        onAccepted: form.deleteScanData()

        Text {
            width: deleteConfirm.availableWidth
            text: qsTranslate("Corvalen", "Removes the saved report, history chart and change tracking. Your files, the Keep list and Undo history are not touched. You can scan again any time.")
            color: Theme.primary
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    // What the form did where nothing shows it (a copy, the scan data deleted), told to a screen reader.
    SpokenNote {
        id: settingsNote
        objectName: "settingsNote"
    }

    AlertDialog {
        id: deleteProblem
        objectName: "deleteProblem"
        title: qsTranslate("Corvalen", "Scan data not deleted")
        message: form.deleteProblem
        onClosed: form.dismissDeleteProblem()
    }
    Connections {
        target: form
        function onScanDataDeleted(notice) { settingsNote.say(notice) }
        function onDeleteProblemChanged() {
            if (form.deleteProblem.length > 0) deleteProblem.open()
        }
        function onFolderProblemChanged() {
            if (form.folderProblem.length > 0) folderProblem.open()
        }
    }

    AlertDialog {
        id: folderProblem
        objectName: "folderProblem"
        title: qsTranslate("Corvalen", "Scan data")
        message: form.folderProblem
        onClosed: form.dismissFolderProblem()
    }
}
