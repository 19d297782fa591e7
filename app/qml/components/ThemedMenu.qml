import QtQuick
import QtQuick.Controls
import Corvalen

// The menu of the application (menu bar menus, context menus): the scheme's surface with a hairline
// border, rounded corners and a soft shadow, as wide as its widest item so no title is cut. As it opens its
// first item that can be chosen takes the keyboard: a screen reader reads the menu with that item, and Up
// and Down go on from it; with none, the menu itself holds it.
Menu {
    id: menu

    onOpened: if (currentIndex < 0) Qt.callLater(menu.highlightFirst) // qmllint disable
    function highlightFirst() {
        if (!menu.opened || menu.currentIndex >= 0) return
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            // Separators cannot be highlighted.
            if (item && item.enabled && item.visible && item.highlighted !== undefined) {
                currentIndex = i
                return
            }
        }
        // Nothing to choose (every item disabled): the menu itself holds the keyboard, so that a reader
        // reads the menu and not the page behind it.
        const holder = menu.contentItem ? menu.contentItem.parent : null
        if (!holder) return
        holder.forceActiveFocus(Qt.PopupFocusReason)
        menu.holding = true
    }
    // The menu told as focused while it holds the keyboard itself (Qt Quick tells no focus on a popup).
    property bool holding: false
    onClosed: holding = false
    SpokenFocus {
        owner: menu.contentItem ? menu.contentItem.parent : null
        target: menu.holding ? owner : null
    }

    // The widest item's own width; items that change their text later widen the menu.
    readonly property real widestItem: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item) widest = Math.max(widest, item.implicitWidth)
        }
        return widest
    }

    padding: 5
    implicitWidth: Math.max(200, widestItem + leftPadding + rightPadding)
    // Escape is handled below rather than by the popup itself.
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside

    // Closes the menu. A menu bar closed by Escape under the pointer would stay in its open mode, so that
    // the pointer moving to the next title opens that menu and the click on it closes it again; its title
    // is pressed once more to leave that mode.
    function closeByEscape() {
        menu.dismiss()
        const title = menu.parent
        if (title && title.menu === menu && title.highlighted && title.hovered) title.triggered() // qmllint disable type
    }

    Shortcut {
        sequence: "Escape"
        enabled: menu.visible
        onActivated: menu.closeByEscape()
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 20
        radius: 8
        color: Theme.dark ? Qt.lighter(Theme.window, 1.25) : Theme.window
        border.width: 1
        border.color: Theme.alpha(Theme.separator, Theme.dark ? 1 : 0.9)
        DialogShadow {
            radius: parent.radius
            depth: 2
            strength: Theme.dark ? 0.45 : 0.16
        }
    }
}
