#!/usr/bin/env python3
"""The check for Repeaters in layouts on small trees of its own: a tree that keeps its rows in positioners
passes in silence, and every way a Repeater lands straight in a layout fails, naming file and line.

Usage: check_layout_repeaters_test.py [SOURCE_DIR]   (the repository's top folder; the script's grandparent
by default)
"""

import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(TOP, "scripts", "check_layout_repeaters.py")

HEAD = "import QtQuick\nimport QtQuick.Layouts\nimport QtQuick3D\nimport Corvalen\n\n"

# Components of the small tree: one whose root is a layout, one whose root is a layout but whose children
# go into a Row, two whose children go into a layout below an Item root (aliased to its data, and to its
# children), and one whose root is a Repeater.
PANEL = HEAD + "ColumnLayout {\n    spacing: 4\n}\n"
HEADER = HEAD + """RowLayout {
    default property alias trailing: slot.data
    Text { text: "title" }
    Row { id: slot }
}
"""
SHEET = HEAD + """Item {
    default property alias content: column.data
    ColumnLayout { id: column; width: parent.width }
}
"""
TRAY = HEAD + """Item {
    default property alias items: row.children
    RowLayout { id: row; anchors.fill: parent }
}
"""
ROWS = HEAD + "Repeater {\n    model: 3\n    delegate: Text { text: index }\n}\n"

SOUND_PAGE = HEAD + """// A Repeater { in a comment, and "Repeater {" in a string, are neither.
ColumnLayout {
    id: page
    property string note: "ColumnLayout { Repeater {} }"
    property var pattern: /^[{(]Repeater/
    property int total: list.count
                        + 2
    readonly property bool wide: width > 300
                                 ? true : false
    function count(a, b) { if (a) { return b } else { return `${a} { Repeater`.length } }
    Behavior on opacity { NumberAnimation { duration: 100 } }

    Column {
        Layout.fillWidth: true
        Repeater { model: 3; delegate: Text { width: parent.width; text: index } }
    }
    Grid {
        columns: 2
        Repeater { id: list; model: 4; delegate: Rectangle { width: 10; height: 10 } }
    }
    ListView {
        Layout.fillWidth: true
        delegate: Repeater { model: 2 }
    }
    Header {
        Repeater { model: 2; delegate: Text { text: "x" } }
    }
    View3D {
        Layout.fillWidth: true
        Node { Repeater3D { model: 3; delegate: Model { source: "#Cube" } } }
    }
    RowLayout {
        Repeater3D { model: 1 }
        Instantiator { model: 2; delegate: QtObject {} }
        Loader { sourceComponent: Repeater { model: 1 } }
        Row { Rows {} }
    }
    Sheet {
        Flow { Repeater { model: 1 } }
    }
    component Strip: RowLayout {
        Row { Repeater { model: 2 } }
    }
    Strip {}
}
"""

SOUND = {
    "app/qml/components/Panel.qml": PANEL,
    "app/qml/components/Header.qml": HEADER,
    "app/qml/components/Sheet.qml": SHEET,
    "app/qml/components/Tray.qml": TRAY,
    "app/qml/components/Rows.qml": ROWS,
    "app/qml/pages/SoundView.qml": SOUND_PAGE,
}


def page(body):
    return HEAD + "Item {\n" + body + "}\n"


class LayoutRepeaterCheck(unittest.TestCase):
    def run_check(self, changes):
        """Runs the check on the sound tree with `changes` (path -> text) added."""
        files = dict(SOUND)
        files.update(changes)
        with tempfile.TemporaryDirectory() as top:
            for path, text in files.items():
                full = os.path.join(top, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECK, top], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr

    def test_rows_in_positioners_pass_in_silence(self):
        self.assertEqual(self.run_check({}), (0, ""))

    def test_every_repeater_straight_in_a_layout_fails_and_is_named(self):
        # The page's body starts on line 7 of the file.
        cases = [
            ("straight in a ColumnLayout",
             page("    ColumnLayout {\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a ColumnLayout"),
            ("straight in a RowLayout, after a row of bindings",
             page("    RowLayout {\n        spacing: 4; Layout.fillWidth: true\n        Repeater {}\n    }\n"),
             "app/qml/pages/Bad.qml:9: a Repeater straight inside a RowLayout"),
            ("straight in a GridLayout named with its module",
             HEAD.replace("import QtQuick.Layouts", "import QtQuick.Layouts as L") +
             "L.GridLayout {\n    columns: 2\n    Repeater { model: 4 }\n}\n",
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a GridLayout"),
            ("straight in a StackLayout",
             page("    StackLayout {\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a StackLayout"),
            ("in a component of ours whose root is a layout",
             page("    Panel {\n        width: 100\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:9: a Repeater straight inside a ColumnLayout (through Panel)"),
            ("in a component of ours that puts its children in a layout below an Item",
             page("    Sheet {\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a ColumnLayout (through Sheet)"),
            ("in a component of ours that puts its children in a layout's children below an Item",
             page("    Tray {\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a RowLayout (through Tray)"),
            ("the root of a file of ours whose root is a layout",
             HEAD + "Panel {\n    Repeater { model: 2 }\n}\n",
             "app/qml/pages/Bad.qml:7: a Repeater straight inside a ColumnLayout (through Panel)"),
            ("a component of ours whose root is a Repeater",
             page("    ColumnLayout {\n        Rows { model: 5 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Rows straight inside a ColumnLayout"),
            ("a delegate whose root is a layout",
             page("    ListView {\n        delegate: RowLayout {\n            Repeater { model: 2 }\n"
                  "        }\n    }\n"),
             "app/qml/pages/Bad.qml:9: a Repeater straight inside a RowLayout"),
            ("among a layout's children bound as a list",
             page("    ColumnLayout {\n        data: [\n            Text {},\n            Repeater {}\n"
                  "        ]\n    }\n"),
             "app/qml/pages/Bad.qml:10: a Repeater straight inside a ColumnLayout"),
            ("in an inline component whose root is a layout",
             page("    component Strip: GridLayout {\n        Repeater { model: 2 }\n    }\n"),
             "app/qml/pages/Bad.qml:8: a Repeater straight inside a GridLayout"),
            ("in a use of an inline component whose root is a layout",
             page("    component Strip: RowLayout {}\n    Strip {\n        Repeater {}\n    }\n"),
             "app/qml/pages/Bad.qml:9: a Repeater straight inside a RowLayout (through Strip)"),
            ("a file it cannot read",
             page('    property string name: "unended\n'),
             "app/qml/pages/Bad.qml:7: cannot be read: a string that does not end"),
        ]
        for name, text, problem in cases:
            with self.subTest(name):
                code, output = self.run_check({"app/qml/pages/Bad.qml": text})
                self.assertEqual(code, 1, output)
                self.assertIn(problem, output)
                self.assertEqual(output.count("app/qml/"), 1, output)
                self.assertIn("1 problem(s) with Repeaters in layouts", output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
