import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// The Disk Map: the path header with the mode picker, the focused folder drawn as rings, blocks or (later)
// a 3D city, and the list of its children. The navigator holds every rule; this page lays it out. Escape
// (with the keyboard focus inside the page) and Ctrl+Up go up one level. The page's body is made in slices
// between frames, so choosing the page shows at once and the body follows within a few frames.
Item {
    id: page
    objectName: "page.map"

    MapNavigator {
        id: nav
        objectName: "mapNavigator"
        model: App
        dark: Theme.dark
    }

    Column {
        objectName: "mapBuilding"
        anchors.centerIn: parent
        spacing: 12
        visible: !nav.hasLayout
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Corvalen", "Building map…")
            color: Theme.secondary
            font.pixelSize: Theme.body
            textFormat: Text.PlainText
        }
    }

    Loader {
        id: body
        objectName: "mapBody"
        anchors.fill: parent
        asynchronous: true
        focus: true
        sourceComponent: bodyComponent
    }

    Component {
        id: bodyComponent

        FocusScope {
            id: content
            objectName: "mapContent"
            visible: nav.hasLayout
            focus: true

            Keys.onEscapePressed: (event) => {
                event.accepted = true
                nav.goUp()
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                MapHeader {
                    id: header
                    objectName: "mapHeader"
                    Layout.fillWidth: true
                    navigator: nav
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.alpha(Theme.separator, 0.6)
                }
                SplitView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    orientation: Qt.Horizontal
                    // Only the frame of the map and its list of children.
                    Accessible.ignored: true
                    handle: Rectangle {
                        implicitWidth: 1
                        color: Theme.alpha(Theme.separator, 0.6)
                    }

                    Item {
                        SplitView.fillWidth: true
                        SplitView.minimumWidth: 320

                        Loader {
                            id: visualization
                            objectName: "mapVisualization"
                            anchors.fill: parent
                            anchors.margins: 16
                            asynchronous: true
                            sourceComponent: nav.mode === "blocks" ? blocksView
                                           : nav.mode === "city" ? cityView : ringsView
                        }
                    }
                    MapChildList {
                        objectName: "mapChildList"
                        SplitView.minimumWidth: 240
                        SplitView.preferredWidth: 320
                        SplitView.maximumWidth: 440
                        navigator: nav
                    }
                }
            }
        }
    }

    Component {
        id: ringsView
        MapRingsView { navigator: nav }
    }
    Component {
        id: blocksView
        MapBlocksView { navigator: nav }
    }
    Component {
        id: cityView
        MapCityView { navigator: nav }
    }

    Shortcut {
        sequence: "Ctrl+Up"
        enabled: nav.canGoUp
        onActivated: nav.goUp()
    }
}
