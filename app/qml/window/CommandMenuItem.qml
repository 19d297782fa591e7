import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl as Impl
import QtQuick.Layouts
import Corvalen

// A menu item of a command: its title with a mnemonic of its own in its menu (underlined; the letter
// chooses it while the menu is open), and the command's shortcut at its right edge.
MenuItem {
    id: item

    readonly property string keys: action && action.shortcut ? String(action.shortcut) : ""
    // The command's identifier: its action is "command.<id>".
    readonly property string commandId: action ? action.objectName.replace(/^command\./, "") : ""

    text: action ? Shell.menuText(commandId, action.text) : ""
    Accessible.name: Shell.withoutMnemonic(text)

    // The mnemonic's letter while this item's menu is open (Alt and a letter stays with the menu bar's
    // titles, which move to another menu).
    Shortcut {
        readonly property string letter: Shell.mnemonicLetter(item.text)
        sequence: letter
        enabled: letter.length > 0 && !!item.menu && item.menu.opened && item.enabled && item.visible
        onActivated: {
            const action = item.action
            item.menu.dismiss()
            if (action) action.trigger(item)
        }
    }

    contentItem: RowLayout {
        spacing: 24
        Impl.MnemonicLabel {
            Layout.fillWidth: true
            text: item.text
            font: item.font
            mnemonicVisible: true
            color: !item.enabled ? Theme.tertiary : item.highlighted ? item.palette.highlightedText : item.palette.windowText
            elide: Text.ElideRight
        }
        Text {
            text: item.keys
            visible: item.keys.length > 0
            font.pixelSize: item.font.pixelSize - 1
            color: item.highlighted && item.enabled ? item.palette.highlightedText : Theme.tertiary
            textFormat: Text.PlainText
        }
    }
}
