#!/usr/bin/python3
"""Drives a running Corvalen through the accessibility bus (AT-SPI), as a screen reader does.

accessibility_bus.py NPM_CACHE_PATH: waits for the application "Corvalen" on the bus, opens every page from
its sidebar row's action (on each, every control shown has a name and a role, and no hidden one is
exposed, and a disabled one reads neither enabled nor sensitive); reads the Overview (its headline, and
each recommendation card with its button named after it) and System Data (its title, and each part's name,
size and explanation); then on Cleanup finds the npm cache's tick, checks it with Space, and moves it to
the Trash through "Move 1 to Trash" and its confirmation, all found by their accessible names, after which
the outcome is announced (a notification shown, once) and Undo shows; Undo puts it back and announces what
came back (once). Each sidebar badge reads with what it counts; Ctrl+5 and Ctrl+4 take the focus into the page they
open (History's heading, Large Files' table), told as a focus event (on the table or its current row),
and the last announcement is gone from the window after the change of page; F10's menu is named and each
of its items offers Press first.
accessibility_bus.py --keyboard: from the keyboard alone, six changes of page in a row from their shortcuts
are each told as a change of focus onto another object, of the new page; the arrows, End and Home in the
sidebar are told on its rows and keep the focus there; Tab from the page's heading goes into the page and
Shift+Tab back; Cleanup's "Move 1 to Trash" and Large Files' Delete open a confirmation that takes the focus
inside (its default button), keeps Tab inside, and gives the focus back as Escape closes it.
accessibility_bus.py --first-scan: over a home without a report, the welcome has the focus on its Scan button;
Space starts the scan, whose start and end are each announced once, and the focus then lands on the page's
heading.
accessibility_bus.py --settings, --help-topics, --menus, --toast, --late-reader, --late-scan, --disk-map,
--sheet-twice: what the keys reach in Settings, Help's topics, menus, the toast, the Disk Map and the
uninstall sheet is told, and results are told after the focus moves that follow them, their words kept for a
reader that gets to them late (each scenario's own description says what).
Before it acts, the driver waits until the application tells it focus events: an application learns of a
listener a while after it registered, later on a loaded machine.
Prints what it does; exits 0 when all holds, 1 with the reason otherwise. Started by
accessibility_bus_window_test.cpp.
"""
import os
import sys
import time

import re

import pyatspi
from gi.repository import GLib

TIMEOUT = 60.0

# Notifications shown, as a screen reader hears them: (name, description), in order.
ANNOUNCED = []


# The objects told as focused, in order: each as (role, name) of itself and then of what holds it, up to the
# application.
FOCUSED = []

# A figure without what it counts: "1.33 GB", "52", "62 %".
FIGURE = re.compile(r"^[+\-−]?\d[\d.,\s\u202f\u00a0]*(%|B|bytes?|KB|MB|GB|TB|PB)$|^[+\-−]?\d+$")


def hear(event):
    if event.detail1 == 1 and role(event.source) == "notification":
        ANNOUNCED.append((name(event.source), description(event.source)))


def lineage(node):
    """`node` and what holds it, up to the application: (role, name) each."""
    found = []
    while node is not None and len(found) < 100:
        found.append((role(node), name(node)))
        if found[-1][0] == "application":
            break
        try:
            node = node.parent
        except Exception:
            break
    return found


# The same, with the object told: (source, lineage).
TOLD = []


def hear_focus(event):
    if event.detail1 == 1:
        FOCUSED.append(lineage(event.source))
        TOLD.append((event.source, FOCUSED[-1]))


def place(event):
    """Asks where the object of a change stands, as a screen reader does with what it hears of; the library
    keeps the answer, so an object that first named no parent stays an orphan to this client."""
    try:
        event.source.parent
    except Exception:
        pass


