import QtQuick
import QtTest
import Corvalen

// The shared small views and the first-run welcome: what shows with and without the optional parts, the
// tile that lifts only with an action, and the welcome's actions.
Item {
    id: root
    width: 900
    height: 820

    property int learnMore: 0
    property int tileActions: 0
    property int scans: 0
    property int helps: 0

    TrashPromise { id: plain; style: "full"; width: 300 }
    TrashPromise { id: linked; y: 60; style: "full"; width: 300; hasLearnMore: true; onLearnMore: root.learnMore++ }
    Card { id: bare; y: 140; width: 300; title: "Only a title"; Item { width: 10; height: 10 } }
    Card { id: full; y: 220; width: 300; title: "Storage"; subtitle: "494 GB"; symbol: "internaldrive" }
    StatTile { id: still; x: 320; width: 200; title: "Files"; value: "12"; caption: "here" }
    StatTile { id: acting; x: 320; y: 120; width: 200; title: "Safe"; value: "3 GB"; caption: "now"; tint: Theme.green; actionable: true; onActivated: root.tileActions++ }
    StatTile { id: primaryTile; x: 320; y: 240; width: 200; title: "Plain"; value: "1"; actionable: true }
    HealthBadge { id: health; x: 540; health: "critical" }
    EmptyStateView { id: welcome; y: 330; width: 900; height: 490; onScan: root.scans++; onHowItWorks: root.helps++ }

    TestCase {
        name: "SmallViews"
        // The bound of a wait on a busy machine; each ends as soon as its condition holds.
        readonly property int patience: 60000
        when: windowShown

        function init() {
            root.learnMore = 0
            root.tileActions = 0
            root.scans = 0
            root.helps = 0
        }

        function test_trashPromiseLink() {
            verify(!findChild(plain, "learnMore").visible)
            const link = findChild(linked, "learnMore")
            verify(link.visible)
            mouseClick(link)
            compare(root.learnMore, 1)
        }

        function test_cardHeader() {
            verify(!findChild(bare, "subtitle").visible)
            verify(!findChild(bare, "symbol").visible)
            verify(findChild(full, "subtitle").visible)
            verify(findChild(full, "symbol").visible)
            verify(bare.implicitHeight < full.implicitHeight)
        }

        function test_tileWithoutActionStaysStill() {
            // From the lifting tile onto this one: once the one has dropped, the move has reached this one.
            mouseMove(acting, 20, 20)
            tryCompare(acting, "hovered", true, patience)
            mouseMove(still, 20, 20)
            tryCompare(acting, "hovered", false, patience)
            verify(!still.hovered)
            compare(findChild(still, "arrow").visible, false)
            mouseClick(still)
            compare(root.tileActions, 0)
        }

        function test_tileWithActionLifts() {
            mouseMove(acting, 20, 20)
            tryCompare(acting, "hovered", true, patience)
            compare(findChild(acting, "arrow").opacity, 1)
            mouseClick(acting, acting.width - 4, acting.height - 4)
            compare(root.tileActions, 1)
            mouseMove(root, 890, 10)
            tryCompare(acting, "hovered", false, patience)
        }

        function test_primaryTileBordersInAccent() {
            mouseMove(primaryTile, 20, 20)
            tryCompare(primaryTile, "hovered", true, patience)
            verify(Qt.colorEqual(Theme.primary, primaryTile.tint))
            mouseMove(root, 890, 10)
        }

        function test_healthBadge() {
            verify(Qt.colorEqual(health.tint, Theme.red))
            compare(health.detail, "Less than 10% free — updates and apps may start failing.")
            health.health = "getting-full"
            verify(Qt.colorEqual(health.tint, Theme.orange))
            health.health = "healthy"
            verify(Qt.colorEqual(health.tint, Theme.green))
            compare(health.detail, "Plenty of free space.")
        }

        function test_welcome() {
            const icon = findChild(welcome, "icon")
            tryCompare(icon, "status", Image.Ready, patience)
            compare(icon.width, 128)
            tryCompare(icon, "scale", 1, patience)
            tryCompare(icon, "opacity", 1, patience)
            root.Window.window.requestActivate()
            tryCompare(root.Window.window, "active", true, patience)
            keyClick(Qt.Key_Return)
            compare(root.scans, 1)
            mouseClick(findChild(welcome, "scan"))
            compare(root.scans, 2)
            mouseClick(findChild(welcome, "howItWorks"))
            compare(root.helps, 1)
            compare(root.scans, 2)
            // The step cards keep their width.
            compare(findChild(welcome, "step1").width, 200)
        }
    }
}
