import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The page of the route "profile": the user's name, e-mail, role and photo (kept only on this computer),
// the theme and the language, the version with the update check, and the way to Settings. A grouped form
// at most 720 wide, centred; every field writes through to the profile store at once. The rules are
// ProfilePage's; the page keeps only whether a drag hovers over the avatar.
PageScroll {
    id: page
    objectName: "page.profile"

    readonly property real frameWidth: Math.min(720, width)
    readonly property real padding: 24

    ProfilePage {
        id: profile
        objectName: "profilePage"
        model: App
    }

    Item {
        width: page.width
        implicitHeight: form.implicitHeight + 2 * page.padding
        height: implicitHeight

        ColumnLayout {
            id: form
            objectName: "profileForm"
            x: (page.width - page.frameWidth) / 2 + page.padding
            y: page.padding
            width: Math.max(0, page.frameWidth - 2 * page.padding)
            spacing: 20

            // --- The header: avatar, name, e-mail, role and the photo buttons ---
            SettingsSection {
                objectName: "profile.header"

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    spacing: 20

                    Item {
                        id: avatarHolder
                        objectName: "avatarDrop"
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: avatar.width
                        implicitHeight: avatar.height
                        ToolTip.visible: avatarHover.hovered
                        ToolTip.delay: 600
                        ToolTip.text: qsTranslate("Corvalen", "Drop a picture here to use it as your photo")

                        AvatarView {
                            id: avatar
                            objectName: "avatar"
                            size: 96
                            image: App.profile.photo // qmllint disable type
                            initials: App.profileInitials
                            name: App.profileName
                        }
                        Rectangle {
                            objectName: "dropRing"
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 3
                            border.color: Theme.accent
                            visible: dropArea.containsDrag
                        }
                        HoverHandler {
                            id: avatarHover
                        }
                        DropArea {
                            id: dropArea
                            anchors.fill: parent
                            keys: ["text/uri-list"]
                            onDropped: (event) => {
                                if (event.hasUrls && profile.drop(event.urls)) event.accept(Qt.CopyAction)
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 6

                        Text {
                            objectName: "profileName"
                            Layout.fillWidth: true
                            text: profile.name
                            color: Theme.primary
                            font.pixelSize: 24
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "profileEmail"
                            Layout.fillWidth: true
                            visible: profile.showsEmail
                            text: profile.email
                            color: Theme.secondary
                            font.pixelSize: Theme.body
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "profileRole"
                            Layout.fillWidth: true
                            visible: profile.showsRole
                            text: profile.role
                            color: Theme.secondary
                            font.pixelSize: Theme.callout
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        RowLayout {
                            Layout.topMargin: 2
                            spacing: 10
                            ThemedButton {
                                objectName: "choosePhoto"
                                text: profile.choosePhotoText
                                onClicked: profile.choosePhoto()
                            }
                            ThemedButton {
                                objectName: "removePhoto"
                                visible: profile.hasPhoto
                                role: "plain"
                                tint: Theme.red
                                text: qsTranslate("Corvalen", "Remove Photo")
                                onClicked: profile.removePhoto()
                            }
                        }
                        Text {
                            objectName: "photoError"
                            Layout.fillWidth: true
                            visible: profile.photoError.length > 0
                            text: profile.photoError
                            color: Theme.orange
                            font.pixelSize: Theme.caption
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            // --- Personal details ---
            SettingsSection {
                objectName: "profile.details"
                title: qsTranslate("Corvalen", "Personal details")
                footer: qsTranslate("Corvalen", "Shown only in Corvalen, on this Mac — never uploaded.")

                ProfileField {
                    objectName: "firstName"
                    label: qsTranslate("Corvalen", "First name")
                    text: App.profile.firstName
                    prompt: profile.firstNamePrompt
                    onEdited: (text) => App.profile.firstName = text
                }
                ProfileField {
                    objectName: "lastName"
                    label: qsTranslate("Corvalen", "Last name")
                    text: App.profile.lastName
                    prompt: profile.lastNamePrompt
                    onEdited: (text) => App.profile.lastName = text
                }
                ProfileField {
                    objectName: "email"
                    label: qsTranslate("Corvalen", "Email")
                    text: App.profile.email
                    prompt: profile.emailPrompt
                    onEdited: (text) => App.profile.email = text
                }
                ProfileField {
                    objectName: "role"
                    label: qsTranslate("Corvalen", "Role")
                    text: App.profile.role
                    prompt: profile.rolePrompt
                    onEdited: (text) => App.profile.role = text
                }
            }

            // --- Appearance & Language ---
            SettingsSection {
                objectName: "profile.appearance"
                title: qsTranslate("Corvalen", "Appearance & Language")
                footer: qsTranslate("Corvalen", "Corvalen uses this language; your Mac keeps its own.")

                SettingsRow {
                    label: qsTranslate("Corvalen", "Theme")
                    SegmentedControl {
                        objectName: "themePicker"
                        options: profile.themeOptions
                        current: App.appearance
                        accessibleName: qsTranslate("Corvalen", "Theme")
                        onChosen: (key) => App.appearance = key
                    }
                }
                LanguagePicker {
                    objectName: "languageRow"
                    Layout.fillWidth: true
                }
            }

            // --- Version and Settings ---
            SettingsSection {
                objectName: "profile.updates"

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "versionTitle"
                            Layout.fillWidth: true
                            text: profile.versionTitle
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            objectName: "versionCaption"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: profile.versionCaption
                            color: profile.updateAvailable ? Theme.red : Theme.secondary
                            font.pixelSize: Theme.caption
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                    ThemedButton {
                        id: updateButton
                        objectName: "checkForUpdates"
                        visible: profile.showsUpdateButton
                        leftPadding: profile.updateAvailable ? 24 : 11
                        text: profile.updateButtonText
                        enabled: profile.canCheck
                        onClicked: profile.checkForUpdates()
                        UpdateDot {
                            objectName: "updateDot"
                            visible: profile.updateAvailable
                            anchors.left: parent.left
                            anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.alpha(Theme.separator, 0.6)
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: qsTranslate("Corvalen", "More settings")
                            color: Theme.primary
                            font.pixelSize: Theme.body
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            textFormat: Text.PlainText
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTranslate("Corvalen", "Automatic scans, Zadiridur, notifications, menu bar, updates and privacy.")
                            color: Theme.secondary
                            font.pixelSize: Theme.caption
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }
                    ThemedButton {
                        objectName: "openSettings"
                        text: qsTranslate("Corvalen", "Open Settings…")
                        onClicked: profile.openSettings()
                    }
                }
            }
        }
    }
}
