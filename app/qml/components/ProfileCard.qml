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
    // Whether the Profile page is the one shown.
    property bool profileShown: false
    // The newer version found, "" while none is known.
    property string available

    signal openProfile()
    signal openSettings()
    signal checkForUpdates()

    hoverEnabled: true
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
    }

    contentItem: RowLayout {
        id: row
        spacing: 10
        AvatarView {
            size: 43
            photo: card.photo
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

    Menu {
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
        MenuSeparator {}
        SymbolMenuItem {
            objectName: "update"
            symbol: "arrow.down.circle"
            text: card.available.length > 0 ? qsTranslate("Corvalen", "Update to %1…").arg(card.available)
                                            : qsTranslate("Corvalen", "Check for Updates…")
            onTriggered: card.checkForUpdates()
        }
    }
}
