import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Settings window, made on demand. Until the launch splash is done it says that Corvalen is starting,
// and turns into the form by itself when the splash finishes, the focus on its first control. Escape and
// Ctrl+W close it, Ctrl+Q quits.
ApplicationWindow {
    id: settings

    readonly property bool ready: App.launched || Shell.skipLaunch

    objectName: "settings"
    title: qsTranslate("Corvalen", "Settings")
    width: Math.max(560, page.implicitWidth)
    minimumWidth: width
    maximumWidth: width
    height: Math.max(240, page.implicitHeight)
    color: Theme.window

    // A question left up goes with the window, not with the engine later.
    onVisibleChanged: if (!visible) Shell.dismissPopups(settings)

    Shortcut {
        objectName: "settings.close"
        sequences: ["Escape", Shell.shortcut("closeWindow")]
        // A dialog of the form takes Escape for itself.
        enabled: !(page.item && page.item.dialogOpen) // qmllint disable type
        onActivated: settings.close()
    }
    Shortcut {
        sequence: Shell.shortcut("quit")
        onActivated: Qt.quit()
    }

    Loader {
        id: page
        anchors.fill: parent
        sourceComponent: settings.ready ? form : starting
        // The form opens with the focus on its first control: a screen reader reads it as the window opens,
        // and Tab goes on from there.
        onLoaded: Qt.callLater(settings.enterForm) // qmllint disable
    }
    function enterForm() {
        const form = page.item
        const inForm = (item) => {
            for (let at = item; at; at = at.parent)
                if (at === form) return true
            return false
        }
        const first = form ? form.nextItemInFocusChain(true) : null
        if (!first || !inForm(first) || inForm(settings.activeFocusItem)) return
        first.forceActiveFocus(Qt.TabFocusReason)
        settings.entered = first
    }
    // The control the form opened on shows its focus ring once the window is active (taking the keyboard,
    // the window gives its control the focus anew, as for a click).
    property Item entered: null
    onActiveChanged: {
        if (active && entered && entered.activeFocus && entered.focusReason !== undefined) // qmllint disable
            entered.focusReason = Qt.TabFocusReason // qmllint disable
        if (!active) entered = null
    }
    Component {
        id: form
        SettingsView {}
    }
    Component {
        id: starting
        Item {
            objectName: "starting"
            implicitWidth: 560
            implicitHeight: column.implicitHeight + 80
            ColumnLayout {
                id: column
                anchors.centerIn: parent
                width: 480
                spacing: 10
                AppIconView {
                    Layout.alignment: Qt.AlignHCenter
                    size: 56
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Corvalen", "Corvalen is starting…")
                    color: Theme.primary
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: true
                    text: qsTranslate("Corvalen", "Settings open as soon as the launch screen is done.")
                    color: Theme.secondary
                    font.pixelSize: Theme.callout
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
