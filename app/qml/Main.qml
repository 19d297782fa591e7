import QtQuick
import QtQuick.Controls
import Corvalen

// The main window: the launch splash on a navy window, then the sidebar and the detail area side by side.
// It also carries what belongs to the whole window: the menu bar and its commands, the "Scan problem"
// alert, the in-app preview of App.quickLookURL, the About panel, the end of an update check, the look of
// every tooltip, and the Settings window (made each time it opens) and the tray extra's panel made on demand.
ApplicationWindow {
    id: window

    // While the splash is up, everything but About and the update check is out of reach.
    readonly property bool splashUp: !App.launched && !Shell.skipLaunch
    property var settingsWindow: null
    property var trayPanel: null

    objectName: "main"
    title: "Corvalen"
    width: 1240
    height: 820
    minimumWidth: 980
    minimumHeight: 640
    visible: true
    color: splashUp ? Theme.navy : Theme.window

    function finishLaunch() {
        if (!App.launched) App.launched = true
    }
    function openSettings() {
        // The schedule may have been changed elsewhere since it was last read.
        App.refreshScheduleState()
        // A closed Settings window is made again, so that it reads what changed meanwhile (the language
        // chosen on Profile, the schedule, the tray, the notification service); it opens where it was.
        let place = null
        if (settingsWindow && !settingsWindow.visible) {
            place = Qt.point(settingsWindow.x, settingsWindow.y)
            settingsWindow.destroy()
            settingsWindow = null
        }
        if (!settingsWindow) {
            settingsWindow = settingsComponent.createObject(null)
            if (place) {
                settingsWindow.x = place.x
                settingsWindow.y = place.y
            } else {
                // Made over the main window, a little below its top, rather than wherever the desktop puts it.
                settingsWindow.x = window.x + Math.max(0, (window.width - settingsWindow.width) / 2)
                settingsWindow.y = window.y + Math.min(80, Math.max(0, (window.height - settingsWindow.height) / 2))
            }
        }
        settingsWindow.show()
        settingsWindow.raise()
        settingsWindow.requestActivate()
    }
    function showAbout() {
        about.open()
    }
    // The focus goes into the page shown, as after a change of page.
    function enterPage() {
        content.enterPage()
    }
    // The page's search field takes the focus (Ctrl+F; F1 once Help is shown).
    function focusSearch() {
        return content.focusSearch()
    }
    // The page shown in the detail area, or null.
    readonly property var pageItem: content.pageItem
    // The toast at the bottom of the detail area shows, and its controls take the keyboard (F6).
    readonly property bool toastShown: content.toastShown
    function focusToast() {
        return content.focusToast()
    }

    Component.onCompleted: Shell.mainWindowShown(window)

    menuBar: AppMenuBar {
        commands: commands
        splashUp: window.splashUp
    }

    AppCommands {
        id: commands
        window: window
        splashUp: window.splashUp
    }

    // The split view under the splash; the two cross-fade in half a second.
    MainContent {
        id: content
        objectName: "content"
        anchors.fill: parent
        opacity: window.splashUp ? 0 : 1
        visible: opacity > 0
        enabled: !window.splashUp
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
    }

    Loader {
        id: gate
        objectName: "launchGate"
        anchors.fill: parent
        active: window.splashUp || opacity > 0
        opacity: window.splashUp ? 1 : 0
        focus: window.splashUp
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        sourceComponent: LaunchGate {
            onFinish: window.finishLaunch()
        }
    }

    ScanProblemDialog {
        id: scanProblem
        objectName: "scanProblem"
    }

    PreviewDialog {
        objectName: "preview"
    }

    AboutDialog {
        id: about
        objectName: "about"
    }

    UpdateDialogs {
        updates: App.updates
    }

    // Every control's tooltip is this one shared popup; it takes the theme's look once.
    ToolTipLook {
        objectName: "toolTipLook"
    }

    Component {
        id: settingsComponent
        SettingsWindow {}
    }

    // A click on the tray icon shows the tray extra's panel, or hides it; it is made on the first click.
    Connections {
        target: Shell
        function onPanelRequested() {
            if (!window.trayPanel) window.trayPanel = trayPanelComponent.createObject(null)
            window.trayPanel.toggle()
        }
    }
    Component {
        id: trayPanelComponent
        TrayPanel {}
    }
}
