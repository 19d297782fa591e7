#!/usr/bin/env python3
"""Fails on a Repeater placed straight inside a layout in app/qml, naming file and line.

Qt 6.4 lets a RowLayout, ColumnLayout, GridLayout or StackLayout keep a row its Repeater removed (and handed
to deleteLater) until the layout's next polish; a window resize in between lays out the freed item and
crashes. The rows belong in a positioner (Column, Row, Grid, Flow) that is the layout's child.

A Repeater's parent is the object whose children it is declared among (or a `data`/`children` binding of).
A component of ours counts as what its children land in: the object its `default property alias` points
at, else its root, followed through our own components. A component of ours whose root is a Repeater
counts as a Repeater. A file the reader cannot follow is a problem too, so nothing is passed over unread.

Usage: check_layout_repeaters.py [SOURCE_DIR]   (the repository's top folder; the script's parent by default)
"""

import os
import re
import sys

LAYOUTS = {"RowLayout", "ColumnLayout", "GridLayout", "StackLayout"}
# Properties whose objects become the owner's children, like the ones declared in its body.
CHILD_LISTS = {"data", "children"}
# Tokens after which a `/` starts a regular expression rather than a division.
REGEX_AFTER = set("(,=:[!&|?{};+-*%<>~^") | {"return", "typeof", "case", "in", "of", "new", "delete", "void"}
# Tokens that carry an expression on to the next line, at the end of one line or the start of the next.
CONTINUES = set("+-*/%&|^!~?:<>=,.([{")
JS_CONTINUATIONS = {"else", "catch", "finally", "instanceof", "in"}


class ParseError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


class Token:
    __slots__ = ("text", "line", "newline", "kind")

    def __init__(self, text, line, newline, kind):
        self.text, self.line, self.newline, self.kind = text, line, newline, kind

    def __repr__(self):
        return f"{self.text!r}@{self.line}"


def tokens(source):
    """The file's tokens without comments; strings, template literals and regular expressions as one each."""
    out = []
    i, line, newline, n = 0, 1, True, len(source)
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            newline = True
            i += 1
        elif c.isspace():
            i += 1
        elif source.startswith("//", i):
            while i < n and source[i] != "\n":
                i += 1
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            if end < 0:
                raise ParseError(line, "a comment that does not end")
            line += source.count("\n", i, end)
            i = end + 2
        elif c in "\"'`" or (c == "/" and (not out or out[-1].text in REGEX_AFTER)):
            start, start_line = i, line
            i = skip_quoted(source, i, line)
            line += source.count("\n", start, i)
            out.append(Token(source[start:i], start_line, newline, "string"))
            newline = False
        elif c.isalpha() or c in "_$":
            start = i
            while i < n and (source[i].isalnum() or source[i] in "_$"):
                i += 1
            out.append(Token(source[start:i], line, newline, "name"))
            newline = False
        elif c.isdigit():
            start = i
            while i < n and (source[i].isalnum() or source[i] in "._"):
                i += 1
            out.append(Token(source[start:i], line, newline, "number"))
            newline = False
        else:
            out.append(Token(c, line, newline, "punct"))
            newline = False
            i += 1
    return out


def skip_quoted(source, i, line):
    """The index after the string, template literal or regular expression that starts at i."""
    quote, n = source[i], len(source)
    i += 1
    depth = 0  # inside a template literal's ${...}
    in_class = False  # inside a regular expression's [...]
    while i < n:
        c = source[i]
        if c == "\\":
            i += 2
            continue
        if quote == "`" and depth == 0 and source.startswith("${", i):
            depth, i = 1, i + 2
            continue
        if depth:
            if c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
            elif c in "\"'`":
                i = skip_quoted(source, i, line)
                continue
            i += 1
            continue
        if quote == "/":
            if c == "\n":
                raise ParseError(line, "a regular expression that does not end")
            if c == "[":
                in_class = True
            elif c == "]":
                in_class = False
            elif c == "/" and not in_class:
                i += 1
                while i < n and source[i].isalpha():
                    i += 1
                return i
        elif c == quote:
            return i + 1
        elif c == "\n" and quote != "`":
            raise ParseError(line, "a string that does not end")
        i += 1
    raise ParseError(line, "a string that does not end")


class QmlObject:
    def __init__(self, type_name, line, parent, is_child):
        self.type = type_name  # the last part of a dotted type name
        self.line = line
        self.parent = parent  # the object it is declared inside (None at a component's root)
        self.is_child = is_child  # among the parent's children (not a property's value)
        self.id = None


