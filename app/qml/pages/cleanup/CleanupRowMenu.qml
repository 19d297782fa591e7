import QtQuick
import QtQuick.Controls
import Corvalen

// The actions menu of a suggestion. The page keeps one for all its rows and fills it with the entries of
// the row it opens for ({action, title, enabled} each), so a row costs no menu of its own.
ThemedMenu {
    id: menu

    required property CleanupPage page
    // The row the menu acts on, and that row's entries (a copy: the row may scroll away while it is open).
    property string key
    property var entries: []

    function entry(action) {
        for (let i = 0; i < entries.length; ++i)
            if (entries[i].action === action) return entries[i]
        return undefined
    }

    function show(key, entries, anchor) {
        menu.key = key
        menu.entries = entries
        menu.popup(anchor, 0, anchor.height)
    }

    CleanupMenuItem { objectName: "cleanup.menu.quickLook"; entry: menu.entry("quickLook"); onTriggered: menu.page.perform("quickLook", menu.key) }
    CleanupMenuItem { objectName: "cleanup.menu.reveal"; entry: menu.entry("reveal"); onTriggered: menu.page.perform("reveal", menu.key) }
    CleanupMenuItem { objectName: "cleanup.menu.copyCommand"; entry: menu.entry("copyCommand"); onTriggered: menu.page.perform("copyCommand", menu.key) }
    CleanupMenuItem { objectName: "cleanup.menu.showOnMap"; entry: menu.entry("showOnMap"); onTriggered: menu.page.perform("showOnMap", menu.key) }
    MenuSeparator {}
    CleanupMenuItem { objectName: "cleanup.menu.keep"; entry: menu.entry("keep"); onTriggered: menu.page.perform("keep", menu.key) }
}
