import QtQuick
import QtQuick.Layouts
import QtTest
import Corvalen

// The tool pages' frame as laid out: the column fills a narrow page and is 1,200 wide and centred in a wide
// one, the header's value block shows only with a value, a long title stays on one line, the loading
// state is at least 240 tall, and a long command is cut in its middle.
Item {
    id: root
    width: 1600
    height: 900

    PageScroll {
        id: scroll
        width: root.width
        height: root.height
        PageColumn {
            id: column
            ToolHeader {
                id: bare
                Layout.fillWidth: true
                title: "AI Models"
                subtitle: "Every local model in one place."
                symbol: "brain"
                valueCaption: "3 models"
            }
            ToolHeader {
                id: full
                Layout.fillWidth: true
                title: "A title long enough to run out of room in any column this page could ever have, and then some more words"
                subtitle: "A subtitle"
                symbol: "brain"
                value: "12.4 GB"
                Item { id: trailingControl; width: 20; height: 20 }
            }
            ToolHeader {
                id: valueOnly
                Layout.fillWidth: true
                title: "Apps"
                subtitle: "Installed apps"
                symbol: "app.fill"
                value: "0 B"
            }
            LoadingState { id: loading; text: "Reading model folders…" }
            CommandBox {
                id: box
                Layout.fillWidth: true
                command: "/a/very/long/path/" + "segment/".repeat(60) + "corvalen --no-scan --json"
            }
        }
    }

    TestCase {
        name: "ToolFrame"
        // The bound of a wait on a busy machine; each ends as soon as its condition holds.
        readonly property int patience: 60000
        when: windowShown

        function columnOf() { return findChild(column, "pageColumn") }

        function test_columnGeometry() {
            root.width = 1600
            wait(0)
            const inner = columnOf()
            compare(inner.width, 1200 - 48)
            compare(inner.x, 200 + 24)
            compare(inner.y, 24)
            root.width = 900
            wait(0)
            compare(inner.width, 900 - 48)
            compare(inner.x, 24)
            compare(box.width, 900 - 48)
            root.width = 1600
        }

        function test_valueBlock() {
            verify(!findChild(bare, "valueBlock").visible)
            verify(findChild(full, "valueBlock").visible)
            verify(!findChild(full, "valueCaption").visible)
            verify(findChild(valueOnly, "valueBlock").visible)
            verify(findChild(bare, "trailing").visible === false)
            verify(findChild(full, "trailing").visible)
        }

        function test_longTitleStaysOnOneLine() {
            const title = findChild(full, "title")
            verify(title.truncated)
            compare(title.lineCount, 1)
            // The value is never cut: its block keeps its full width.
            const value = findChild(full, "value")
            verify(value.width >= Math.floor(value.implicitWidth))
        }

        function test_loadingAndCommand() {
            verify(loading.height >= 240)
            compare(loading.width, columnOf().width)
            const shown = findChild(box, "command")
            verify(shown.truncated)
            compare(shown.lineCount, 1)
            const copy = findChild(box, "copy")
            compare(copy.text, "Copy")
            mouseClick(copy)
            compare(copy.text, "Copied")
            tryCompare(copy, "text", "Copy", patience)
        }
    }
}