class QmlFile:
    """One file's objects, its root, its inline components and its default property alias."""

    def __init__(self, path, source):
        self.path = path
        self.objects = []
        self.root = None
        self.components = {}  # inline component name -> its root object
        self.default_alias = {}  # root object -> id its default property alias points into
        self.toks = tokens(source)
        self.i = 0
        self.parse_document()

    # Token access.
    def peek(self, ahead=0):
        j = self.i + ahead
        return self.toks[j] if j < len(self.toks) else None

    def text(self, ahead=0):
        tok = self.peek(ahead)
        return tok.text if tok else None

    def take(self, expected=None):
        tok = self.peek()
        if tok is None:
            raise ParseError(self.toks[-1].line if self.toks else 1, "the file ends inside an object")
        if expected is not None and tok.text != expected:
            raise ParseError(tok.line, f"'{expected}' expected, found '{tok.text}'")
        self.i += 1
        return tok

    def dotted(self):
        """A dotted name's parts (Layout.fillWidth, QtQuick.Controls.Button), taken."""
        parts = [self.take().text]
        while self.text() == "." and self.peek(1) and self.peek(1).kind == "name":
            self.i += 1
            parts.append(self.take().text)
        return parts

    def skip_balanced(self):
        """Takes a bracketed group that starts at the current token, brackets inside it included."""
        closing = {"(": ")", "[": "]", "{": "}"}
        stack = [closing[self.take().text]]
        while stack:
            tok = self.take()
            if tok.text in closing:
                stack.append(closing[tok.text])
            elif tok.text in ")]}":
                if tok.text != stack.pop():
                    raise ParseError(tok.line, f"unmatched '{tok.text}'")

    def skip_line(self):
        """Takes the current token and the rest of its line (bracketed groups whole)."""
        first = True
        while self.peek() and self.text() != "}" and (first or not self.peek().newline):
            first = False
            if self.text() in "([{":
                self.skip_balanced()
            else:
                self.i += 1

    def skip_expression(self):
        """Takes a binding's JavaScript expression, which may run over several lines."""
        last = None
        while True:
            tok = self.peek()
            if tok is None or tok.text in (";", "}", ")", "]"):
                break
            if last is not None and tok.newline:
                carried = (last.kind == "punct" and last.text in CONTINUES) or \
                          (tok.kind == "punct" and tok.text in CONTINUES and tok.text not in "([{") or \
                          tok.text in JS_CONTINUATIONS
                if not carried:
                    break
            if tok.text in "([{":
                self.skip_balanced()
                last = self.toks[self.i - 1]
            else:
                last = self.take()
        if self.text() == ";":
            self.i += 1

    def starts_object(self):
        """Whether an object declaration (Type { or Namespace.Type {) starts at the current token."""
        j = self.i
        if self.toks[j].kind != "name":
            return False
        while j + 2 < len(self.toks) and self.toks[j + 1].text == "." and self.toks[j + 2].kind == "name":
            j += 2
        return self.toks[j].text[:1].isupper() and j + 1 < len(self.toks) and self.toks[j + 1].text == "{"

    # The grammar.
    def parse_document(self):
        while self.peek() and self.text() in ("import", "pragma"):
            self.i += 1
            self.skip_line()
        if not self.peek() or not self.starts_object():
            raise ParseError(self.peek().line if self.peek() else 1, "no root object")
        self.root = self.parse_object(None, True)
        if self.peek():
            raise ParseError(self.peek().line, f"'{self.text()}' after the root object")

    def parse_object(self, parent, is_child):
        line = self.peek().line
        obj = QmlObject(self.dotted()[-1], line, parent, is_child)
        self.objects.append(obj)
        self.take("{")
        self.parse_body(obj)
        self.take("}")
        return obj

    def parse_body(self, obj):
        """The members of an object (obj) or of a grouped property (obj is the group's owner)."""
        while True:
            tok = self.peek()
            if tok is None:
                raise ParseError(self.toks[-1].line, "the file ends inside an object")
            if tok.text == "}":
                return
            if tok.text == ";":
                self.i += 1
                continue
            if tok.kind != "name":
                raise ParseError(tok.line, f"a member cannot start with '{tok.text}'")
            self.parse_member(obj)

    def parse_member(self, obj):
        word = self.text()
        if word == "component" and self.peek(1).kind == "name" and self.text(2) == ":":
            name = self.peek(1).text
            self.i += 3
            self.components[name] = self.parse_object(None, True)
            return
        if word == "enum" and self.text(2) == "{":
            self.i += 2
            self.skip_balanced()
            return
        if word == "signal":
            self.skip_line()
            return
        if word == "function":
            while self.text() != "{":
                if self.text() in "([":
                    self.skip_balanced()
                else:
                    self.take()
            self.skip_balanced()
            return
        if word in ("property", "readonly", "required", "default") and self.peek(1).kind == "name":
            self.parse_property(obj)
            return
        if self.starts_object():
            self.parse_object(obj, True)
            return
        names = self.dotted()
        if self.text() == "on" and self.peek(1) and self.peek(1).kind == "name":
            # A value source or interceptor (Behavior on x { ... }): not among the children.
            self.i += 1
            self.dotted()
            self.take("{")
            self.parse_body(QmlObject(names[-1], self.peek().line, obj, False))
            self.take("}")
            return
        if self.text() == "{":
            # A grouped property (font { ... }).
            self.take("{")
            self.parse_body(obj)
            self.take("}")
            return
        self.take(":")
        if names == ["id"]:
            obj.id = self.take().text
            return
        self.parse_value(obj, names[-1])

    def parse_property(self, obj):
        modifiers = []
        while self.text() in ("readonly", "required", "default"):
            modifiers.append(self.take().text)
        if self.text() != "property":
            self.skip_line()  # required someName: marks an inherited property required
            return
        self.take("property")
        if self.text(1) == "<":  # list<Item>
            self.i += 1
            while self.take().text != ">":
                pass
        else:
            self.dotted()
        name = self.take().text
        if self.text() != ":":
            return
        self.take(":")
        if "default" in modifiers and obj.parent is None and self.peek(1) and self.text(1) == ".":
            # default property alias content: holder.data
            target = self.peek().text
            start = self.i
            self.skip_expression()
            if [t.text for t in self.toks[start:self.i]][-2:] in (["." , "data"], [".", "children"]):
                self.default_alias[obj] = target
            return
        self.parse_value(obj, name)

    def parse_value(self, obj, name):
        child = name in CHILD_LISTS
        if self.starts_object():
            self.parse_object(obj, child)
        elif self.text() == "[" and self.peek(1) and self.peek(1).kind == "name" and self.starts_object_at(1):
            self.take("[")
            while True:
                self.parse_object(obj, child)
                if self.text() == ",":
                    self.take()
                    continue
                self.take("]")
                break
        elif self.text() == "{":
            self.skip_balanced()  # a block of script
        else:
            self.skip_expression()

    def starts_object_at(self, ahead):
        self.i += ahead
        try:
            return self.starts_object()
        finally:
            self.i -= ahead

    def by_id(self, name):
        return next((o for o in self.objects if o.id == name), None)