def listen():
    """Registers the listeners of notifications and focus events (in this order: the application learns of
    them in turn, so a focus event heard means it knows of both), and of renamed objects, which are placed."""
    pyatspi.Registry.registerEventListener(place, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(hear, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(hear_focus, "object:state-changed:focused")


def hearing(probes):
    """Waits until the application tells focus events: moves the focus with each of `probes` (functions that
    return the object to focus, or None) in turn, a second apart, until one is heard. The window must have
    the keyboard (a focus event is told only then)."""
    last = [0.0]
    turn = [0]

    def heard():
        if FOCUSED:
            return True
        if time.monotonic() - last[0] >= 1.0:
            last[0] = time.monotonic()
            target = probes[turn[0] % len(probes)]()
            turn[0] += 1
            if target is not None:
                target.queryComponent().grabFocus()
        return False

    wait_for("a focus event told by the application", heard)
    print("the application tells focus events")


def pump():
    """Delivers the events that came in meanwhile."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        # A walk of the tree can outlast the wait on a loaded machine: it has timed out only when a look
        # that began after its end found nothing either.
        began = time.monotonic()
        pump()
        found = probe()
        if found:
            return found
        if began > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def showing(node):
    state = states(node)
    return state is not None and state.contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0, hidden=False):
    """Every node below `node` that is showing (or, with `hidden`, every one the bus exposes), `node`
    first."""
    if node is None or depth > 100:
        return
    if depth > 0 and not hidden and not showing(node):
        return
    yield node
    for child in children(node):
        yield from walk(child, depth + 1, hidden)


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def description(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def action_names(node):
    try:
        actions = node.queryAction()
        return [actions.getName(i) for i in range(actions.nActions)]
    except Exception:
        return []


# Roles that speak for themselves without a name.
UNNAMED = {"scroll bar", "application", "frame", "filler", "panel", "page tab list", "separator"}


def audit(app, page):
    """As problems() below; the tree settles a moment after a page opens (a control met while hidden leaves
    it then)."""
    found = []

    def settled():
        found[:] = problems(app)
        return not found

    try:
        wait_for("the controls of " + page, settled, timeout=10.0)
    except Failure:
        raise Failure("on %s:\n  %s" % (page, "\n  ".join(found)))


def inside(node, window):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return False
    return (box.x >= window.x and box.y >= window.y and box.x + box.width <= window.x + window.width
            and box.y + box.height <= window.y + window.height)


def problems(app):
    """What is wrong with the controls of the window as the bus exposes them: a control that takes the
    focus or has an action needs a name and a role, and a hidden one must not be exposed.
    (Whether a tick is a check box with its checked state, the walk of the window tests checks: Qt 6.4
    sends no "checkable" state over the bus, only the role and "checked".)"""
    found = []
    frame = find(app, lambda n: role(n) == "frame")
    window = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) if frame else None
    for node in walk(app, hidden=True):
        state = states(node)
        if state is None:
            continue
        kind = role(node)
        actions = action_names(node)
        control = bool(actions) or state.contains(pyatspi.STATE_FOCUSABLE)
        if not control or kind == "scroll bar":
            continue
        where = "%s %r" % (kind, name(node))
        if not state.contains(pyatspi.STATE_VISIBLE):
            # Rows scrolled out of the window are not visible either, and belong there.
            if window is not None and inside(node, window):
                found.append("hidden but exposed: " + where)
            continue
        if kind in ("unknown", "invalid", ""):
            found.append("no role: " + where)
        if not name(node).strip() and kind not in UNNAMED:
            found.append("no name: %s with %s" % (where, actions))
        # Qt reports a disabled control neither enabled nor sensitive; a greyed one read as usable says
        # both.
        if state.contains(pyatspi.STATE_ENABLED) != state.contains(pyatspi.STATE_SENSITIVE):
            found.append("enabled but not sensitive, or the other way round: " + where)
    return found


def texts(root):
    """The static texts and headings shown below `root`, in reading order: (role, name)."""
    return [(role(n), name(n)) for n in walk(root) if role(n) in ("label", "static", "heading")]


def read_overview(app):
    """The Overview reads its headline and each recommendation card: its name as a heading, then its
    button named after it."""
    read = wait_for("the Overview's headline", lambda: [t for t in texts(app) if re.match(
        r"Your computer is \d+% full", t[1]) and t[0] == "heading"] and texts(app))
    headings = [n for r, n in read if r == "heading"]
    buttons = [name(n) for n in walk(app) if role(n) == "push button" and name(n).startswith("Clean up: ")]
    cards = [b[len("Clean up: "):] for b in buttons]
    if not cards:
        raise Failure("no recommendation card's button is named after its card: %r" % buttons)
    missing = [c for c in cards if c not in headings]
    if missing:
        raise Failure("recommendation cards without their heading: %r (headings %r)" % (missing, headings))
    print("Overview reads", repr([h for h in headings if h.startswith("Your computer")][0]), "and the cards", cards)


def read_system_data(app):
    """System Data reads its title, then each part: its name (a heading), its size and what it is."""
    def parts():
        read = texts(app)
        names = [i for i, (r, n) in enumerate(read) if r == "heading" and i > 0]
        return read if ("heading", "System Data, explained") in read and len(names) >= 2 else None

    read = wait_for("System Data's parts", parts)
    start = read.index(("heading", "System Data, explained"))
    headings = [i for i, (r, n) in enumerate(read) if r == "heading" and i > start]
    size = re.compile(r"^[\d.,]+\s*(bytes|KB|MB|GB|TB)$")
    sized = []
    for at, nxt in zip(headings, headings[1:] + [len(read)]):
        after = [n for r, n in read[at + 1:nxt]]
        # A part this machine has no figure for shows no size; every part says what it is.
        if any(size.match(n) for n in after):
            sized.append(read[at][1])
        if not any(len(n) > 40 for n in after):
            raise Failure("the part %r reads no explanation: %r" % (read[at][1], after))
    if not sized:
        raise Failure("no part reads its size: %r" % read[start:])
    print("System Data reads its parts", [read[i][1] for i in headings], "with sizes for", sized)


def find(root, match):
    for node in walk(root):
        if match(node):
            return node
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and name(app) == "Corvalen":
            # Where each object stands is kept once asked, as a screen reader's library keeps it (a client
            # that runs its main loop does): an object that once named no parent stays an orphan.
            app.set_cache_mask(pyatspi.cache.PARENT)
            return app
    return None


def act(node, action):
    """Does the action named `action` ("Press", "Toggle"); it must be there and report success."""
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            if not actions.doAction(index):
                raise Failure("%s on %r failed" % (action, name(node)))
            return
    raise Failure("%r has no %s action" % (name(node), action))


def press_key(keysym, control=False, alt=False, shift=False):
    """Presses and releases a key (a keysym), with Control, Alt or Shift held when asked, as the keyboard
    does."""
    # A modifier is held by its key code (in the X server's standard map: Control_L 37, Alt_L 64, Shift_L 50).
    held = [code for code, wanted in ((37, control), (64, alt), (50, shift)) if wanted]
    for code in held:
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    for code in reversed(held):
        pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_RELEASE)


def type_text(text):
    for c in text:
        press_key(ord(c))


def main():
    npm_cache = sys.argv[1]
    # The application answers on its GUI thread, which a page change keeps busy for a while on a loaded
    # machine; the library's own limit of 800 ms per call would count that as no answer.
    pyatspi.setTimeout(int(TIMEOUT * 1000), int(TIMEOUT * 1000))
    listen()
    app = wait_for("the application on the bus", application)
    print("found", name(app))

    def page_list():
        return find(app, lambda n: role(n) == "list" and name(n) == "Pages")

    pages = wait_for("the sidebar's list of pages", page_list)
    titles = [name(row) for row in children(pages) if role(row) == "list item"]
    print("pages:", ", ".join(titles))
    if len(titles) != 14:
        raise Failure("expected 14 sidebar rows, found %d" % len(titles))
    # A badge reads with what it counts.
    badges = [(name(row), description(row)) for row in children(pages) if description(row)]
    alone = [b for b in badges if FIGURE.match(b[1].strip())]
    if not badges or alone:
        raise Failure("sidebar badges without what they count: %r (all: %r)" % (alone, badges))
    print("badges:", badges)

    def row_named(title):
        return find(page_list(), lambda n: role(n) == "list item" and name(n) == title)

    # Every page opens from its row's action: the row of the page shown is the selected one.
    for title in reversed(titles):
        act(row_named(title), "Press")
        wait_for("the page " + title,
                 lambda: states(row_named(title)).contains(pyatspi.STATE_SELECTED))
        audit(app, title)
        print("opened", title)

    for title, read in (("Overview", read_overview), ("System Data", read_system_data)):
        act(row_named(title), "Press")
        wait_for("the page " + title, lambda: states(row_named(title)).contains(pyatspi.STATE_SELECTED))
        read(app)

    act(row_named("Cleanup"), "Press")
    wait_for("Cleanup", lambda: states(row_named("Cleanup")).contains(pyatspi.STATE_SELECTED))

    # Ctrl+F gives the page's search the focus; "npm" leaves the npm cache's row in sight.
    def search():
        return find(app, lambda n: role(n) == "text" and name(n) == "Filter suggestions")

    wait_for("the search field", search)
    # The window takes the keyboard on a click, as without a window manager nothing else gives it: a click on
    # the detail area's title bar, where nothing is to press.
    frame = find(app, lambda n: role(n) == "frame")
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + 272 + 300, box.y + 44, "b1c")
    # Keys sent before the window has taken the focus go nowhere, and a busy machine can take a while.
    wait_for("the window's keyboard focus after the click", lambda: states(frame).contains(pyatspi.STATE_ACTIVE))
    hearing([search, lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Scan")])
    press_key(ord("f"), control=True)
    wait_for("the search field's focus after Ctrl+F", lambda: states(search()).contains(pyatspi.STATE_FOCUSED))
    type_text("npm")
    wait_for("the search typed", lambda: search().queryText().getText(0, -1) == "npm")
    print("Ctrl+F focused the search; typed npm")

    def tick():
        return find(app, lambda n: name(n) == "Select npm cache")

    box = wait_for("the npm cache's tick", tick)
    if role(box) != "check box":
        raise Failure("the npm cache's tick is a %s, not a check box" % role(box))
    if states(box).contains(pyatspi.STATE_CHECKED):
        raise Failure("the npm cache's tick is checked before Space")
    print("found check box", repr(name(box)), "unchecked")

    box.queryComponent().grabFocus()
    wait_for("the tick's focus", lambda: states(tick()).contains(pyatspi.STATE_FOCUSED))
    press_key(0x20)  # space
    wait_for("the tick checked after Space", lambda: states(tick()).contains(pyatspi.STATE_CHECKED))
    print("Space checked it")

    move = wait_for("Move 1 to Trash",
                    lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Move 1 to Trash"))
    if not states(move).contains(pyatspi.STATE_ENABLED):
        raise Failure("Move 1 to Trash is disabled")
    print("found", repr(name(move)))
    act(move, "Press")

    def dialog():
        return find(app, lambda n: role(n) == "dialog" and name(n))

    confirmation = wait_for("the confirmation", dialog)
    buttons = [n for n in walk(confirmation) if role(n) == "push button"]
    print("confirmation", repr(name(confirmation)), "with", [name(b) for b in buttons])
    unnamed = [b for b in buttons if not name(b).strip()]
    if unnamed or len(buttons) < 2:
        raise Failure("the confirmation's buttons are not all named: %r" % [name(b) for b in buttons])
    accept = next((b for b in buttons if name(b) != "Cancel"), None)
    act(accept, "Press")
    wait_for("the npm cache in the Trash", lambda: not os.path.exists(npm_cache))
    print("moved to the Trash with", repr(name(accept)))

    def announced(start):
        return next((a for a in ANNOUNCED if a[0].startswith(start)), None)

    heard = wait_for("the outcome announced", lambda: announced("Moved 1 item to the Trash"))
    print("announced", heard)

    # The Undo that was hidden until now is exposed once it shows.
    undo = wait_for("Undo shown", lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Undo"))
    print("found 'Undo'")
    act(undo, "Press")
    wait_for("the npm cache back", lambda: os.path.exists(npm_cache))
    heard = wait_for("the Undo announced", lambda: announced("Put back"))
    print("announced", heard)
    # Each told shown once: a reader speaks a notification each time it is told so.
    settled_focus(app)
    for start in ("Moved 1 item to the Trash", "Put back"):
        told = [a for a in ANNOUNCED if a[0].startswith(start)]
        if len(told) != 1:
            raise Failure("%r told shown %d times: %r" % (start, len(told), ANNOUNCED))

    # A page's shortcut takes the focus into the page: History's heading, Large Files' table.
    for key, title, kind in ((ord("5"), "History", "heading"), (ord("4"), "Large files", "list")):
        del FOCUSED[:]
        press_key(key, control=True)
        focused = wait_for("the focus on %s's %s" % (title, kind), lambda: next(
            (n for n in walk(app) if states(n).contains(pyatspi.STATE_FOCUSED) and role(n) == kind and
             name(n) == title), None))
        try:
            # On the list itself, or on its current row when the list had its rows by the time it took the
            # focus (a reader names the list it enters, then the row).
            wait_for("the focus on %s told" % title, lambda: any((kind, title) in told for told in FOCUSED))
        except Failure as failure:
            raise Failure("%s; told instead: %r" % (failure, [told[0] for told in FOCUSED]))
        print("Ctrl+%s: the focus on the %s %r, told" % (chr(key), role(focused), name(focused)))

    # The words of the Undo were about the page left.
    if find(app, lambda n: role(n) == "notification" and name(n).startswith("Put back")):
        raise Failure("the Undo's words stay in the window pages later")

    # F10 opens the File menu: named, and each item's first action is Press.
    press_key(0xFFC7)  # F10
    menu = wait_for("the File menu", lambda: find(app, lambda n: role(n) == "popup menu" and name(n)))
    items = wait_for("the File menu's items", lambda: [n for n in walk(menu) if role(n) == "menu item"])
    first = sorted(set(action_names(n)[0] for n in items if action_names(n)))
    if first != ["Press"]:
        raise Failure("the menu items' first actions are %r" % first)
    print("menu", repr(name(menu)), "with", len(items), "items, each pressed first")
    press_key(0xFF1B)  # Escape
    wait_for("the menu closed", lambda: not find(app, lambda n: role(n) == "popup menu" and name(n)))
    return 0


# Where the focus goes when the list under it changes, as a screen reader hears it: every object told as
# focused, with its state at the time it was told: (role, name, description, checked).
STATES_TOLD = []


def hear_told(event):
    if event.detail1 == 1:
        node = event.source
        state = states(node)
        STATES_TOLD.append((role(node), name(node), description(node),
                     state is not None and state.contains(pyatspi.STATE_CHECKED)))


# Every change of a checked state told, in order: (role, name, description, checked).
CHECKED_TOLD = []


def hear_checked(event):
    node = event.source
    CHECKED_TOLD.append((role(node), name(node), description(node), event.detail1 == 1))


def focused_node(app):
    return find(app, lambda n: states(n).contains(pyatspi.STATE_FOCUSED) and role(n) != "frame")


def settled_focus(app):
    """The object with the focus once the application has handled what came before: a call it answers
    (on its GUI thread) after the events queued until now, then those events delivered here."""
    app.childCount
    pump()
    return focused_node(app)


def open_page(app, title):
    pages = wait_for("the sidebar's list of pages",
                     lambda: find(app, lambda n: role(n) == "list" and name(n) == "Pages"))
    row = wait_for("the row " + title, lambda: find(pages, lambda n: role(n) == "list item" and name(n) == title))
    act(row, "Press")
    wait_for("the page " + title, lambda: states(row).contains(pyatspi.STATE_SELECTED))


def take_keyboard(app):
    """The window takes the keyboard on a click on the detail area's title bar, where nothing is to press:
    without a window manager nothing else gives it. Keys sent before it has taken the focus go nowhere, and
    a busy machine can take a while."""
    frame = wait_for("the window", lambda: find(app, lambda n: role(n) == "frame"))
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + 272 + 300, box.y + 44, "b1c")
    wait_for("the window's keyboard focus after the click", lambda: states(frame).contains(pyatspi.STATE_ACTIVE))


def focused(node):
    return node is not None and states(node).contains(pyatspi.STATE_FOCUSED)


def in_sidebar(told):
    return any(n == "Sidebar" for r, n in told)


def focus_on(node, what):
    node.queryComponent().grabFocus()
    wait_for("the focus on " + what, lambda: states(node).contains(pyatspi.STATE_FOCUSED))


def duplicate_sets(app):
    """The sets shown on Duplicates, in order: (the set's "Remove extras", its copies' "Keep this copy")."""
    sets = []
    for node in walk(app):
        if name(node) == "Remove extras":
            sets.append((node, []))
        elif name(node) == "Keep this copy" and sets:
            sets[-1][1].append(node)
    return sets


def open_duplicates(app, count):
    """Duplicates, searched: at least `count` sets."""
    open_page(app, "Duplicates")
    find_button = wait_for("Find Duplicates", lambda: find(
        app, lambda n: role(n) == "push button" and name(n) == "Find Duplicates"))
    act(find_button, "Press")
    wait_for("%d sets" % count, lambda: len(duplicate_sets(app)) >= count and all(
        states(s[0]).contains(pyatspi.STATE_ENABLED) for s in duplicate_sets(app)))
    take_keyboard(app)
    pyatspi.Registry.registerEventListener(hear_told, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(hear_checked, "object:state-changed:checked")
    print("sets:", [(description(s[0]), [description(k) for k in s[1]]) for s in duplicate_sets(app)])


def unless_told(app, what, probe, timeout=TIMEOUT):
    try:
        return wait_for(what, probe, timeout)
    except Failure as failure:
        node = focused_node(app)
        raise Failure("%s; told: %r; the focus on %s" % (failure, STATES_TOLD, node and (
            role(node), name(node), description(node), states(node).contains(pyatspi.STATE_CHECKED))))


def keeper_by_keyboard(arguments):
    """Space on a copy's "Keep this copy" makes it the keeper and leaves the focus on it, told as checked;
    nothing else of the list takes the focus meanwhile (the next set's "Remove extras" least of all). A
    reader hears only what truly changed: the copy chosen told checked once (never unchecked on the way),
    the copy kept before told unchecked once, nothing else."""
    app = wait_for("the application on the bus", application)
    open_duplicates(app, 2)
    # A set with another after it, whose names are text (two names shown alike are no choice to make).
    first = next(s for s in duplicate_sets(app)[:-1] if s[1] and not any(
        "\\x" in description(k) or "\ufffd" in description(k) for k in s[1]))
    copy = next((k for k in first[1] if not states(k).contains(pyatspi.STATE_CHECKED)), None)
    if copy is None:
        raise Failure("every copy of the set is kept")
    path = description(copy)
    before = [description(k) for k in first[1] if states(k).contains(pyatspi.STATE_CHECKED)]
    del STATES_TOLD[:]
    focus_on(copy, path)
    # The application tells this client's state changes (its focus event heard) before the key.
    unless_told(app, "the focus on the copy told", lambda: any(t[2] == path for t in STATES_TOLD))
    del STATES_TOLD[:]
    del CHECKED_TOLD[:]
    press_key(0x20)  # space

    def kept():
        node = focused_node(app)
        return (node is not None and name(node) == "Keep this copy" and description(node) == path and
                states(node).contains(pyatspi.STATE_CHECKED))

    unless_told(app, "the focus on the copy chosen, checked", kept)
    wait_for("the copy told checked", lambda: ("Keep this copy", path, True) in [t[1:] for t in CHECKED_TOLD])
    node = settled_focus(app)
    others = [t for t in STATES_TOLD if (t[1], t[2]) != ("Keep this copy", path)]
    if others or not kept():
        raise Failure("the focus moved on from the copy chosen: %r, now on %s %r" % (
            others, role(node), name(node)))
    # Each copy whose state changed, told once with its new state; no other (a row made anew, a tick that
    # goes back and forth) is heard.
    expected = sorted([("Keep this copy", path, True)] + [("Keep this copy", p, False) for p in before])
    heard = sorted(t[1:] for t in CHECKED_TOLD)
    if heard != expected:
        raise Failure("checked states told %r, not only %r" % (CHECKED_TOLD, expected))
    print("Space kept", path, "and the focus stayed on it:", STATES_TOLD, "; told", CHECKED_TOLD)
    return 0


def remove_middle_set(arguments):
    """"Remove extras" on a middle set, confirmed: the focus lands on the set now in its place (the next
    one), on a control that moves nothing."""
    app = wait_for("the application on the bus", application)
    open_duplicates(app, 3)
    sets = duplicate_sets(app)
    middle, after = sets[1], sets[2]
    title = description(middle[0])
    paths = [description(k) for k in after[1]]
    focus_on(middle[0], "Remove extras of " + title)
    press_key(0x20)  # space
    dialog = wait_for("the confirmation", lambda: find(app, lambda n: role(n) == "dialog" and name(n)))
    accept = wait_for("its Move to Trash", lambda: find(
        dialog, lambda n: role(n) == "push button" and name(n) == "Move to Trash"))
    print("confirmation", repr(name(dialog)))
    del STATES_TOLD[:]
    act(accept, "Press")
    wait_for("the set gone", lambda: title not in [description(s[0]) for s in duplicate_sets(app)])

    def landed():
        node = focused_node(app)
        return node is not None and name(node) != "Remove extras" and description(node) in paths

    unless_told(app, "the focus on the next set (%r)" % paths, landed)
    node = settled_focus(app)
    if not landed():
        raise Failure("the focus moved on to %s %r %r; told: %r" % (role(node), name(node), description(node), STATES_TOLD))
    destructive = [t for t in STATES_TOLD if t[1] == "Remove extras"]
    if destructive:
        raise Failure("the focus passed over another set's Remove extras: %r" % STATES_TOLD)
    print("removed the extras of", title, "; the focus on", role(node), repr(name(node)), repr(description(node)))
    return 0


def names_not_utf8(arguments):
    """A name that is not UTF-8 reads as the window shows it, each byte that is no text told apart:
    arguments: the copies' paths as they read, each the short path, then the file name it reads with."""
    expected = arguments
    app = wait_for("the application on the bus", application)
    open_duplicates(app, 1)
    heard = set()
    for node in walk(app):
        heard.add(name(node))
        heard.add(description(node))
    wrong = sorted(t for t in heard if "\ufffd" in t)
    if wrong:
        raise Failure("read with U+FFFD: %r" % wrong)
    keeps = [description(k) for s in duplicate_sets(app) for k in s[1]]
    missing = [e for e in expected if e not in heard]
    if missing:
        raise Failure("not read: %r; the copies read %r" % (missing, keeps))
    if len(set(keeps)) != len(keeps):
        raise Failure("two copies read alike: %r" % keeps)
    print("the copies read", keeps)
    return 0


def cleanup_move_focus(arguments):
    """A suggestion ticked with Space and moved from the bar's "Move 1 to Trash", confirmed: the focus lands
    on the row now in the moved one's place (the tick of the suggestion that came after it in its group),
    not on Recently moved's Undo nor elsewhere in the list."""
    app = wait_for("the application on the bus", application)
    open_page(app, "Cleanup")

    def ticks():
        return [n for n in walk(app) if role(n) == "check box" and name(n).startswith("Select ")]

    def rows():
        """The list's ticks and group headers, in the order they stand."""
        return [n for n in walk(app) if (role(n) == "check box" and name(n).startswith("Select ")) or (
            role(n) == "push button" and description(n) in ("Collapse", "Expand"))]

    wait_for("the suggestions' ticks", lambda: len(ticks()) >= 3)
    take_keyboard(app)
    pyatspi.Registry.registerEventListener(hear_told, "object:state-changed:focused")
    # A suggestion with another of its group right after it: that one takes its place in the list.
    shown = rows()
    at = next(i for i in range(len(shown) - 1)
              if role(shown[i]) == "check box" and role(shown[i + 1]) == "check box")
    chosen = shown[at]
    moved = name(chosen)
    successor = name(shown[at + 1])
    focus_on(chosen, moved)
    press_key(0x20)  # space
    wait_for(moved + " checked", lambda: states(chosen).contains(pyatspi.STATE_CHECKED))
    move = wait_for("Move 1 to Trash", lambda: find(
        app, lambda n: role(n) == "push button" and name(n) == "Move 1 to Trash"))
    focus_on(move, "Move 1 to Trash")
    press_key(0x20)  # space
    dialog = wait_for("the confirmation", lambda: find(app, lambda n: role(n) == "dialog" and name(n)))
    accept = wait_for("its Move to Trash", lambda: find(
        dialog, lambda n: role(n) == "push button" and name(n) == "Move to Trash"))
    del STATES_TOLD[:]
    act(accept, "Press")
    wait_for(moved + " gone", lambda: moved not in [name(n) for n in ticks()])
    wait_for("Recently moved's Undo", lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Undo"))

    def landed():
        node = focused_node(app)
        return node is not None and role(node) == "check box" and name(node) == successor

    try:
        unless_told(app, "the focus on %r, now in the moved one's place" % successor, landed)
    except Failure as failure:
        raise Failure("%s; the list now: %r" % (failure, [(role(n), name(n)) for n in rows()]))
    node = settled_focus(app)
    if not landed():
        raise Failure("the focus moved on to %s %r; told: %r" % (role(node), name(node), STATES_TOLD))
    if any(t[1] == "Undo" for t in STATES_TOLD):
        raise Failure("the focus passed over Undo: %r" % STATES_TOLD)
    print("moved", moved, "; the focus on", role(node), repr(name(node)), "; told", STATES_TOLD)
    return 0


def cleanup_clear_focus(arguments):
    """A suggestion ticked with Space, then the bar's Clear pressed with Space: the bar goes with the button
    and the focus lands on a control of the page, shown, and Tab goes on in the page, not from the
    sidebar."""
    app = wait_for("the application on the bus", application)
    open_page(app, "Cleanup")
    tick = wait_for("a suggestion's tick", lambda: find(
        app, lambda n: role(n) == "check box" and name(n).startswith("Select ")))
    take_keyboard(app)
    pyatspi.Registry.registerEventListener(hear_told, "object:state-changed:focused")
    focus_on(tick, name(tick))
    press_key(0x20)  # space
    wait_for("the tick checked", lambda: states(tick).contains(pyatspi.STATE_CHECKED))

    def clear():
        return find(app, lambda n: role(n) == "push button" and name(n) == "Clear")

    focus_on(wait_for("the bar's Clear", clear), "Clear")
    press_key(0x20)  # space
    wait_for("the bar gone", lambda: clear() is None)

    def landed():
        node = focused_node(app)
        return node is not None and name(node) != "Clear" and states(node).contains(pyatspi.STATE_SHOWING)

    unless_told(app, "the focus on a control of the page", landed)
    node = settled_focus(app)
    if not landed():
        raise Failure("the focus went on to %r; told: %r" % (node and (role(node), name(node)), STATES_TOLD))
    print("cleared; the focus on", role(node), repr(name(node)))
    before = node
    press_key(0xff09)  # Tab
    wait_for("Tab to move the focus", lambda: focused_node(app) not in (None, before))
    after = settled_focus(app)
    if any(n == "Sidebar" for r, n in lineage(after)):
        raise Failure("Tab went on from the sidebar: %r" % lineage(after))
    return 0


def paths_not_utf8(arguments):
    """On Cleanup and Large Files, names that are not UTF-8 read as the window shows them, each byte that is
    no text told apart: nothing reads U+FFFD, each name given (as it reads) is read, and two files shown
    alike never read alike. arguments: the search that shows them, then the names as they read."""
    search, expected = arguments[0], arguments[1:]
    app = wait_for("the application on the bus", application)
    taken = False
    for page, field in (("Cleanup", "Filter suggestions"), ("Large Files", "Filter by name or path")):
        open_page(app, page)
        box = wait_for(page + "'s search", lambda: find(app, lambda n: role(n) == "text" and name(n) == field))
        if not taken:
            take_keyboard(app)
            taken = True
        focus_on(box, page + "'s search")
        type_text(search)
        wait_for(page + "'s search typed", lambda: box.queryText().getText(0, -1) == search)

        def read():
            heard = []
            for node in walk(app):
                heard += [t for t in (name(node), description(node)) if t]
            return heard

        def shown():
            heard = read()
            return heard if all(any(e in t for t in heard) for e in expected) else None

        try:
            heard = wait_for("the names read on " + page, shown, timeout=20.0)
        except Failure:
            heard = read()
            raise Failure("on %s not read: %r; read: %r" % (
                page, [e for e in expected if not any(e in t for t in heard)], heard))
        wrong = sorted(set(t for t in heard if "\ufffd" in t))
        if wrong:
            raise Failure("on %s read with U+FFFD: %r" % (page, wrong))
        for e in expected:
            # Each control that names one file names no other: the two never share a reading.
            alike = [t for t in heard if e in t and any(o in t for o in expected if o != e)]
            if alike:
                raise Failure("on %s read naming two files: %r" % (page, alike))
        print(page, "reads", sorted(set(t for t in heard if any(e in t for e in expected))))
    return 0


# --- What a search, a removal and the keys of a list are heard as -----------------------------------------


def found_words(text):
    """What a search on Duplicates that ended is told as."""
    return bool(re.match(r"^\d+ sets? of identical files; .+ could be freed$", text)) or text == "No duplicates"


def dialog_read(dialog):
    """What a screen reader reads of a dialog as it opens, after its title: its texts of three words or more,
    in order (one of fewer reads as a control's label, and a reader passes over it)."""
    return [name(n) for n in walk(dialog) if role(n) in ("label", "static") and len(name(n).split()) >= 3
            and name(n) != name(dialog)]


def nameless(told):
    """The objects told focused (TOLD) that a reader would read as a bare role."""
    return [t[1][0] for t in told if not t[1][0][1].strip() and t[1][0][0] not in UNNAMED]


def duplicates_search(arguments):
    """Duplicates from the keyboard: Space on "Find Duplicates" is heard as the search ends (what it found,
    told once), the focus stays on a control a reader reads (the search's button, never nothing nor a nameless
    one), and Tab goes on from there into the result; "Look again" the same. Another scope chosen from the
    menu shows that it is not searched yet, with nothing of the result before (no sets, no figure), the focus
    on the scope's button; "Find Duplicates" then searches it, and its result names it."""
    app = wait_for("the application on the bus", application)
    listen()
    open_page(app, "Duplicates")

    def button(title):
        return lambda: find(app, lambda n: role(n) == "push button" and name(n) == title)

    wait_for("Find Duplicates", button("Find Duplicates"))
    take_keyboard(app)
    hearing([button("Find Duplicates")])
    focus_on(button("Find Duplicates")(), "Find Duplicates")

    def search(pressed):
        del ANNOUNCED[:]
        del TOLD[:]
        press_key(0x20)  # space
        heard = wait_for("what the search from %s found, told" % pressed,
                         lambda: [a[0] for a in ANNOUNCED if found_words(a[0])])
        node = settled_focus(app)
        if node is None or not showing(node) or not name(node).strip():
            raise Failure("after the search from %s the focus is on %r; told: %r" % (
                pressed, node and (role(node), name(node)), [t[1][:2] for t in TOLD]))
        heard = [a[0] for a in ANNOUNCED if found_words(a[0])]
        if len(heard) != 1:
            raise Failure("the search from %s told %r, not once" % (pressed, heard))
        if nameless(TOLD):
            raise Failure("a nameless object took the focus: %r" % [t[1][:2] for t in TOLD])
        print("%s: told %r; the focus on the %s %r" % (pressed, heard[0], role(node), name(node)))
        return heard[0], node

    heard, node = search("Find Duplicates")
    if (role(node), name(node)) != ("push button", "Look again"):
        raise Failure("after the search the focus is on %r, not on Look again" % [role(node), name(node)])
    del TOLD[:]
    press_key(0xFF09)  # Tab
    source, told = told_where("the focus told after Tab from Look again", lambda told: True)
    if told[0] != ("push button", "Remove All Extra Copies"):
        raise Failure("Tab from Look again went to %r, not on into the result" % [told[0]])
    print("Tab: the focus on", told[0])
    focus_on(button("Look again")(), "Look again")
    search("Look again")

    # Another scope: the scan's big files, from the scope's menu (opened with Space, its item pressed).
    scope = wait_for("the scope's button", lambda: find(app, lambda n: name(n) == "Copies" and focusable(n)))
    focus_on(scope, "the scope's button")
    press_key(0x20)  # space
    item = wait_for("the scope's menu", lambda: find(app, lambda n: role(n) == "menu item" and name(
        n).startswith("Big Files from the Scan")))
    act(item, "Press")
    wait_for("the big files chosen, not searched yet", lambda: find(
        app, lambda n: role(n) in ("label", "static", "heading") and name(n) == "Not searched yet"))
    node = settled_focus(app)
    shown = [t[1] for t in texts(app)]
    left = [t for t in shown if "sets of identical files" in t or t == "could be freed" or "stored twice" in t]
    if left:
        raise Failure("a result of the folder is read under the big files: %r" % left)
    if node is None or name(node) != "Big files from the scan":
        raise Failure("with another scope chosen the focus is on %r" % [node and (role(node), name(node))])
    print("the big files chosen: not searched yet, the focus on", repr(name(node)))
    del TOLD[:]
    press_key(0xFF09)  # Tab
    told_where("the focus told on Find Duplicates", lambda told: told[0] == ("push button", "Find Duplicates"))
    heard, node = search("Find Duplicates, the big files")
    if not any("big files" in t for t in (name(n) for n in walk(app) if role(n) in ("label", "static"))):
        raise Failure("the result of the big files does not name them")
    return 0


def focusable(node):
    state = states(node)
    return state is not None and state.contains(pyatspi.STATE_FOCUSABLE)


def duplicates_removal(arguments):
    """"Remove extras" reads with the copy that stays ("keeps" and the set's kept copy); its confirmation
    reads, after its question, the copies that move, also a single one; confirmed from the keyboard, every
    object told focused on the way to the next control has a name."""
    app = wait_for("the application on the bus", application)
    open_duplicates(app, 3)
    sets = duplicate_sets(app)
    # (The copies of a set below the window are not listed.)
    for remove, keeps in (s for s in sets if s[1]):
        kept = [description(k) for k in keeps if states(k).contains(pyatspi.STATE_CHECKED)]
        if len(kept) != 1 or description(remove) != "keeps " + kept[0]:
            raise Failure("Remove extras reads %r; the set keeps %r" % (description(remove), kept))
    # A set of two copies with names that are text: one copy moves, under a name of a word or two.
    chosen = next(s for s in sets if len(s[1]) == 2 and not any("\\x" in description(k) for k in s[1]))
    extras = [description(k) for k in chosen[1] if not states(k).contains(pyatspi.STATE_CHECKED)]
    print("Remove extras reads", repr(description(chosen[0])), "; moves", extras)
    focus_on(chosen[0], "Remove extras")
    press_key(0x20)  # space
    dialog = wait_for("the confirmation", lambda: find(app, lambda n: role(n) == "dialog" and name(n)))
    accept = wait_for("its Move to Trash, focused", lambda: find(
        dialog, lambda n: role(n) == "push button" and name(n) == "Move to Trash" and focused(n)))
    read = dialog_read(dialog)
    if not read or not all(e in read[0] for e in extras):
        raise Failure("the confirmation %r reads %r, not first the copies that move %r" % (
            name(dialog), read, extras))
    print("confirmation", repr(name(dialog)), "reads", read)
    del STATES_TOLD[:]
    press_key(0xFF0D)  # Return
    gone = description(chosen[0])
    wait_for("the set gone", lambda: gone not in [description(s[0]) for s in duplicate_sets(app)])

    def landed():
        node = focused_node(app)
        return node is not None and showing(node) and name(node).strip() and role(node) != "dialog"

    unless_told(app, "the focus on a control of the page", landed)
    node = settled_focus(app)
    bare = [t for t in STATES_TOLD if not t[1].strip() and t[0] not in UNNAMED]
    if bare or not landed():
        raise Failure("after the move told focused: %r; now on %r" % (STATES_TOLD, node and (role(node), name(node))))
    print("moved; the focus on", role(node), repr(name(node)), "; told", STATES_TOLD)
    return 0


def large_files_after_shortcut(arguments):
    """Ctrl+4 opens Large Files with the focus on the row the table holds current: Delete at once asks to
    move that row, whose confirmation names it; Down then goes on to the next row, told."""
    app = wait_for("the application on the bus", application)
    listen()
    sidebar = Sidebar(app)
    take_keyboard(app)
    hearing([lambda: sidebar.row(sidebar.selected()),
             lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Scan")])
    del TOLD[:]
    press_key(ord("4"), control=True)

    def on_row(told):
        return told[0][0] == "list item" and ("list", "Large files") in told

    source, told = told_where("the focus told on a row of Large files after Ctrl+4", on_row)
    row = told[0][1]
    print("Ctrl+4: the focus told on the row", repr(row))
    press_key(0xFFFF)  # Delete
    dialog = wait_for("the confirmation of Delete right after Ctrl+4", lambda: find(
        app, lambda n: role(n) == "dialog" and name(n)))
    read = dialog_read(dialog)
    if not read or row not in read[0]:
        raise Failure("Delete asks %r reading %r, not about %r" % (name(dialog), read, row))
    print("Delete: the confirmation", repr(name(dialog)), "reads", read)
    press_key(0xFF1B)  # Escape
    wait_for("the confirmation closed", lambda: not find(app, lambda n: role(n) == "dialog" and name(n)))
    settled_focus(app)
    del TOLD[:]
    press_key(0xFF54)  # Down
    source, told = told_where("the focus told on the next row after Down",
                              lambda told: on_row(told) and told[0][1] != row)
    print("Down: the focus told on the row", repr(told[0][1]))
    return 0


def cleanup_undo_filtered(arguments):
    """Cleanup filtered to one suggestion (Ctrl+F, typed), ticked with Space and moved from the bar with
    Return in its confirmation: the focus lands on no text field, and Ctrl+Z there undoes the move (not the
    typing). Moved again, Ctrl+Z in Large Files' filter, which has nothing of its own to undo, undoes it too.
    arguments: what to type, then the path of the suggestion it leaves."""
    typed, path = arguments[0], arguments[1]
    app = wait_for("the application on the bus", application)
    listen()
    open_page(app, "Cleanup")

    def search():
        return find(app, lambda n: role(n) == "text" and name(n) == "Filter suggestions")

    def ticks():
        return [n for n in walk(app) if role(n) == "check box" and name(n).startswith("Select ")]

    wait_for("the search field", search)
    take_keyboard(app)
    hearing([search])
    press_key(ord("f"), control=True)
    wait_for("the search's focus after Ctrl+F", lambda: focused(search()))
    type_text(typed)
    wait_for("one suggestion left", lambda: len(ticks()) == 1 and search().queryText().getText(0, -1) == typed)
    moved = name(ticks()[0])

    def move():
        focus_on(wait_for(moved, lambda: find(app, lambda n: role(n) == "check box" and name(n) == moved)), moved)
        press_key(0x20)  # space
        wait_for(moved + " checked", lambda: states(find(app, lambda n: name(n) == moved)).contains(
            pyatspi.STATE_CHECKED))
        bar = wait_for("Move 1 to Trash", lambda: find(
            app, lambda n: role(n) == "push button" and name(n) == "Move 1 to Trash"))
        focus_on(bar, "Move 1 to Trash")
        press_key(0x20)  # space
        wait_for("the confirmation's Move to Trash, focused", lambda: find(
            app, lambda n: role(n) == "push button" and name(n) == "Move to Trash" and focused(n)))
        press_key(0xFF0D)  # Return
        wait_for(moved + " in the Trash", lambda: not os.path.exists(path))

    move()

    def landed():
        node = focused_node(app)
        return node is not None and showing(node) and role(node) != "dialog"

    wait_for("the focus back in the page", landed)
    node = settled_focus(app)
    if role(node) == "text":
        raise Failure("after the move the focus is in the text field %r" % name(node))
    print("moved %s; the focus on the %s %r" % (moved, role(node), name(node)))
    press_key(ord("z"), control=True)
    wait_for("the move undone by Ctrl+Z", lambda: os.path.exists(path))
    if search().queryText().getText(0, -1) != typed:
        raise Failure("Ctrl+Z changed the filter: %r" % search().queryText().getText(0, -1))
    print("Ctrl+Z put it back; the filter still holds", repr(typed))

    wait_for(moved + " back in the list", lambda: len(ticks()) == 1)
    move()
    open_page(app, "Large Files")
    field = wait_for("Large Files' filter", lambda: find(
        app, lambda n: role(n) == "text" and name(n) == "Filter by name or path"))
    focus_on(field, "Large Files' filter")
    press_key(ord("z"), control=True)
    wait_for("the move undone by Ctrl+Z in a filter with nothing to undo", lambda: os.path.exists(path))
    print("Ctrl+Z in an empty filter put it back")
    return 0


# Scenarios other than main's, by the first argument.
SCENARIOS = {
    "--keeper-by-keyboard": keeper_by_keyboard,
    "--remove-middle-set": remove_middle_set,
    "--names-not-utf8": names_not_utf8,
    "--cleanup-move-focus": cleanup_move_focus,
    "--cleanup-clear-focus": cleanup_clear_focus,
    "--paths-not-utf8": paths_not_utf8,
    "--duplicates-search": duplicates_search,
    "--duplicates-removal": duplicates_removal,
    "--large-files-after-shortcut": large_files_after_shortcut,
    "--cleanup-undo-filtered": cleanup_undo_filtered,
}


def told_where(what, match):
    """The first focus event told since TOLD was emptied whose lineage `match` accepts: (source, lineage)."""
    try:
        return wait_for(what, lambda: next((t for t in TOLD if match(t[1])), None))
    except Failure as failure:
        raise Failure("%s; told instead: %r" % (failure, [t[1][:2] for t in TOLD]))


class Sidebar:
    def __init__(self, app):
        self.app = app
        self.list = wait_for("the sidebar's list of pages", lambda: find(
            app, lambda n: role(n) == "list" and name(n) == "Pages"))
        self.titles = [name(row) for row in children(self.list) if role(row) == "list item"]

    def row(self, title):
        return find(self.list, lambda n: role(n) == "list item" and name(n) == title)

    def selected(self):
        row = next((r for r in children(self.list) if role(r) == "list item" and
                    states(r).contains(pyatspi.STATE_SELECTED)), None)
        return name(row) if row is not None else None


def keyboard():
    app = wait_for("the application on the bus", application)
    sidebar = Sidebar(app)
    print("pages:", ", ".join(sidebar.titles))
    take_keyboard(app)
    hearing([lambda: sidebar.row(sidebar.selected()),
             lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Scan")])

    def page_told(title):
        """A focus event onto the page `title`: its heading, or its list (or a row of it; Large Files' table
        is named "Large files")."""
        return lambda told: not in_sidebar(told) and any(
            (r == "heading" and n == title) or (r in ("list", "table") and n.lower() == title.lower())
            for r, n in told)

    def change_page(key, alt=False):
        before = sidebar.selected()
        del TOLD[:]
        press_key(ord(key), control=True, alt=alt)
        combo = ("Ctrl+Alt+" if alt else "Ctrl+") + key
        title = wait_for("the page of " + combo, lambda: sidebar.selected() != before and sidebar.selected())
        source, told = told_where("the focus told on %s after %s" % (title, combo), page_told(title))
        return combo, title, source, told

    # Every change of page is heard: each onto another object than the one before, of the new page.
    previous = None
    for key, alt in (("2", False), ("3", False), ("1", True), ("5", False), ("4", True), ("1", False)):
        combo, title, source, told = change_page(key, alt)
        if previous is not None and source == previous:
            raise Failure("%s told the focus on the same object as before: %r" % (combo, told[:2]))
        previous = source
        print("%s: the focus told on the %s %r" % (combo, told[0][0], told[0][1]))

    # In the sidebar the arrows (End, Home) choose the page and the focus stays on the list, told on the row.
    # A click on the row of the page shown puts the keyboard there.
    first = sidebar.selected()
    box = sidebar.row(first).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    wait_for("the focus on the sidebar's row after a click", lambda: focused(sidebar.row(first)))
    for keysym, key, title in ((0xFF54, "Down", sidebar.titles[1]), (0xFF57, "End", sidebar.titles[-1]),
                               (0xFF50, "Home", sidebar.titles[0])):
        del TOLD[:]
        press_key(keysym)
        told_where("the focus told on the row %s after %s" % (title, key), lambda told: told[0] == (
            "list item", title) and ("list", "Pages") in told)
        wait_for("the page " + title, lambda: sidebar.selected() == title and find(
            app, lambda n: role(n) == "heading" and name(n) == title))
        pump()
        if not focused(sidebar.row(title)) or any(not in_sidebar(t[1]) for t in TOLD):
            raise Failure("after %s the focus left the sidebar: %r" % (key, [t[1][:2] for t in TOLD]))
        print("%s: the focus told on the row %r, and stays there" % (key, title))

    # Tab from the page's heading goes on into the page (past the toolbar's Scan), Shift+Tab back to the
    # sidebar.
    combo, title, source, told = change_page("2")
    if told[0][0] != "heading":
        raise Failure("%s put the focus on %r, not on the page's heading" % (combo, told[0]))
    for step in range(2):
        del TOLD[:]
        press_key(0xFF09)  # Tab
        source, told = told_where("the focus told after Tab from the heading", lambda told: True)
        if in_sidebar(told):
            raise Failure("Tab from %s's heading went into the sidebar: %r" % (title, told[:2]))
        print("Tab: the focus told on the %s %r" % told[0])
        if told[0] != ("push button", "Scan"):
            break
    else:
        raise Failure("Tab from the heading did not reach the page")
    combo, title, source, told = change_page("3")
    del TOLD[:]
    press_key(0xFE20, shift=True)  # ISO_Left_Tab, as Shift+Tab sends it
    source, told = told_where("the focus told after Shift+Tab from the heading", lambda told: True)
    if not in_sidebar(told):
        raise Failure("Shift+Tab from %s's heading went to %r, not back to the sidebar" % (title, told[:2]))
    print("Shift+Tab: the focus told on the %s %r" % told[0])

    def confirmation(opened_by, question, back):
        """After `opened_by()` the confirmation `question` (the start of its title) takes the focus onto a
        button inside it; Tab stays inside; Escape gives the focus back where `back` accepts it."""
        del TOLD[:]
        opened_by()
        source, told = told_where("the focus told inside the confirmation %r" % question, lambda told: any(
            r == "dialog" and n.startswith(question) for r, n in told))
        dialog = next(n for r, n in told if r == "dialog")
        if told[0][0] != "push button":
            raise Failure("the confirmation %r took the focus on %r" % (dialog, told[0]))
        # A reader takes an object its parent does not list as gone, and says nothing of it.
        if source.getIndexInParent() < 0:
            raise Failure("the confirmation %r's %r is not among its parent's children" % (dialog, told[0]))
        print("confirmation %r: the focus told on the %s %r" % (dialog, told[0][0], told[0][1]))
        for step in range(3):
            del TOLD[:]
            press_key(0xFF09)  # Tab
            source, told = told_where("the focus told after Tab in the confirmation", lambda told: True)
            if ("dialog", dialog) not in told:
                raise Failure("Tab left the confirmation %r for %r" % (dialog, told[:2]))
        del TOLD[:]
        press_key(0xFF1B)  # Escape
        source, told = told_where("the focus told back after the confirmation closed", back)
        print("closed: the focus told back on the %s %r" % told[0])

    # Cleanup: a tick checked with Space, then "Move 1 to Trash" pressed with Space.
    change_page("2")

    def tick():
        return find(app, lambda n: role(n) == "check box" and name(n).startswith("Select ") and
                    not states(n).contains(pyatspi.STATE_CHECKED) and states(n).contains(pyatspi.STATE_ENABLED))

    box = wait_for("a tick on Cleanup", tick)
    ticked = name(box)
    box.queryComponent().grabFocus()
    wait_for("the tick's focus", lambda: focused(find(app, lambda n: name(n) == ticked)))
    press_key(0x20)  # space
    wait_for("the tick checked", lambda: states(find(app, lambda n: name(n) == ticked)).contains(
        pyatspi.STATE_CHECKED))

    def move():
        return find(app, lambda n: role(n) == "push button" and name(n) == "Move 1 to Trash")

    wait_for("Move 1 to Trash", move).queryComponent().grabFocus()
    wait_for("the focus on Move 1 to Trash", lambda: focused(move()))
    confirmation(lambda: press_key(0x20), "Move 1 item", lambda told: told[0] == ("push button", "Move 1 to Trash"))

    # Large Files: the first row picked with Down, then Delete.
    combo, title, source, told = change_page("4")
    press_key(0xFF54)  # Down
    confirmation(lambda: press_key(0xFFFF), "Move 1 file", lambda told: any(
        r == "list" and n.lower() == title.lower() for r, n in told))

    # Apps: Return on an app's row opens its uninstall sheet.
    change_page("4", alt=True)

    def app_row():
        return find(app, lambda n: role(n) == "push button" and name(n).startswith("Tessel"))

    wait_for("Tessel's row", app_row).queryComponent().grabFocus()
    wait_for("the focus on Tessel's row", lambda: focused(app_row()))
    confirmation(lambda: press_key(0xFF0D), "Remove Tessel", lambda told: told[0][1].startswith("Tessel"))
    return 0


def first_scan():
    app = wait_for("the application on the bus", application)
    sidebar = Sidebar(app)

    def scan_button():
        return find(app, lambda n: role(n) == "push button" and name(n).startswith("Scan my"))

    start = wait_for("the welcome's Scan button", scan_button)
    wait_for("the focus on %r as the welcome shows" % name(start), lambda: focused(scan_button()))
    print("the welcome starts with the focus on", repr(name(start)))
    take_keyboard(app)
    hearing([lambda: sidebar.row(sidebar.selected()), scan_button])
    scan_button().queryComponent().grabFocus()
    wait_for("the focus back on the Scan button", lambda: focused(scan_button()))
    del ANNOUNCED[:]
    del TOLD[:]
    press_key(0x20)  # space

    def announced(start):
        return next((a for a in ANNOUNCED if a[0].startswith(start)), None)

    print("announced", wait_for("the scan's end announced", lambda: announced("Scan complete")))
    title = sidebar.selected()
    source, told = told_where("the focus told on %s's heading after the first scan" % title,
                              lambda told: told[0] == ("heading", title))
    print("after the first scan the focus told on the heading", repr(title))
    # The start and the end each told shown once, each read with its own words even when read after the
    # scan ended (a reader reads the name when it gets to the event).
    settled_focus(app)
    heard = [a[0] for a in ANNOUNCED]
    if len(heard) != 2 or heard[0] != "Scan started." or not heard[1].startswith("Scan complete"):
        raise Failure("the scan told as %r, not its start and its end once each" % heard)
    return 0


# --- Choices, topics, menus, the toast, the Disk Map: what the keys reach is told ---------------------------

# Focus events and notifications shown, in the order told: ("focus", source, lineage) or ("shown", source).
ORDER = []


def hear_in_order(event):
    if event.detail1 != 1:
        return
    if event.type.startswith("object:state-changed:focused"):
        ORDER.append(("focus", event.source, lineage(event.source)))
    elif role(event.source) == "notification":
        ORDER.append(("shown", event.source))


def listen_in_order():
    pyatspi.Registry.registerEventListener(hear_in_order, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(hear_in_order, "object:state-changed:showing")


LISTENING = []


def keyboard_ready(app):
    """The main window has the keyboard and the application tells focus events."""
    if not LISTENING:
        listen()
        LISTENING.append(True)
    sidebar = Sidebar(app)
    take_keyboard(app)
    hearing([lambda: sidebar.row(sidebar.selected()),
             lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Scan")])
    return sidebar


def told_after(what, key, match, modifiers=None):
    """Presses `key` (a keysym, with `modifiers`) and waits for a focus event whose lineage `match` accepts:
    (source, lineage)."""
    del TOLD[:]
    press_key(key, **(modifiers or {}))
    try:
        return told_where(what, match)
    except Failure as failure:
        app = application()
        node = settled_focus(app) if app else None
        raise Failure("%s; the focus on %r" % (failure, node and lineage(node)[:3]))


def settings_choices(arguments):
    """Settings opens with the focus on its first control, the schedule's list, whose state shown beside it
    (arguments[0]) is its description; each option of its open list and of the language's is told as a
    focus as the arrows reach it, and the box again as the list closes; a stepper's value, changed with
    Space, is told as the description of the button pressed."""
    warning = arguments[0]
    app = wait_for("the application on the bus", application)
    keyboard_ready(app)

    def in_settings(told):
        return ("frame", "Settings") in told

    source, told = told_after("the focus told in Settings as it opens", ord(","), in_settings,
                              {"control": True})
    if told[0] != ("combo box", "Automatic scan"):
        raise Failure("Settings opened with the focus told on %r, not on its first control" % (told[:2],))
    if warning not in description(source):
        raise Failure("the schedule's state %r is not read with its list: %r" % (warning, description(source)))
    print("Settings opens on %r, described %r" % (told[0], description(source)))

    def options():
        return [name(n) for n in walk(app) if role(n) == "list item" and in_settings(lineage(n))]

    def walk_list(box_name, downs):
        """Space opens the box's list, told on its option chosen; each Down on the next; Escape back on the
        box."""
        box = wait_for(box_name, lambda: find(app, lambda n: role(n) == "combo box" and name(n) == box_name))
        focus_on(box, box_name)
        chosen = description(box).split(". ")[0]
        source, told = told_after("an option told as %s's list opens" % box_name, 0x20,
                                  lambda told: told[0][0] == "list item")
        shown = wait_for("the options", options)
        if told[0][1] != chosen:
            raise Failure("%s's list opened on %r, not on the choice %r" % (box_name, told[0][1], chosen))
        heard = [told[0][1]]
        for step in range(downs):
            expected = shown[shown.index(heard[-1]) + 1]
            source, told = told_after("the option after %r told" % heard[-1], 0xFF54,
                                      lambda told: told[0] == ("list item", expected))
            heard.append(told[0][1])
        told_after("%s told again as its list closes" % box_name, 0xFF1B,
                   lambda told: told[0] == ("combo box", box_name))
        print("%s: the options told %r, then the box" % (box_name, heard))

    walk_list("Automatic scan", 1)
    walk_list("Language", 2)

    # A stepper: each button reads the value, and a new value is announced as a press changes it.
    button = "Raise Safe cleanup reaches"
    # Below the window's fold until it has the focus.
    raise_ = wait_for(button, lambda: next((n for n in walk(app, hidden=True) if role(n) == "push button" and
                                            name(n) == button), None))
    focus_on(raise_, button)

    def value():
        shown = next((n for n in walk(app, hidden=True) if role(n) == "label" and
                      name(n).startswith("Safe cleanup reaches: ")), None)
        return name(shown)[len("Safe cleanup reaches: "):] if shown else None

    before = value()
    if description(raise_) != "Safe cleanup reaches: " + before:
        raise Failure("%r reads %r, not the value %r" % (button, description(raise_), before))
    del ANNOUNCED[:]
    press_key(0x20)
    wait_for("the new value shown", lambda: value() not in (None, before))
    try:
        wait_for("the new value told", lambda: ("Safe cleanup reaches: " + value(), "") in ANNOUNCED)
    except Failure as failure:
        raise Failure("%s: %r now, told %r (before %r)" % (failure, value(), ANNOUNCED, before))
    print("Space on %r: the value %r told (before %r)" % (button, value(), before))
    press_key(0xFF1B)  # Escape
    wait_for("Settings closed", lambda: not find(app, lambda n: role(n) == "frame" and name(n) == "Settings"))
    return 0


def help_topics(arguments):
    """Tab from Help's search onto its topics is told on the topic shown; Down and Up each tell the topic
    they reach, whose article then reads that title as its heading and its text."""
    app = wait_for("the application on the bus", application)
    sidebar = keyboard_ready(app)
    press_key(0xFFBE)  # F1: Help, the focus in its search
    wait_for("Help", lambda: sidebar.selected() == "Help")
    wait_for("the focus in Help's search", lambda: focused(find(
        app, lambda n: role(n) == "text" and name(n) == "Search help")))

    def topic(told):
        return told[0][0] == "list item" and ("list", "Help topics") in told

    source, told = told_after("a topic told after Tab", 0xFF09, topic)
    heard = [told[0][1]]
    for key, label in ((0xFF54, "Down"), (0xFF54, "Down"), (0xFF52, "Up")):
        source, told = told_after("the topic told after %s from %r" % (label, heard[-1]), key,
                                  lambda told: topic(told) and told[0][1] != heard[-1])
        title = told[0][1]
        heard.append(title)

        def article():
            read = texts(app)
            at = next((i for i, t in enumerate(read) if t == ("heading", title)), None)
            return at is not None and any(len(n) > 40 for r, n in read[at + 1:])

        try:
            wait_for("the article of %r read" % title, article, timeout=20.0)
        except Failure:
            raise Failure("the article of %r does not read: %r" % (title, texts(app)[:12]))
    if heard[3] != heard[1]:
        raise Failure("Up after two Downs reached %r, not %r" % (heard[3], heard[1]))
    print("Help's topics told:", heard)
    return 0


def popup_menus(arguments):
    """A menu opened from the keyboard is told with its first item: the File menu (F10) and a Large Files
    row's menu (the Menu key); Down goes on to the next item."""
    app = wait_for("the application on the bus", application)
    sidebar = keyboard_ready(app)

    def item_in(menu):
        return lambda told: told[0][0] == "menu item" and (not menu or ("popup menu", menu) in told)

    # (Alt+V is left out: the keys this client makes come with the modifiers let go of and taken again
    # around the letter, which toggles the menu bar.)
    source, told = told_after("the File menu's first item told", 0xFFC7, item_in("File"))
    first = told[0][1]
    source, told = told_after("the next item told", 0xFF54, lambda told: item_in("File")(told) and
                              told[0][1] != first)
    print("File menu: told %r, then %r" % (first, told[0][1]))
    press_key(0xFF1B)
    wait_for("the menu closed", lambda: not find(app, lambda n: role(n) == "popup menu"))
    press_key(0xFF1B)

    press_key(ord("4"), control=True)
    wait_for("Large Files", lambda: sidebar.selected() == "Large Files")
    table = wait_for("Large Files' table", lambda: find(app, lambda n: role(n) == "list" and name(n) == "Large files"))
    wait_for("the table's focus", lambda: focused(table) or any(
        focused(n) for n in children(table)))
    press_key(0xFF54)  # Down: the first row current
    source, told = told_after("the row menu's first item told", 0xFF67, item_in(None))
    print("Large Files' row menu: told %r in %r" % (told[0][1], told[1:3]))
    press_key(0xFF1B)
    return 0


def toast_keys(arguments):
    """After a move from Cleanup, F6 puts the focus on the toast's first button, Tab goes through its
    buttons, Escape gives the focus back where it was; Dismiss with Space takes the toast away and the
    focus back too."""
    npm = arguments[0]
    app = wait_for("the application on the bus", application)
    keyboard_ready(app)
    moved, before = move_npm_cache(app, npm)
    wait_for("the toast", lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Open Trash"))
    node = settled_focus(app)
    back = (role(node), name(node))

    def in_toast(label):
        return lambda told: told[0] == ("push button", label)

    told_after("the focus told on the toast's Open Trash after F6", 0xFFC3, in_toast("Open Trash"))
    for label in ("Undo", "Dismiss"):
        told_after("the focus told on the toast's %s after Tab" % label, 0xFF09, in_toast(label))
    told_after("the focus told back on %r after Escape" % (back,), 0xFF1B, lambda told: told[0] == back)
    told_after("the focus told on the toast again after F6", 0xFFC3, in_toast("Open Trash"))
    told_after("the focus on Dismiss", 0xFF09, in_toast("Undo"))
    told_after("the focus on Dismiss", 0xFF09, in_toast("Dismiss"))
    told_after("the focus told back on %r after Dismiss" % (back,), 0x20, lambda told: told[0] == back)
    wait_for("the toast gone", lambda: not find(
        app, lambda n: role(n) == "push button" and name(n) == "Open Trash"))
    print("F6, Tab, Escape and Dismiss in the toast; the focus back on", back)
    return 0


def move_npm_cache(app, npm):
    """On Cleanup, the npm cache ticked with Space and moved from the bar, confirmed: its tick's name, and
    the number of events told before the move."""
    open_page(app, "Cleanup")
    tick = wait_for("the npm cache's tick", lambda: find(app, lambda n: name(n) == "Select npm cache"))
    focus_on(tick, "the npm cache's tick")
    press_key(0x20)
    wait_for("the tick checked", lambda: states(find(app, lambda n: name(n) == "Select npm cache")).contains(
        pyatspi.STATE_CHECKED))
    move = wait_for("Move 1 to Trash", lambda: find(
        app, lambda n: role(n) == "push button" and name(n) == "Move 1 to Trash"))
    focus_on(move, "Move 1 to Trash")
    press_key(0x20)
    dialog = wait_for("the confirmation", lambda: find(app, lambda n: role(n) == "dialog" and name(n)))
    accept = wait_for("its Move to Trash", lambda: find(
        dialog, lambda n: role(n) == "push button" and name(n) == "Move to Trash"))
    before = len(ORDER)
    focus_on(accept, "Move to Trash")
    press_key(0xFF0D)  # Return
    wait_for("the npm cache in the Trash", lambda: not os.path.exists(npm))
    return "Select npm cache", before


def journal_read(app):
    """Recently moved's list shows what the journal holds after the last move or Undo (its rows' Undo)."""
    def undos():
        return len([n for n in walk(app) if role(n) == "push button" and name(n) == "Undo"])
    return undos


def heard_last(what, start, since):
    """The notification whose words start with `start`, told after every focus event told since `since`
    (in ORDER), once the application has settled: a reader that runs behind drops a notification queued
    before a change of focus in a flood of events, and speaks the focus over it."""
    shown = [i for i, e in enumerate(ORDER) if i >= since and e[0] == "shown" and name(e[1]).startswith(start)]
    focus = [i for i, e in enumerate(ORDER) if i >= since and e[0] == "focus"]
    if not shown:
        raise Failure("%s: %r never told; told %r" % (what, start, [(e[0], name(e[1])) for e in ORDER[since:]]))
    if focus and focus[-1] > shown[-1]:
        raise Failure("%s: %r told before the focus moved on: %r" % (what, start, [
            (e[0], name(e[1])) for e in ORDER[since:]]))
    return ORDER[shown[-1]][1]


def late_reader(arguments):
    """As a reader that runs behind: each result is told after the focus moves that follow it (the first
    scan's end after the Overview's heading; a move's outcome and an Undo's words after the list made anew
    has the focus back), and its words are still in its name when read later, also after a page change."""
    npm = arguments[0]
    app = wait_for("the application on the bus", application)
    sidebar = Sidebar(app)
    listen_in_order()
    keyboard_ready(app)
    moved, before = move_npm_cache(app, npm)
    undos = journal_read(app)
    wait_for("the move in Recently moved", lambda: undos() > 0)
    settled_focus(app)
    outcome = heard_last("the move", "Moved 1 item", before)
    print("the move told after the focus settled:", repr(name(outcome)))
    before = len(ORDER)
    press_key(ord("z"), control=True)
    wait_for("the npm cache back", lambda: os.path.exists(npm))
    wait_for("the Undo in Recently moved", lambda: undos() == 0)
    settled_focus(app)
    # The list is made anew once more as the journal read after the Undo shows; told after that.
    wait_for("the Undo told", lambda: any(e[0] == "shown" and name(e[1]).startswith("Put back") for e in
                                          ORDER[before:]))
    settled_focus(app)
    put_back = heard_last("the Undo", "Put back", before)
    words = name(put_back)
    press_key(ord("5"), control=True)
    wait_for("History", lambda: sidebar.selected() == "History")
    settled_focus(app)
    for source, start in ((outcome, "Moved 1 item"), (put_back, "Put back")):
        if not name(source).startswith(start):
            raise Failure("read later, %r reads %r" % (start, name(source)))
    print("the Undo told after the focus settled, and read later as", repr(words))
    return 0


def late_scan(arguments):
    """As a reader that runs behind, over a home without a report: the first scan's start and end are each
    told after the focus moves that follow them (the end after the Overview's heading), and read later, once
    the window has settled and after a change of page, they still read their words."""
    # Listening before the welcome shows: its Scan button takes the focus as it does, which tells that the
    # application tells focus events.
    listen_in_order()
    listen()
    LISTENING.append(True)
    app = wait_for("the application on the bus", application)
    sidebar = Sidebar(app)

    def scan_button():
        return find(app, lambda n: role(n) == "push button" and name(n).startswith("Scan my"))

    wait_for("the welcome's Scan button", scan_button)
    wait_for("the focus on the welcome's Scan button", lambda: focused(scan_button()))
    take_keyboard(app)
    hearing([lambda: sidebar.row(sidebar.selected()), scan_button])
    focus_on(scan_button(), "Scan my computer")
    before = len(ORDER)
    press_key(0x20)
    wait_for("the Overview's heading", lambda: any(
        e[0] == "focus" and e[2][0] == ("heading", "Overview") for e in ORDER[before:]))
    wait_for("the scan's end told", lambda: any(
        e[0] == "shown" and name(e[1]).startswith("Scan complete") for e in ORDER[before:]))
    settled_focus(app)
    end = heard_last("the first scan", "Scan complete", before)
    start = next(e[1] for e in ORDER[before:] if e[0] == "shown")
    press_key(ord("2"), control=True)
    wait_for("Cleanup", lambda: sidebar.selected() == "Cleanup")
    settled_focus(app)
    read = [name(start), name(end)]
    if read[0] != "Scan started." or not read[1].startswith("Scan complete"):
        raise Failure("read later, the scan's start and end read %r" % read)
    print("the scan told after the heading, and read later as", read)
    return 0


def disk_map_keys(arguments):
    """On the Disk Map the list of the folder's contents tells its current row as the focus, also in the
    folder opened with Return and as Down moves on; Tab goes along the path's chips in the path's order."""
    app = wait_for("the application on the bus", application)
    sidebar = keyboard_ready(app)
    press_key(ord("3"), control=True)
    wait_for("the Disk Map", lambda: sidebar.selected() == "Disk Map")

    def row(told):
        return told[0][0] == "list item" and ("list", "Contents") in told

    contents = wait_for("the Contents list", lambda: find(app, lambda n: role(n) == "list" and name(n) == "Contents"))
    del TOLD[:]
    contents.queryComponent().grabFocus()
    source, told = told_where("a row of Contents told", row)
    path = []

    def rows():
        return [name(n) for n in children(contents) if role(n) == "list item"]

    # Return into the folder on the current row until one holds a few rows: each folder entered tells the
    # row the keyboard is on.
    while len([r for r in rows() if r]) < 4:
        current = told[0][1]
        if len(path) > 12:
            raise Failure("no folder of a few rows on the Disk Map: %r" % path)
        source, told = told_after("a row of the folder opened from %r" % current, 0xFF0D,
                                  lambda told: row(told) and told[0][1] != current)
        path.append(current.split(",")[0])
    heard = [told[0][1]]
    for step in range(3):
        source, told = told_after("the row after %r told" % heard[-1], 0xFF54,
                                  lambda told: row(told) and told[0][1] not in heard)
        heard.append(told[0][1])
    print("into %r: the rows told %r" % (path, heard))

    # Tab from Up along the chips: the path in order.
    up = wait_for("Up one level", lambda: find(app, lambda n: role(n) == "push button" and name(n) == "Up one level"))
    focus_on(up, "Up one level")
    chips = []
    for step in range(len(path) + 1):
        source, told = told_after("the next chip", 0xFF09, lambda told: told[0][0] == "push button")
        chips.append(told[0][1])
    if chips[1:] != path:
        raise Failure("Tab along the path told %r, the path is %r" % (chips, path))
    print("Tab along the path:", chips)
    return 0


def sheet_twice(arguments):
    """The uninstall sheet opened twice from the keyboard takes the focus onto the same button each time."""
    app = wait_for("the application on the bus", application)
    keyboard_ready(app)
    open_page(app, "Apps")

    def app_row():
        return find(app, lambda n: role(n) == "push button" and name(n).startswith("Tessel"))

    first = []
    for turn in range(2):
        focus_on(wait_for("Tessel's row", app_row), "Tessel's row")
        source, told = told_after("the focus told inside the sheet", 0xFF0D,
                                  lambda told: any(r == "dialog" and n.startswith("Remove Tessel") for r, n in told))
        first.append(told[0])
        told_after("the focus told back on the row", 0xFF1B, lambda told: told[0][1].startswith("Tessel"))
    if first[0] != first[1] or first[0] != ("push button", "Move to Trash"):
        raise Failure("the sheet took the focus onto %r, then %r" % (first[0], first[1]))
    print("the sheet opened twice on", first[0])
    return 0


SCENARIOS.update({
    "--settings": settings_choices,
    "--help-topics": help_topics,
    "--menus": popup_menus,
    "--toast": toast_keys,
    "--late-reader": late_reader,
    "--late-scan": late_scan,
    "--disk-map": disk_map_keys,
    "--sheet-twice": sheet_twice,
})


if __name__ == "__main__":
    try:
        pyatspi.setTimeout(int(TIMEOUT * 1000), int(TIMEOUT * 1000))
        if sys.argv[1] in SCENARIOS:
            sys.exit(SCENARIOS[sys.argv[1]](sys.argv[2:]))
        if sys.argv[1] in ("--keyboard", "--first-scan"):
            listen()
            sys.exit(keyboard() if sys.argv[1] == "--keyboard" else first_scan())
        sys.exit(main())
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
