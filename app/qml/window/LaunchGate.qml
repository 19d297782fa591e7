import QtQuick
import QtQuick.Shapes
import Corvalen

// The launch splash: the brand mark draws itself, the name and tagline rise in, then the badge; about
// three seconds after it is shown it calls `finish`. A click anywhere or Return finishes at once. `finish`
// may come more than once; the host treats repeats as done.
Item {
    id: gate

    property real progress: 0
    property bool titleIn: false

    signal finish()

    focus: true
    Keys.onReturnPressed: (event) => {
        event.accepted = true
        gate.finish()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.11, 0.14, 0.31, 1) }
            GradientStop { position: 1; color: Theme.navy }
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: gate.width / 2
                centerY: gate.height / 2
                centerRadius: 520
                focalX: centerX
                focalY: centerY
                focalRadius: 10
                GradientStop { position: 0; color: Qt.rgba(0.23, 0.29, 0.66, 0.5) }
                GradientStop { position: 1; color: Qt.rgba(0.23, 0.29, 0.66, 0) }
            }
            startX: 0; startY: 0
            PathLine { x: gate.width; y: 0 }
            PathLine { x: gate.width; y: gate.height }
            PathLine { x: 0; y: gate.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 22

        BrandMark {
            objectName: "brandMark"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 250
            progress: gate.progress
        }
        Column {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            opacity: gate.titleIn ? 1 : 0
            transform: Translate {
                y: gate.titleIn ? 0 : 14
                Behavior on y { SpringAnimation { spring: 3.2; damping: 0.3; epsilon: 0.05 } }
            }
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Corvalen"
                color: "white"
                font.pixelSize: 40
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Corvalen", "See what fills your Mac — and safely get it back.")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pixelSize: Theme.title3
                textFormat: Text.PlainText
            }
        }
        AgentReadyBadge {
            id: badgeItem
            objectName: "badge"
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: shown ? 1 : 0
            // The badge follows the title a quarter of a second later.
            property bool shown: false
            transform: Translate {
                y: badgeItem.shown ? 0 : 10
                Behavior on y { SpringAnimation { spring: 3.2; damping: 0.3; epsilon: 0.05 } }
            }
            Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
            Timer {
                interval: 250
                running: gate.titleIn
                onTriggered: badgeItem.shown = true
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: gate.finish()
    }

    // The timed sequence: draw the mark, then the title, then finish.
    Component.onCompleted: {
        gate.forceActiveFocus()
        gate.progress = 1
        titleTimer.start()
    }
    Timer {
        id: titleTimer
        interval: 1200
        onTriggered: {
            gate.titleIn = true
            finishTimer.start()
        }
    }
    Timer {
        id: finishTimer
        interval: 1800
        onTriggered: gate.finish()
    }
}
