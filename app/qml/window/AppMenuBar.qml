import QtQuick
import QtQuick.Controls
import Corvalen

// File, Edit, View and Help, each item one of the window's commands. While the splash is up the bar
// stands on the navy of the splash.
MenuBar {
    id: bar

    required property var commands
    property bool splashUp: false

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
        contentItem: Text {
            text: item.text
            font: item.font
            color: bar.splashUp ? Qt.rgba(1, 1, 1, 0.75) : Theme.primary
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    Menu {
        objectName: "menu.file"
        title: qsTranslate("Corvalen", "File")
        CommandMenuItem { action: bar.commands.scanNow }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.profile }
        CommandMenuItem { action: bar.commands.settings }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.closeWindow }
        CommandMenuItem { action: bar.commands.quit }
    }
    Menu {
        objectName: "menu.edit"
        title: qsTranslate("Corvalen", "Edit")
        CommandMenuItem { action: bar.commands.undo }
    }
    Menu {
        id: viewMenu
        objectName: "menu.view"
        title: qsTranslate("Corvalen", "View")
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
            onObjectAdded: (index, item) => viewMenu.addItem(item)
            onObjectRemoved: (index, item) => viewMenu.removeItem(item)
        }
    }
    Menu {
        objectName: "menu.help"
        title: qsTranslate("Corvalen", "Help")
        CommandMenuItem { action: bar.commands.help }
        CommandMenuItem { action: bar.commands.shortcuts }
        CommandMenuItem { action: bar.commands.whatIsSafe }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.privacy }
        MenuSeparator {}
        CommandMenuItem { action: bar.commands.checkForUpdates }
        CommandMenuItem { action: bar.commands.about }
    }
}
