import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The user's card at the foot of the sidebar: photo or initials and the name; a click opens the Profile
// page and the context menu offers the profile, Settings and the update check.
AbstractButton {
    id: card

    property string name
    property string initials
    property url photo
    // The photo as a picture in memory (App.profile.photo); wins over `photo`.
    property var image
    // Whether update checking is set up; without it the menu has no update item.
    property bool canUpdate: true
    // Whether the Profile page is the one shown.
    property bool profileShown: false
    // The newer version found, "" while none is known.
    property string available

    signal openProfile()
    signal openSettings()
    signal checkForUpdates()

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 10
    implicitWidth: 240
    implicitHeight: row.implicitHeight + 20
    Accessible.name: name
    ToolTip.visible: hovered
    ToolTip.delay: 800
    ToolTip.text: qsTranslate("Corvalen", "Your profile — right-click for more")
    onClicked: if (!profileShown) openProfile()

    background: Rectangle {
        radius: 12
        color: Theme.alpha(Theme.secondary, card.profileShown ? 0.2 : card.hovered ? 0.16 : 0.09)
        Behavior on color { ColorAnimation { duration: 150 } }
        FocusRing {
            control: card
            radius: 14
        }
    }
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()
    // The keyboard's way to the context menu.
    Keys.onMenuPressed: menu.popup(card, 0, card.height)

    contentItem: RowLayout {
        id: row
        spacing: 10
        AvatarView {
            size: 43
            photo: card.photo
            image: card.image
            initials: card.initials
            name: card.name
        }
        Text {
            id: nameText
            objectName: "name"
            Layout.fillWidth: true
            text: card.name
            color: Theme.primary
            font.pixelSize: 19
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(19 * 0.8)
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
        Symbol {
            name: "chevron.right"
            color: Theme.tertiary
            size: Theme.callout
            font.weight: Font.DemiBold
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    ThemedMenu {
        id: menu
        objectName: "menu"
        SymbolMenuItem {
            objectName: "yourProfile"
            symbol: "person.crop.circle"
            text: qsTranslate("Corvalen", "Your Profile")
            onTriggered: if (!card.profileShown) card.openProfile()
        }
        SymbolMenuItem {
            objectName: "settings"
            symbol: "gearshape"
            text: qsTranslate("Corvalen", "Settings…")
            onTriggered: card.openSettings()
        }
        MenuSeparator {
            visible: card.canUpdate
            height: visible ? implicitHeight : 0
        }
        SymbolMenuItem {
            objectName: "update"
            visible: card.canUpdate
            height: visible ? implicitHeight : 0
            symbol: "arrow.down.circle"
            text: card.available.length > 0 ? qsTranslate("Corvalen", "Update to %1…").arg(card.available)
                                            : qsTranslate("Corvalen", "Check for Updates…")
            onTriggered: card.checkForUpdates()
        }
    }
}
