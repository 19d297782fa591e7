import QtQuick
import QtQuick.Controls
import Corvalen

// Every command of the menu bar as an Action with its shortcut (titles and shortcuts come from the
// command table in C++). The actions live in the window rather than in the menus, so their shortcuts work
// while every menu is closed.
Item {
    id: commands

    required property var window
    property bool splashUp: false
    // Ctrl+Z belongs to the text being typed while a text input with something of its own to undo has
    // the focus; in one with nothing to undo it is this Undo (FieldUndo).
    readonly property bool typing: Shell.isTextInput(window.activeFocusItem) && !!window.activeFocusItem["canUndo"]
    // The text field Cut, Copy, Paste and Select All act on; kept while a menu has the focus, and given
    // the focus back when the menu closes.
    property var field: null
    property bool inMenu: false
    readonly property var focusItem: window.activeFocusItem
    onFocusItemChanged: {
        const wasInMenu = inMenu
        inMenu = Shell.isInMenu(focusItem)
        if (inMenu) return
        if (Shell.isTextInput(focusItem)) {
            field = focusItem
        } else if (wasInMenu && field) {
            const target = field
            Qt.callLater(() => target.forceActiveFocus())
        } else {
            field = null
        }
    }

    readonly property alias scanNow: scanNow
    readonly property alias profile: profile
    readonly property alias settings: settings
    readonly property alias closeWindow: closeWindow
    readonly property alias quit: quit
    readonly property alias undo: undo
    readonly property alias cut: cut
    readonly property alias copy: copy
    readonly property alias paste: paste
    readonly property alias deleteItems: deleteItems
    readonly property alias selectAll: selectAll
    readonly property alias help: help
    readonly property alias shortcuts: shortcuts
    readonly property alias whatIsSafe: whatIsSafe
    readonly property alias privacy: privacy
    readonly property alias whatsNew: whatsNew
    readonly property alias checkForUpdates: checkForUpdates
    readonly property alias about: about
    readonly property alias goToNotification: goToNotification
    readonly property alias mainRoutes: mainRoutes
    readonly property alias toolRoutes: toolRoutes

    visible: false

    UndoCommand {
        id: undoState
        trash: App.trash
    }
    FieldUndo {
        onPassed: if (undo.enabled) undo.trigger()
    }

    Action {
        id: scanNow
        objectName: "command.scanNow"
        text: Shell.title("scanNow")
        shortcut: Shell.shortcut("scanNow")
        enabled: !commands.splashUp && !App.scanner.isScanning
        onTriggered: App.scanner.scan()
    }
    Action {
        id: profile
        objectName: "command.profile"
        text: Shell.title("profile")
        shortcut: Shell.shortcut("profile")
        enabled: !commands.splashUp
        onTriggered: commands.show("profile")
    }
    Action {
        id: settings
        objectName: "command.settings"
        text: Shell.title("settings")
        shortcut: Shell.shortcut("settings")
        onTriggered: commands.window.openSettings()
    }
    Action {
        id: closeWindow
        objectName: "command.closeWindow"
        text: Shell.title("closeWindow")
        shortcut: Shell.shortcut("closeWindow")
        onTriggered: commands.window.close()
    }
    Action {
        id: quit
        objectName: "command.quit"
        text: Shell.title("quit")
        shortcut: Shell.shortcut("quit")
        onTriggered: Qt.quit()
    }
    Action {
        id: undo
        objectName: "command.undo"
        text: undoState.title
        shortcut: Shell.shortcut("undo")
        enabled: !commands.splashUp && undoState.available && !commands.typing
        onTriggered: App.trash.undoLast()
    }
    // A text field's editing commands. Their keys reach the field itself while it has the focus; the menu
    // items act on it from the menu.
    Action {
        id: cut
        objectName: "command.cut"
        text: Shell.title("cut")
        shortcut: Shell.shortcut("cut")
        enabled: !!commands.field && !commands.field.readOnly && commands.field.selectedText.length > 0
        onTriggered: commands.field.cut()
    }
    Action {
        id: copy
        objectName: "command.copy"
        text: Shell.title("copy")
        shortcut: Shell.shortcut("copy")
        enabled: !!commands.field && commands.field.selectedText.length > 0
        onTriggered: commands.field.copy()
    }
    Action {
        id: paste
        objectName: "command.paste"
        text: Shell.title("paste")
        shortcut: Shell.shortcut("paste")
        enabled: !!commands.field && !commands.field.readOnly && commands.field.canPaste
        onTriggered: commands.field.paste()
    }
    // The page's Delete: a page that moves picked rows to the Trash offers `canDeleteSelection` and
    // `deleteSelection()`. The Delete key itself stays with the page's table and with text fields.
    Action {
        id: deleteItems
        objectName: "command.delete"
        text: Shell.title("delete")
        readonly property var page: commands.window.pageItem ?? null
        enabled: !commands.splashUp && !!page && page.canDeleteSelection === true
        onTriggered: page.deleteSelection()
    }
    Action {
        id: selectAll
        objectName: "command.selectAll"
        text: Shell.title("selectAll")
        shortcut: Shell.shortcut("selectAll")
        enabled: !!commands.field && commands.field.length > 0
        onTriggered: commands.field.selectAll()
    }
    Action {
        id: help
        objectName: "command.help"
        text: Shell.title("help")
        shortcut: Shell.shortcut("help")
        enabled: !commands.splashUp
        // Help's search takes the typing at once.
        onTriggered: {
            App.openHelp("")
            Qt.callLater(commands.window.focusSearch)
        }
    }
    Action {
        id: shortcuts
        objectName: "command.shortcuts"
        text: Shell.title("shortcuts")
        enabled: !commands.splashUp
        onTriggered: App.openHelp("shortcuts")
    }
    Action {
        id: whatIsSafe
        objectName: "command.whatIsSafe"
        text: Shell.title("whatIsSafe")
        enabled: !commands.splashUp
        onTriggered: App.openHelp("what-is-safe")
    }
    Action {
        id: privacy
        objectName: "command.privacy"
        text: Shell.title("privacy")
        enabled: !commands.splashUp
        onTriggered: App.openHelp("privacy")
    }
    RouteAction {
        id: whatsNew
        routeId: "whatsNew"
    }
    Action {
        id: checkForUpdates
        objectName: "command.checkForUpdates"
        text: Shell.updateTitle(App.updates.available)
        // Without a feed address there is no update checking, and the item is not shown.
        enabled: App.updates.hasController && App.updates.canCheck
        onTriggered: App.updates.checkNow()
    }
    Action {
        id: about
        objectName: "command.about"
        text: Shell.title("about")
        onTriggered: commands.window.showAbout()
    }

    // F6: the toast's Undo, Open Trash and Dismiss take the keyboard while it shows (and it stays meanwhile).
    Action {
        id: goToNotification
        objectName: "command.goToNotification"
        text: Shell.title("goToNotification")
        shortcut: Shell.shortcut("goToNotification")
        enabled: !commands.splashUp && commands.window.toastShown === true
        onTriggered: commands.window.focusToast()
    }

    // Ctrl+F: the search field of the page shown, where it has one. No menu item of its own: it belongs
    // to the page rather than to a command.
    Shortcut {
        objectName: "command.find"
        sequences: [StandardKey.Find]
        enabled: !commands.splashUp
        onActivated: commands.window.focusSearch()
    }

    // Shows the page of `route`; the page already shown takes the focus into it again, as a change of page
    // does, wherever the keyboard was.
    function show(route) {
        if (App.route === route) commands.window.enterPage()
        else App.route = route
    }

    // One page item per route of the two sidebar sections: Ctrl+1 … 5 and Ctrl+Alt+1 … 7.
    component RouteAction: Action {
        required property string routeId
        objectName: "command.route." + routeId
        text: Shell.routeTitle(routeId)
        shortcut: Shell.shortcut("route." + routeId)
        enabled: !commands.splashUp
        onTriggered: commands.show(routeId)
    }
    Instantiator {
        id: mainRoutes
        model: Shell.mainRoutes
        delegate: RouteAction {}
    }
    Instantiator {
        id: toolRoutes
        model: Shell.toolRoutes
        delegate: RouteAction {}
    }
}
