import QtQuick
import QtQuick.Controls
import Corvalen

// The sidebar's update row: "Check for Updates" with the running version, or, once a newer version is
// known, "Update to …" in red with a "New" pill. A click always asks the updater to check.
AbstractButton {
    id: row

    // The newer version found, "" while none is known.
    property string available
    property bool canCheck: true
    property bool automaticallyChecks: true
    property string version: Format.version
    readonly property bool hasUpdate: available.length > 0
    // "dot", "spinner" or "arrows".
    readonly property string mark: hasUpdate ? "dot" : (!canCheck && automaticallyChecks ? "spinner" : "arrows")

    signal checkNow()

    enabled: hasUpdate || canCheck
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 0
    implicitWidth: content.implicitWidth + 20
    implicitHeight: content.implicitHeight + 14
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: hasUpdate ? qsTranslate("Corvalen", "See what's new and install it — free")
                            : qsTranslate("Corvalen", "See if a newer Corvalen is out")
    Accessible.name: title.text
    onClicked: checkNow()

    background: Rectangle {
        radius: 10
        color: row.hasUpdate ? Theme.alpha(Theme.red, 0.12)
                             : Theme.alpha(Theme.secondary, row.hovered ? 0.14 : 0.07)
        Behavior on color { ColorAnimation { duration: 250 } }
        FocusRing {
            control: row
            radius: 12
        }
    }
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Row {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            opacity: row.enabled ? 1 : 0.55

            Item {
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                UpdateDot {
                    objectName: "dot"
                    anchors.centerIn: parent
                    visible: row.mark === "dot"
                }
                BusyIndicator {
                    objectName: "spinner"
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    padding: 0
                    visible: row.mark === "spinner"
                    running: visible
                }
                Symbol {
                    objectName: "arrows"
                    anchors.centerIn: parent
                    visible: row.mark === "arrows"
                    name: "arrow.triangle.2.circlepath"
                    color: Theme.secondary
                    size: 12
                    font.weight: Font.DemiBold
                }
            }
            Text {
                id: title
                objectName: "title"
                width: Math.min(implicitWidth, content.width - 22 - trailing.width - 12)
                text: row.hasUpdate ? qsTranslate("Corvalen", "Update to %1").arg(row.available)
                                    : qsTranslate("Corvalen", "Check for Updates")
                color: row.hasUpdate ? Theme.red : Theme.primary
                font.pointSize: Theme.points(12.5)
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: row.hasUpdate ? pill.width : versionText.implicitWidth
            height: Math.max(pill.height, versionText.implicitHeight)
            Rectangle {
                id: pill
                objectName: "newPill"
                visible: row.hasUpdate
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: pillText.implicitWidth + 14
                height: pillText.implicitHeight + 4
                radius: height / 2
                color: Theme.red
                Text {
                    id: pillText
                    anchors.centerIn: parent
                    text: qsTranslate("Corvalen", "New")
                    color: "white"
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    textFormat: Text.PlainText
                }
            }
            Text {
                id: versionText
                objectName: "version"
                visible: !row.hasUpdate
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Corvalen", "v%1").arg(row.version)
                color: Theme.tertiary
                font.pointSize: Theme.points(11.5)
                font.weight: Font.Medium
                textFormat: Text.PlainText
            }
        }
    }
}
