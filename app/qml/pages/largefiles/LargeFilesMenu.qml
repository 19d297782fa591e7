import QtQuick
import QtQuick.Controls
import Corvalen

// The menu of a right-clicked row, for what the page made its target (that row, or the selection it
// belongs to): Quick Look, Reveal, Show on Disk Map and Copy path for a single file, then Move to Trash
// for the target's files the table lists that may move, or why none may.
ThemedMenu {
    id: menu

    required property LargeFilesPage page
    readonly property bool single: page.menuSingle.length > 0

    LargeFilesMenuItem {
        objectName: "largeFiles.menu.quickLook"
        visible: menu.single
        enabled: menu.page.menuSingleOnDisk
        text: qsTranslate("Corvalen", "Quick Look")
        onTriggered: menu.page.preview(menu.page.menuSingle)
    }
    LargeFilesMenuItem {
        objectName: "largeFiles.menu.reveal"
        visible: menu.single
        enabled: menu.page.menuSingleOnDisk
        text: qsTranslate("Corvalen", "Reveal in Finder")
        onTriggered: menu.page.reveal(menu.page.menuSingle)
    }
    LargeFilesMenuItem {
        objectName: "largeFiles.menu.showOnMap"
        visible: menu.single
        text: qsTranslate("Corvalen", "Show on Disk Map")
        onTriggered: menu.page.showOnMap(menu.page.menuSingle)
    }
    LargeFilesMenuItem {
        objectName: "largeFiles.menu.copyPath"
        visible: menu.single
        text: qsTranslate("Corvalen", "Copy path")
        onTriggered: menu.page.copyPath(menu.page.menuSingle)
    }
    MenuSeparator {
        visible: menu.single && (menu.page.menuMoveTitle.length > 0 || menu.page.menuRefusal.length > 0)
        height: visible ? implicitHeight : 0
    }
    LargeFilesMenuItem {
        objectName: "largeFiles.menu.move"
        visible: menu.page.menuMoveTitle.length > 0
        enabled: menu.page.confirmation.canMove
        destructive: true
        text: menu.page.menuMoveTitle
        onTriggered: menu.page.askToMoveMenu()
    }
    // No move to offer: why.
    LargeFilesMenuItem {
        objectName: "largeFiles.menu.refusal"
        visible: menu.page.menuRefusal.length > 0
        enabled: false
        text: menu.page.menuRefusal
    }
}
