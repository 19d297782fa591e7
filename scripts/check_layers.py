#!/usr/bin/env python3
"""Fails on an include that points up a layer, or on headers that include each other.

The layers of app/ and engine/ are the numbered list under "## Layers" in each folder's README.md, bottom
first: each item names folders (`services/`) or files by their name without extension (`route`). A file
may include files of its own layer and of the layers below it; the engine is below all of app/. Includes
are resolved as the compiler finds them (the including file's folder first, then the targets' include
folders); what resolves to no file of ours (Qt, the standard library, generated files) is not checked.

Usage: check_layers.py [SOURCE_DIR]   (the repository's top folder; the script's parent by default)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp")


class Layers:
    """One tree's layers as read from its README: a rank per folder prefix and per file stem."""

    def __init__(self, root, readme):
        self.root = root
        self.readme = readme
        self.items = []  # (rank, name as written, is folder)
        self.errors = []
        self._read()

    def _read(self):
        try:
            with open(self.readme, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError as error:
            self.errors.append(f"{self.readme}: {error.strerror}")
            return
        inside = False
        for number, line in enumerate(lines, 1):
            if line.startswith("## "):
                inside = line.strip() == "## Layers"
                continue
            if not inside:
                continue
            item = re.match(r"^(\d+)\.\s+(.*)$", line)
            if not item:
                continue
            # The names stand before the dash that starts the item's description.
            names = re.findall(r"`([^`]+)`", item.group(2).split(" — ")[0])
            if not names:
                self.errors.append(f"{self.readme}:{number}: a layer without names")
            for name in names:
                self.items.append((int(item.group(1)), name, name.endswith("/")))
        if not self.items:
            self.errors.append(f"{self.readme}: no numbered list under '## Layers'")

    def of(self, path):
        """The (rank, name) of the layer of `path` (relative to the tree's root), or None."""
        stem = os.path.splitext(path)[0]
        for rank, name, is_folder in self.items:
            if (is_folder and path.startswith(name)) or (not is_folder and stem == name):
                return rank, name
        return None


def sources(root):
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def resolve(path, included, search):
    for folder in [os.path.dirname(path)] + search:
        candidate = os.path.normpath(os.path.join(folder, included))
        if os.path.isfile(candidate):
            return candidate
    return None


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    app = os.path.join(top, "app")
    engine = os.path.join(top, "engine")
    trees = [(engine, [engine])]
    if os.path.isdir(app):
        # As app/CMakeLists.txt orders them: the app's own folders before the engine's.
        folders = ["views", "services", "support", "help", "pages"]
        trees.insert(0, (app, [app] + [os.path.join(app, f) for f in folders] + [engine]))
    layers = {root: Layers(root, os.path.join(root, "README.md")) for root, _ in trees}

    problems = [error for tree in layers.values() for error in tree.errors]
    headers = {}  # header -> the headers of ours it includes
    for root, search in trees:
        tree = layers[root]
        for path in sources(root):
            relative = os.path.relpath(path, root)
            shown = os.path.relpath(path, top)
            own = tree.of(relative)
            if own is None:
                problems.append(f"{shown}: in no layer of {os.path.relpath(tree.readme, top)}")
                continue
            for number, included in includes(path):
                target = resolve(path, included, search)
                if target is None:
                    continue
                if path.endswith(".h") and target.endswith(".h"):
                    headers.setdefault(path, []).append(target)
                if not target.startswith(root + os.sep):
                    if target.startswith(app + os.sep):
                        problems.append(f"{shown}:{number}: the engine includes the application's {included}")
                    continue
                other = tree.of(os.path.relpath(target, root))
                if other is not None and other[0] > own[0]:
                    problems.append(f"{shown}:{number}: includes {included} of layer {other[0]} "
                                    f"(`{other[1]}`) from layer {own[0]} (`{own[1]}`)")

    # Headers that include each other, directly or through others.
    state = {}
    def visit(header, trail):
        state[header] = "open"
        for target in headers.get(header, []):
            if state.get(target) == "open":
                cycle = trail[trail.index(target):] + [target]
                names = " -> ".join(os.path.relpath(h, top) for h in cycle)
                problems.append(f"headers include each other: {names}")
            elif target not in state:
                visit(target, trail + [target])
        state[header] = "done"
    for header in sorted(headers):
        if header not in state:
            visit(header, [header])

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the layers of app/README.md and engine/README.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
