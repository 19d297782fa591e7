import QtQuick
import QtQuick.Controls
import Corvalen

// The tray extra's panel: a frameless window by the pointer that shows the menu-bar view; it closes
// when it loses the focus.
Window {
    id: panel

    objectName: "trayPanel"
    // Never shown (the panel has no frame); what a screen reader calls the panel.
    title: Qt.application.name
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 380
    height: view.implicitHeight
    color: Theme.window

    // When the panel lost the focus to a click on the tray icon, that click must not open it again.
    property double hiddenAt: 0

    function toggle() {
        if (visible) {
            close()
            return
        }
        if (Date.now() - hiddenAt < 300) return
        const at = Shell.cursorPosition()
        const screen = panel.screen
        x = Math.max(screen.virtualX, Math.min(at.x - width / 2, screen.virtualX + screen.width - width)) // qmllint disable type
        y = at.y < screen.virtualY + screen.height / 2 ? at.y + 8 : at.y - height - 8
        show()
        raise()
        requestActivate()
    }

    onActiveChanged: if (!active && visible) {
        hiddenAt = Date.now()
        close()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.alpha(Theme.separator, 0.8)
        border.width: 1
    }
    MenuBarView {
        id: view
        anchors.fill: parent
    }
}
