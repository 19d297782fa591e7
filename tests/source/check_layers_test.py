#!/usr/bin/env python3
"""The layer check on small trees of its own: a tree that keeps its layers passes in silence, and every
kind of include that points up (the engine into the application among them) fails, naming the file.

Usage: check_layers_test.py [SOURCE_DIR]   (the repository's top folder; the script's grandparent by default)
"""

import os
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(TOP, "scripts", "check_layers.py")

ENGINE_README = """# engine

## Layers

1. `support/`, `platform/` — the bottom
2. `model/` — above it
3. `agent/` — the top
"""

APP_README = """# app

## Layers

1. `support/` — the bottom
2. `services/` — above it
3. `app_model` — above both
4. `main` — the start
"""

# A tree whose every include points down or sideways.
SOUND = {
    "engine/README.md": ENGINE_README,
    "engine/support/paths.h": '#pragma once\n#include <string>\n',
    "engine/support/paths.cpp": '#include "support/paths.h"\n',
    "engine/platform/utf8.h": '#pragma once\n#include "support/paths.h"\n',
    "engine/model/disk_node.h": '#pragma once\n#include "support/paths.h"\n#include "platform/utf8.h"\n',
    "engine/agent/mcp_server.h": '#pragma once\n#include "model/disk_node.h"\n#include <QtCore>\n',
    "engine/agent/mcp_server.cpp": '#include "agent/mcp_server.h"\n#include "missing_generated.h"\n',
    "app/README.md": APP_README,
    "app/support/format.h": '#pragma once\n#include "model/disk_node.h"\n',
    "app/services/scan_controller.h": '#pragma once\n#include "support/format.h"\n#include "format.h"\n',
    "app/app_model.h": '#pragma once\n#include "services/scan_controller.h"\n#include "agent/mcp_server.h"\n',
    "app/main.cpp": '#include "app_model.h"\n',
}


class LayerCheck(unittest.TestCase):
    def run_check(self, changes):
        """Runs the check on the sound tree with `changes` (path -> text, None removes) applied."""
        files = dict(SOUND)
        files.update(changes)
        with tempfile.TemporaryDirectory() as top:
            for path, text in files.items():
                if text is None:
                    continue
                full = os.path.join(top, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, CHECK, top], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_sound_tree_passes_in_silence(self):
        self.assertEqual(self.run_check({}), (0, ""))

    def test_every_upward_include_fails_and_is_named(self):
        cases = [
            ("the engine includes the application",
             {"engine/agent/tool.cpp": '#include "../../app/app_model.h"\n'},
             "engine/agent/tool.cpp:1: the engine includes the application's ../../app/app_model.h"),
            ("a header of the engine's bottom includes one of its top",
             {"engine/support/text.h": '#pragma once\n#include "agent/mcp_server.h"\n'},
             "engine/support/text.h:2: includes agent/mcp_server.h of layer 3 (`agent/`) from layer 1"),
            ("a source one layer up",
             {"engine/platform/io.cpp": '#include <vector>\n  #  include "model/disk_node.h"\n'},
             "engine/platform/io.cpp:2: includes model/disk_node.h of layer 2"),
            ("the application's bottom includes a file layer",
             {"app/support/texts.cpp": '#include "app_model.h"\n'},
             "app/support/texts.cpp:1: includes app_model.h of layer 3 (`app_model`) from layer 1"),
            ("an include found beside the file",
             {"app/services/worker.cpp": '#include "../main.cpp"\n'},
             "app/services/worker.cpp:1: includes ../main.cpp of layer 4"),
            ("headers that include each other",
             {"engine/model/a.h": '#pragma once\n#include "model/b.h"\n',
              "engine/model/b.h": '#pragma once\n#include "model/a.h"\n'},
             "headers include each other: engine/model/a.h -> engine/model/b.h -> engine/model/a.h"),
            ("a file in no layer",
             {"engine/pages/stray.cpp": '#include "support/paths.h"\n'},
             "engine/pages/stray.cpp: in no layer of engine/README.md"),
            ("a README without its list",
             {"engine/README.md": "# engine\n\nNo layers here.\n"},
             "engine/README.md: no numbered list under '## Layers'"),
        ]
        for name, changes, problem in cases:
            with self.subTest(name):
                code, output = self.run_check(changes)
                self.assertEqual(code, 1, output)
                self.assertIn(problem, output)
                self.assertIn("problem(s) with the layers", output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
