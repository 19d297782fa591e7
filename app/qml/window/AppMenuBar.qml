import QtQuick
import QtQuick.Controls
import Corvalen

// File, Edit, View and Help, each item one of the window's commands. The titles carry their mnemonics
// (Alt+F, Alt+E, Alt+V, Alt+H) and F10 opens the first menu. While the splash is up the bar stands on the
// navy of the splash.
MenuBar {
    id: bar

    required property var commands
    property bool splashUp: false

    Accessible.name: qsTranslate("Corvalen", "Main menu")

    // Opens the menu at `index` as a click on its title does.
    function openMenu(index) {
        const item = bar.itemAt(index)
        if (item) item.triggered() // qmllint disable type
    }

    Shortcut {
        sequence: "F10"
        onActivated: bar.openMenu(0)
    }

    background: Rectangle {
        implicitHeight: 26
        color: bar.splashUp ? Qt.rgba(0.11, 0.14, 0.31, 1) : Theme.window
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: bar.splashUp ? "transparent" : Theme.alpha(Theme.separator, 0.6)
        }
    }
    delegate: MenuBarItem {
        id: item
        objectName: "menuTitle." + (item.menu ? item.menu.objectName : "")
        Accessible.name: Shell.withoutMnemonic(item.text)
        // The letter underlined as styled text: Qt 6.4's mnemonic label drops its underline when the title
        // arrives after the label is made, as a menu bar's titles do.
        contentItem: Text {
            objectName: "label"
            text: Shell.mnemonicMarkup(item.text)
            textFormat: Text.StyledText
            font: item.font
            color: item.highlighted ? item.palette.highlightedText
                 : bar.splashUp ? Qt.rgba(1, 1, 1, 0.75) : Theme.primary
            verticalAlignment: Text.AlignVCenter
        }
    }

    ThemedMenu {
        objectName: "menu.file"
        title: Shell.menuTitle("file")
        CommandMenuItem { action: bar.commands.scanNow }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.profile }
        CommandMenuItem { action: bar.commands.settings }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.closeWindow }
        CommandMenuItem { action: bar.commands.quit }
    }
    ThemedMenu {
        objectName: "menu.edit"
        title: Shell.menuTitle("edit")
        CommandMenuItem { action: bar.commands.undo }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.cut }
        CommandMenuItem { action: bar.commands.copy }
        CommandMenuItem { action: bar.commands.paste }
        CommandMenuItem { action: bar.commands.deleteItems }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.selectAll }
    }
    ThemedMenu {
        id: viewMenu
        objectName: "menu.view"
        title: Shell.menuTitle("view")
        MenuSeparator { id: viewDivider }
        Instantiator {
            model: bar.commands.mainRoutes.count
            delegate: CommandMenuItem { action: bar.commands.mainRoutes.objectAt(index) }
            onObjectAdded: (index, item) => viewMenu.insertItem(index, item)
            onObjectRemoved: (index, item) => viewMenu.removeItem(item)
        }
        Instantiator {
            model: bar.commands.toolRoutes.count
            delegate: CommandMenuItem { action: bar.commands.toolRoutes.objectAt(index) }
            // In order, before the toast's item.
            onObjectAdded: (index, item) => viewMenu.insertItem(viewMenu.indexOf(noticeDivider), item)
            onObjectRemoved: (index, item) => viewMenu.removeItem(item)
        }
        MenuSeparator { id: noticeDivider }
        CommandMenuItem { action: bar.commands.goToNotification }
        function indexOf(item) {
            for (let i = 0; i < count; ++i)
                if (itemAt(i) === item) return i
            return count
        }
    }
    ThemedMenu {
        objectName: "menu.help"
        title: Shell.menuTitle("help")
        CommandMenuItem { action: bar.commands.help }
        CommandMenuItem { action: bar.commands.shortcuts }
        CommandMenuItem { action: bar.commands.whatIsSafe }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.privacy }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.whatsNew }
        CommandMenuItem {
            action: bar.commands.checkForUpdates
            visible: App.updates.hasController
            height: visible ? implicitHeight : 0
        }
        CommandMenuItem { action: bar.commands.about }
    }
}
