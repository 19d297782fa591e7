import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvalen

// One page in the sidebar: its symbol and title, and its badge (a size or a count) when it has one.
// Choosing it shows the page; the row of the page shown is highlighted and holds the list's focus. To a
// screen reader it is a list item named with the title, its badge with what it counts ("52 large files"; or
// the What's New dot) its description.
ItemDelegate {
    id: row

    // Filled from the route list's roles, or set by hand for the Support rows.
    required property string routeId
    required property string title
    required property string symbol
    property bool badged: true
    property bool dot: false
    readonly property bool current: App.route === routeId
    readonly property var badgeText: badged ? App.badges[routeId] : undefined
    readonly property var spokenBadge: badged ? App.spokenBadges[routeId] : undefined

    objectName: "row." + routeId
    width: parent ? parent.width : implicitWidth
    implicitHeight: 28
    leftInset: 8
    rightInset: 8
    leftPadding: 18
    rightPadding: 18
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    // Not a stop of Tab of its own: the list is (Sidebar.qml).
    focusPolicy: Qt.ClickFocus
    focus: current
    Accessible.name: title
    Accessible.description: spokenBadge !== undefined ? spokenBadge
                          : dot ? qsTranslate("Corvalen", "New in this version") : ""
    Accessible.selected: current
    // Pressed (a click, Return, a screen reader's action): the sidebar shows the row's page.
    signal chosen(string routeId)
    onClicked: chosen(routeId)

    background: Rectangle {
        radius: 7
        color: row.current ? Theme.alpha(Theme.accent, Theme.dark ? 0.32 : 0.18)
             : row.hovered ? Theme.alpha(Theme.secondary, 0.1) : "transparent"
        // Shown while the keyboard moves through the list, not after a click.
        FocusRing {
            control: row
            shown: row.activeFocus && row.focusReason !== Qt.MouseFocusReason
            gap: 0
            radius: 7
        }
    }
    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    contentItem: RowLayout {
        spacing: 9
        Symbol {
            Layout.preferredWidth: 18
            name: row.symbol
            color: row.current ? Theme.accent : Theme.secondary
            size: Theme.body + 1
        }
        Text {
            objectName: "title"
            Layout.fillWidth: true
            text: row.title
            color: Theme.primary
            font.pixelSize: Theme.body
            font.weight: row.current ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "badge"
            visible: row.badgeText !== undefined
            text: row.badgeText !== undefined ? row.badgeText : ""
            color: Theme.secondary
            font.pixelSize: Theme.caption
            textFormat: Text.PlainText
        }
        Rectangle {
            objectName: "dot"
            visible: row.dot
            Layout.preferredWidth: 7
            Layout.preferredHeight: 7
            radius: 3.5
            color: Theme.accent
            // Told as the row's description.
            Accessible.ignored: true
        }
    }
}
