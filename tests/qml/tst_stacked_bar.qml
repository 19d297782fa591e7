import QtQuick
import QtTest
import Corvalen

// Segment widths (share of the width, never under 2 points) and the hover that dims the others.
Item {
    width: 500
    height: 100

    StackedBar {
        id: bar
        width: 400
        barHeight: 22
        total: 1000
        segments: [
            { id: "a", label: "Big", size: 500, color: "red" },
            { id: "b", label: "Tiny", size: 1, color: "green" },
            { id: "c", label: "Zero", size: 0, color: "blue" },
            { id: "d", label: "Negative", size: -3, color: "gray" },
            { id: "e", label: "Quarter", size: 250, color: "teal" }
        ]
    }

    TestCase {
        name: "StackedBar"
        // The bound of a wait on a busy machine; each ends as soon as its condition holds.
        readonly property int patience: 60000
        when: windowShown

        function test_widths() {
            compare(findChild(bar, "segment-a").width, 200)
            compare(findChild(bar, "segment-b").width, 2)
            compare(findChild(bar, "segment-c").width, 2)
            compare(findChild(bar, "segment-d").width, 2)
            compare(findChild(bar, "segment-e").width, 100)
            compare(findChild(bar, "segment-a").height, 22)
        }

        function test_totalZeroCountsAsOneByte() {
            bar.total = 0
            compare(findChild(bar, "segment-c").width, 2)
            compare(findChild(bar, "segment-b").width, 400)
            bar.total = 1000
        }

        function test_hoverDimsTheOthers() {
            const a = findChild(bar, "segment-a")
            const e = findChild(bar, "segment-e")
            mouseMove(a, 10, 10)
            tryCompare(bar, "hovered", "a", patience)
            tryCompare(e, "opacity", 0.35, patience)
            compare(a.opacity, 1)
            mouseMove(bar, 395, 50)
            mouseMove(bar.parent, 450, 90)
            tryCompare(bar, "hovered", "", patience)
            tryCompare(e, "opacity", 1, patience)
        }

        function test_noSegments() {
            const saved = bar.segments
            bar.segments = []
            compare(bar.widths.length, 0)
            bar.segments = saved
        }
    }
}