class Tree:
    """The QML files of a folder, with what each of our types counts as."""

    def __init__(self, root):
        self.files = {}  # type name -> QmlFile
        self.problems = []
        for folder, _, names in sorted(os.walk(root)):
            for name in sorted(names):
                if not name.endswith(".qml"):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    source = f.read()
                try:
                    self.files[name[:-4]] = QmlFile(path, source)
                except ParseError as error:
                    self.problems.append((path, error.line, f"cannot be read: {error}"))

    def container(self, type_name, qml=None, seen=()):
        """The Qt type that the children of an object of `type_name` land in (`qml`: the file it is used in)."""
        if qml is not None and type_name in qml.components:
            return self.object_container(qml, qml.components[type_name], seen)
        own = self.files.get(type_name)
        if own is None or type_name in seen:
            return type_name
        return self.object_container(own, own.root, seen + (type_name,))

    def object_container(self, qml, obj, seen):
        target = qml.default_alias.get(obj)
        if target is not None:
            inner = qml.by_id(target)
            if inner is not None:
                return self.container(inner.type, qml, seen)
        return self.container(obj.type, qml, seen)

    def is_repeater(self, type_name, qml=None, seen=()):
        if type_name == "Repeater":
            return True
        if qml is not None and type_name in qml.components:
            return self.is_repeater(qml.components[type_name].type, qml, seen)
        own = self.files.get(type_name)
        if own is None or type_name in seen:
            return False
        return self.is_repeater(own.root.type, own, seen + (type_name,))


def main():
    top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    tree = Tree(os.path.join(top, "app", "qml"))
    problems = list(tree.problems)
    for qml in tree.files.values():
        for obj in qml.objects:
            if not obj.is_child or obj.parent is None or not tree.is_repeater(obj.type, qml):
                continue
            inside = tree.container(obj.parent.type, qml)
            if inside in LAYOUTS:
                via = "" if inside == obj.parent.type else f" (through {obj.parent.type})"
                problems.append((qml.path, obj.line, f"a {obj.type} straight inside a {inside}{via}: "
                                                     f"put its rows in a Column, Row, Grid or Flow"))
    for path, line, message in sorted(problems):
        print(f"{os.path.relpath(path, top)}:{line}: {message}")
    if problems:
        print(f"{len(problems)} problem(s) with Repeaters in layouts")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
