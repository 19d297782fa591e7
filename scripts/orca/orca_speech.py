#!/usr/bin/python3
"""What Orca speaks while Corvalen's window is driven from the keyboard. Started by scripts/orca-speech.sh
(inside an X server and a D-Bus session of their own); see there for its use.

orca_speech.py APP OUTPUT: lays out a fixture home in a temporary folder, starts the accessibility bus,
Orca (with its speech going nowhere, see nullspeech.py, and its debug log on) and the app over that home,
and presses the keys of each step with xdotool. Each step waits for what it means (the page's sidebar row
selected, a dialog shown, a tick checked: read over the accessibility bus), then for Orca's log to fall
quiet, and prints the lines Orca spoke since its key. OUTPUT gets the same, and Orca's whole debug log lies
beside it (OUTPUT.debug).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 120.0
MB = 1024 * 1024


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT, interval=0.2):
    end = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


# --- The fixture home ------------------------------------------------------------------------------------


def write(path, size=None, text=None, seed=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        if text is not None:
            out.write(text.encode())
            return
        # Real bytes (the scan counts what is allocated), different per seed so that only copies match.
        block = (seed or os.path.basename(path)).encode() * 4096
        block = (block + os.urandom(MB))[:MB]
        for _ in range(size // MB):
            out.write(block)


def age(path, days):
    stamp = time.time() - days * 86400
    os.utime(path, (stamp, stamp))


def lay_out(home):
    """A home with something for each step: the npm cache for Cleanup, large files for Large Files (two of
    them with a copy each, for Duplicates), and an AppImage with its desktop entry for Apps."""
    write(home + "/.npm/_cacache/content-v2/sha512/3f/a1/blob", 80 * MB)
    write(home + "/.cache/pip/http-v2/a/wheel-body", 30 * MB)
    write(home + "/code/site/package.json", text='{"name": "site"}\n')
    write(home + "/code/site/node_modules/lib/big.js", 20 * MB)
    write(home + "/Documents/notes.txt", text="notes\n")
    for name, size in (("holiday.mp4", 150), ("album.flac", 120)):
        original = home + "/Downloads/" + name
        write(original, size * MB)
        stem, dot, extension = name.rpartition(".")
        shutil.copyfile(original, home + "/Downloads/" + stem + " copy." + extension)
    write(home + "/Movies/screen-recording.mov", 110 * MB)
    app = home + "/Applications/Inkwell-1.0-x86_64.AppImage"
    write(app, 12 * MB)
    os.chmod(app, 0o755)
    write(home + "/.local/share/applications/org.example.inkwell.desktop",
          text="[Desktop Entry]\nType=Application\nName=Inkwell\nExec=\"%s\" %%U\n"
               "Icon=org.example.inkwell\nX-AppImage-Version=1.0\n" % app)
    write(home + "/.config/org.example.inkwell/settings.json", text="{}\n")
    write(home + "/.cache/org.example.inkwell/blob", 2 * MB)
    for path in ("/Downloads/holiday.mp4", "/Downloads/album.flac"):
        age(home + path, 40)


# --- Orca's log ----------------------------------------------------------------------------------------


class SpeechLog:
    """Orca's debug log as it grows: the lines it spoke ("SPEECH OUTPUT: '…'")."""

    def __init__(self, path):
        self.path = path

    def size(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def spoken(self, start=0):
        try:
            with open(self.path, "rb") as log:
                log.seek(start)
                text = log.read().decode("utf-8", "replace")
        except OSError:
            return []
        lines = []
        for line in text.replace("\r", "").split("\n"):
            at = line.find("SPEECH OUTPUT: ")
            if at >= 0:
                # 'Cleanup heading.'{'established': False}: the words, without the voice's settings.
                said = line[at + len("SPEECH OUTPUT: "):].strip()
                words = re.match(r"^'(.*)'\s*(\{[^{}]*\})?$", said)
                lines.append(words.group(1).strip() if words else said)
        return lines

    def quiet(self, start=None, settle=1.5, timeout=20.0):
        """Waits until Orca has said something since `start` (with none: at once) and then nothing new for
        `settle` seconds (its answer to a key comes in bursts), at most `timeout`."""
        end = time.monotonic() + timeout
        size, since = self.size(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = self.size()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= settle and (start is None or self.spoken(start)):
                return


# --- The window over the accessibility bus ------------------------------------------------------------------


class Window:
    def __init__(self):
        import pyatspi
        self.at = pyatspi
        pyatspi.setTimeout(int(TIMEOUT * 1000), int(TIMEOUT * 1000))

    def app(self):
        desktop = self.at.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == "Corvalen":
                    return app
            except Exception:
                continue
        return None

    def walk(self, node, depth=0):
        if node is None or depth > 100:
            return
        if depth > 0 and not self.has(node, self.at.STATE_SHOWING):
            return
        yield node
        try:
            kids = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            kids = []
        for kid in kids:
            yield from self.walk(kid, depth + 1)

    def has(self, node, state):
        try:
            return node.getState().contains(state)
        except Exception:
            return False

    @staticmethod
    def role(node):
        try:
            return node.getRoleName()
        except Exception:
            return ""

    @staticmethod
    def name(node):
        try:
            return node.name or ""
        except Exception:
            return ""

    def find(self, match):
        for node in self.walk(self.app()):
            if match(node):
                return node
        return None

    def focused(self):
        """The innermost object with the focus (a list holding its focused row reads focused too)."""
        found = None
        for node in self.walk(self.app()):
            if self.has(node, self.at.STATE_FOCUSED) and self.role(node) != "frame":
                found = node
        return found

    def frame(self):
        """The main window (Settings is a window of its own)."""
        return self.find(lambda n: self.role(n) == "frame" and self.name(n) == "Corvalen")

    def pages(self):
        """The sidebar's rows: (name, selected)."""
        pages = self.find(lambda n: self.role(n) == "list" and self.name(n) == "Pages")
        if pages is None:
            return []
        rows = []
        for index in range(pages.childCount):
            row = pages.getChildAtIndex(index)
            if self.role(row) == "list item":
                rows.append((self.name(row), self.has(row, self.at.STATE_SELECTED)))
        return rows

    def page(self):
        return next((title for title, selected in self.pages() if selected), None)

    def dialog(self):
        return self.find(lambda n: self.role(n) in ("dialog", "alert") and self.name(n))


# --- Driving -------------------------------------------------------------------------------------------


class Driver:
    def __init__(self, window, log, output):
        self.window = window
        self.log = log
        self.output = output
        self.failures = []

    def say(self, text):
        print(text, flush=True)
        self.output.write(text + "\n")
        self.output.flush()

    def key(self, keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)

    def step(self, title, keys, until=None, what=""):
        """Presses `keys`, waits for `until` (what the key should bring), then for Orca to be done, and
        reports what Orca spoke meanwhile."""
        # What Orca says of the way here is over first.
        self.log.quiet(settle=1.0, timeout=10.0)
        start = self.log.size()
        self.key(keys)
        note = ""
        if until is not None:
            try:
                wait_for(what or title, until, timeout=60.0)
            except Failure as failure:
                note = " (%s)" % failure
                self.failures.append(title + note)
        self.log.quiet(start)
        self.say("== %s: %s%s" % (title() if callable(title) else title, keys, note))
        for line in self.log.spoken(start):
            self.say("   " + line)
        return not note

    def tab_to(self, match, what, limit=60):
        """Tab until the focus is on what `match` takes, without reporting the way there."""
        for _ in range(limit):
            node = self.window.focused()
            if node is not None and match(node):
                return node
            before = node
            self.key("Tab")
            try:
                wait_for("the focus to move", lambda: self.window.focused() not in (None, before), timeout=5.0)
            except Failure:
                pass
        raise Failure("Tab never reached " + what)

    def named(self, text, role=None):
        return lambda n: self.window.name(n) == text and (role is None or self.window.role(n) == role)

    def shortcut(self, title):
        """The keys of the sidebar row `title`: Ctrl+1 … 5 for the first section, Ctrl+Alt+1 … 7 for the
        tools."""
        titles = [t for t, _ in self.window.pages()]
        at = titles.index(title)
        return "ctrl+%d" % (at + 1) if at < 5 else "ctrl+alt+%d" % (at - 4)

    def open(self, title):
        self.step("open " + title, self.shortcut(title), lambda: self.window.page() == title)


def start_session(work, app_path, log_path):
    """The accessibility bus, Orca and the app: their processes."""
    processes = []
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(bus)
    subprocess.run(["gdbus", "wait", "--session", "--timeout", "60", "org.a11y.Bus"], check=True)

    orca_home = work + "/orca"
    os.makedirs(orca_home + "/data/orca", exist_ok=True)
    os.makedirs(orca_home + "/run", mode=0o700, exist_ok=True)
    with open(orca_home + "/data/orca/user-settings.conf", "w") as settings:
        settings.write('{"general": {"speechServerFactory": "nullspeech", "speechServerInfo": null}, '
                       '"pronunciations": {}, "keybindings": {}, "profiles": {"default": {"profile": '
                       '["Default", "default"], "speechServerFactory": "nullspeech", '
                       '"speechServerInfo": null}}}\n')
    orca_env = dict(os.environ, HOME=orca_home, XDG_DATA_HOME=orca_home + "/data",
                    XDG_CONFIG_HOME=orca_home + "/config", XDG_CACHE_HOME=orca_home + "/cache",
                    XDG_RUNTIME_DIR=orca_home + "/run", PYTHONPATH=HERE, LANG="C.UTF-8")
    # Orca's launcher refuses to start beside another Orca of the same user, and with --replace kills it:
    # a run beside another (on a shared machine, on another display) would end both. This one starts from a
    # copy of the launcher that neither looks for another Orca nor is found by one.
    with open(shutil.which("orca")) as launcher:
        text = launcher.read()
    for old, new in (("setProcessName('orca')", "setProcessName('orca-harness')"),
                     ("if otherOrcas():", "if False:")):
        if old not in text:
            raise Failure("Orca's launcher has no %r" % old)
        text = text.replace(old, new)
    with open(orca_home + "/orca-launcher", "w") as launcher:
        launcher.write(text)
    # Orca writes its debug log in blocks to a file but line by line to a terminal: `script` gives it one
    # and copies what it writes to the log as it comes.
    command = "/usr/bin/python3 %s/orca-launcher --debug-file=/dev/tty" % orca_home
    orca = subprocess.Popen(["script", "-q", "-f", "-e", "-c", command, log_path],
                            env=orca_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    processes.append(orca)
    log = SpeechLog(log_path)
    wait_for("Orca to start", lambda: "Screen reader on." in " ".join(log.spoken()))

    home = work + "/home"
    app_env = dict(os.environ, HOME=home, XDG_DATA_HOME=work + "/data", XDG_CONFIG_HOME=work + "/config",
                   XDG_CACHE_HOME=work + "/cache", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb", CORVALEN_TEST_SCAN_ROOT=home, LANG="C.UTF-8", LANGUAGE="en")
    app_log = open(work + "/app.log", "wb")
    app = subprocess.Popen([app_path, "--route"], env=app_env, stdin=subprocess.DEVNULL, stdout=app_log,
                           stderr=subprocess.STDOUT)
    processes.append(app)
    return processes, log


def stop(processes):
    for process in reversed(processes):
        if process.poll() is not None:
            continue
        try:
            if process.args[0] == "script":
                os.killpg(process.pid, signal.SIGTERM)
            else:
                process.terminate()
            process.wait(timeout=20)
        except Exception:
            process.kill()


def take_keyboard(window):
    """Without a window manager nothing gives the window the keyboard: a click on the detail area's title
    bar (where nothing is to press) does."""
    frame = wait_for("its window", window.frame)
    box = frame.queryComponent().getExtents(window.at.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + 272 + 300), str(box.y + 44), "click", "1"], check=True)
    wait_for("the window's keyboard focus", lambda: window.has(window.frame(), window.at.STATE_ACTIVE))


def run(driver, window):
    say = driver.say
    app = wait_for("the app on the accessibility bus", window.app)
    take_keyboard(window)
    say("app: %s" % window.name(app))

    # The welcome: its "Scan my computer", then the scan's end (the Overview's headline).
    def headline():
        return window.find(lambda n: window.role(n) == "heading" and window.name(n).startswith("Your computer"))

    welcome = driver.named("Scan my computer", "push button")
    if wait_for("the welcome or the Overview", lambda: window.find(welcome) or headline()) and not headline():
        driver.tab_to(welcome, "Scan my computer")
        driver.step("Scan my computer", "space", headline, "the Overview after the first scan")

    # CORVALEN_ORCA_ONLY=keys or =focus: only the keyboard's ways, or only the focus's steps, after the first scan.
    only = os.environ.get("CORVALEN_ORCA_ONLY")
    if only == "keys":
        keyboard_ways(driver, window)
        return
    focus_never_nowhere(driver, window)
    if only == "focus":
        return

    # Six page changes in a row.
    for keys in ("ctrl+2", "ctrl+3", "ctrl+alt+1", "ctrl+5", "ctrl+alt+4", "ctrl+1"):
        before = window.page()
        driver.step(lambda: "page change to %s" % window.page(), keys,
                    lambda: window.page() not in (None, before), "a page change")

    # Cleanup: the npm cache ticked, then "Move 1 to Trash" with Space: its confirmation.
    driver.open("Cleanup")
    driver.step("Ctrl+F on Cleanup", "ctrl+f", lambda: window.role(window.focused()) == "text")
    subprocess.run(["xdotool", "type", "npm"], check=True)
    tick = driver.tab_to(driver.named("Select npm cache", "check box"), "the npm cache's tick")
    driver.step("tick the npm cache", "space", lambda: window.has(tick, window.at.STATE_CHECKED))
    driver.tab_to(driver.named("Move 1 to Trash", "push button"), "Move 1 to Trash")
    driver.step("Move 1 to Trash with Space", "space", window.dialog, "the confirmation")
    driver.step("Escape", "Escape", lambda: not window.dialog(), "the confirmation closed")

    # Large Files: the first row, Delete: its confirmation.
    driver.open("Large Files")
    driver.step("Down in the files", "Down")
    driver.step("Delete", "Delete", window.dialog, "the confirmation")
    driver.step("Escape", "Escape", lambda: not window.dialog(), "the confirmation closed")

    # Apps: Inkwell's row with Return opens its uninstall sheet.
    driver.open("Apps")
    driver.tab_to(lambda n: window.role(n) == "push button" and window.name(n).startswith("Inkwell"), "Inkwell")
    driver.step("Return on Inkwell", "Return", window.dialog, "the uninstall sheet")
    driver.step("Escape", "Escape", lambda: not window.dialog(), "the sheet closed")

    large_files_right_after_shortcut(driver, window)
    cleanup_undo_when_filtered(driver, window)

    # Duplicates: searched, then Space on a copy's "Keep this copy" that is not the keeper.
    driver.open("Duplicates")
    driver.tab_to(driver.named("Find Duplicates", "push button"), "Find Duplicates")

    def keeps():
        return [n for n in window.walk(window.app()) if window.name(n) == "Keep this copy"]

    driver.step("Find Duplicates", "space", lambda: len(keeps()) >= 2, "the sets found")
    copy = driver.tab_to(lambda n: window.name(n) == "Keep this copy" and not window.has(
        n, window.at.STATE_CHECKED), "a copy that is not the keeper")
    path = copy.description
    # The set's rows are made anew with the keeper changed: the copy is known by its path.
    driver.step("Space on Keep this copy (%s)" % path, "space", lambda: window.find(
        lambda n: window.name(n) == "Keep this copy" and n.description == path and window.has(
            n, window.at.STATE_CHECKED)), "the copy kept")
    node = window.focused()
    say("   (the focus now on: %s %r %r)" % (window.role(node), window.name(node), node.description if node else ""))

    duplicates_search_and_removal(driver, window)
    choices_and_ways(driver, window)
    keyboard_ways(driver, window)


def keyboard_ways(driver, window):
    """Large Files: a move from the third row and where the focus is then, the sorted column's header, the
    age choices (one Tab stop, Right chooses the next); History's ranges; Settings' Delete Scan Data
    question and where it opens."""
    driver.open("Large Files")
    for _ in range(3):
        driver.step("Down in the files", "Down")
    driver.step("Delete on the third file", "Delete", window.dialog, "the confirmation")
    driver.step("Return moves it", "Return", lambda: not window.dialog(), "the confirmation closed")
    driver.log.quiet(settle=2.0, timeout=10.0)
    driver.say(focus_line(window))
    driver.step("Shift+Tab to the Size header", "shift+Tab")
    for _ in range(4):
        driver.step("Shift+Tab", "shift+Tab")
    driver.say(focus_line(window))
    driver.step("Right in the age choices", "Right")
    driver.step("Tab from the age choices", "Tab")

    driver.open("History")
    driver.tab_to(lambda n: window.role(n) == "radio button", "a range")
    driver.say(focus_line(window))
    driver.step("Right in the ranges", "Right")
    driver.step("Tab from the ranges", "Tab")

    def settings():
        return window.find(lambda n: window.role(n) == "frame" and window.name(n) == "Settings")

    driver.step("Ctrl+, opens Settings", "ctrl+comma", lambda: settings() is not None and window.has(
        settings(), window.at.STATE_ACTIVE), "the Settings window, active")
    driver.tab_to(driver.named("Delete Scan Data…", "push button"), "Delete Scan Data…")
    driver.step("Space on Delete Scan Data…", "space", window.dialog, "the question")
    driver.say(focus_line(window))
    driver.step("Escape", "Escape", lambda: not window.dialog(), "the question closed")
    driver.step("Escape closes Settings", "Escape", lambda: settings() is None, "Settings closed")
    take_keyboard(window)


def focus_never_nowhere(driver, window):
    """Right after the first scan (nothing moved yet): the Edit menu with nothing to choose; Projects'
    "Stale after" changed with Down and Up on the closed box; the Profile's language from the keyboard and
    its question; Cleanup's Clear pressed with Space; an assistant connected and disconnected with Space."""
    say = driver.say
    at = window.at

    def menu_named(title):
        return lambda: window.find(lambda n: window.role(n) == "popup menu" and window.name(n) == title and
                                   window.has(n, at.STATE_SHOWING))

    driver.step("F10 opens the File menu", "F10", menu_named("File"), "the File menu open")
    driver.step("Right to the Edit menu", "Right", menu_named("Edit"), "the Edit menu open")
    say(focus_line(window))
    driver.step("Escape closes the menu", "Escape", lambda: not menu_named("Edit")(), "the menu closed")

    driver.open("Projects")
    stale = driver.tab_to(driver.named("Stale after", "combo box"), "Stale after")
    for key in ("Down", "Up"):
        driver.step("%s on the closed Stale after" % key, key)

    driver.step("Ctrl+Shift+P opens Your Profile", "ctrl+shift+p", lambda: window.page() is None or
                window.find(driver.named("Language", "combo box")) is not None, "the Profile page")
    driver.tab_to(driver.named("Language", "combo box"), "Language")

    def options():
        return window.find(lambda n: window.role(n) == "list item" and window.name(n) == "Deutsch")

    driver.step("Down on the closed Language", "Down")
    say(focus_line(window))
    # (A Down that stored the language at once has opened the question already.)
    if options() and not window.dialog():
        driver.step("Down in the list", "Down")
        driver.step("Return takes it", "Return", window.dialog, "the question to reopen")
    focus_dialog = window.dialog()
    if focus_dialog is not None:
        say("   (the question reads: %r)" % " / ".join(
            window.name(n) for n in window.walk(focus_dialog) if window.role(n) in ("label", "static", "heading")))
    driver.step("Escape (Later)", "Escape", lambda: not window.dialog(), "the question closed")
    say(focus_line(window))

    driver.open("Cleanup")
    tick = driver.tab_to(lambda n: window.role(n) == "check box" and window.name(n).startswith("Select "),
                         "a suggestion's tick")
    driver.step("tick %s" % window.name(tick), "space", lambda: window.has(tick, at.STATE_CHECKED))
    driver.tab_to(driver.named("Clear", "push button"), "the bar's Clear")
    driver.step("Clear with Space", "space", lambda: window.find(driver.named("Clear", "push button")) is None,
                "the bar gone")
    say(focus_line(window))
    driver.step("Tab after Clear", "Tab")

    driver.open("AI Agents")
    # (Claude Code's needs its own command, which this machine lacks.)
    title = "Claude Desktop"
    driver.tab_to(driver.named("Connect " + title, "push button"), "Connect " + title)
    driver.step("Connect %s with Space" % title, "space", lambda: window.find(
        driver.named("Disconnect " + title, "push button")) is not None, "connected")
    say(focus_line(window))
    driver.step("Space again", "space")
    say(focus_line(window))


def focus_line(window):
    node = window.focused()
    if node is None:
        return "   (the focus now on: nothing)"
    return "   (the focus now on: %s %r %r)" % (window.role(node), window.name(node), node.description)


def large_files_right_after_shortcut(driver, window):
    """Large Files from its shortcut, then Delete at once: the row read as Ctrl+4 lands is the one Delete
    asks about."""
    driver.open("Overview")
    driver.step("Ctrl+4 to Large Files", "ctrl+4", lambda: window.page() == "Large Files")
    driver.say(focus_line(window))
    if driver.step("Delete right after Ctrl+4", "Delete", window.dialog, "the confirmation"):
        driver.step("Escape", "Escape", lambda: not window.dialog(), "the confirmation closed")


def cleanup_undo_when_filtered(driver, window):
    """Cleanup filtered to one suggestion (the npm cache, ticked before), moved, then Ctrl+Z wherever the
    focus landed: the move is undone (the suggestion back), not the filter's typing."""
    driver.open("Cleanup")
    driver.step("Ctrl+F on Cleanup", "ctrl+f", lambda: window.role(window.focused()) == "text")
    field = window.focused()
    driver.key("ctrl+a")
    subprocess.run(["xdotool", "type", "npm"], check=True)

    def ticks():
        return [n for n in window.walk(window.app()) if window.role(n) == "check box" and
                window.name(n).startswith("Select ")]

    wait_for("one suggestion left", lambda: len(ticks()) == 1 and field.queryText().getText(0, -1) == "npm")
    moved = window.name(ticks()[0])
    if not window.has(ticks()[0], window.at.STATE_CHECKED):
        tick = driver.tab_to(driver.named(moved, "check box"), moved)
        driver.step("tick " + moved, "space", lambda: window.has(tick, window.at.STATE_CHECKED))
    driver.tab_to(driver.named("Move 1 to Trash", "push button"), "Move 1 to Trash")
    driver.step("Move 1 to Trash with Space", "space", window.dialog, "the confirmation")
    driver.step("Return: Move to Trash", "Return", lambda: not window.dialog() and not ticks(), "the move")
    driver.say(focus_line(window))
    typed = field.queryText().getText(0, -1)
    driver.step("Ctrl+Z after the move", "ctrl+z", lambda: len(ticks()) == 1, "the suggestion back")
    driver.say(focus_line(window))
    driver.say("   (the filter holds %r, before %r)" % (field.queryText().getText(0, -1), typed))


def duplicates_search_and_removal(driver, window):
    """Duplicates: "Look again" searched again from the keyboard, what the search found told and the focus
    kept; then a set's "Remove extras", its confirmation and the move."""
    driver.open("Duplicates")

    def look_again():
        return window.find(driver.named("Look again", "push button"))

    if not look_again():
        driver.say("   (no Look again on Duplicates)")
        return
    driver.tab_to(driver.named("Look again", "push button"), "Look again")
    driver.step("Look again", "space", lambda: window.find(
        lambda n: window.name(n) == "Remove extras"), "the sets found again")
    driver.say(focus_line(window))
    driver.tab_to(driver.named("Remove extras", "push button"), "Remove extras")
    driver.say(focus_line(window))
    driver.step("Space on Remove extras", "space", window.dialog, "the confirmation")
    driver.step("Return: Move to Trash", "Return", lambda: not window.dialog(), "the move")
    driver.log.quiet(settle=2.0, timeout=20.0)
    driver.say(focus_line(window))


# --- Choices, topics, menus, the toast, the Disk Map ----------------------------------------------------


def choices_and_ways(driver, window):
    """Settings' language list, its schedule and a stepper's value; Help's topics; popup menus; the toast
    after a move and an Undo; the Disk Map's path and its list after Return; the uninstall sheet twice."""
    say = driver.say
    at = window.at

    def focus_note():
        node = window.focused()
        if node is not None:
            say("   (the focus now on: %s %r %r)" % (window.role(node), window.name(node), node.description))

    # Settings: what the window says as it opens, then its lists and a stepper.
    def settings():
        return window.find(lambda n: window.role(n) == "frame" and window.name(n) == "Settings")

    def popup_list():
        return window.find(lambda n: window.role(n) == "list item" and window.name(n) in (
            "Deutsch", "Every day at 10:00", "Off"))

    driver.step("Ctrl+, opens Settings", "ctrl+comma", lambda: settings() is not None and window.has(
        settings(), at.STATE_ACTIVE), "the Settings window, active")
    focus_note()
    driver.tab_to(driver.named("Automatic scan", "combo box"), "Automatic scan")
    driver.step("Space opens Automatic scan", "space", popup_list, "the list open")
    driver.step("Down in the list", "Down")
    driver.step("Escape closes the list", "Escape", lambda: not popup_list(), "the list closed")
    driver.tab_to(driver.named("Language", "combo box"), "Language")
    driver.step("Space opens Language", "space", popup_list, "the list open")
    driver.step("Down in the list", "Down")
    driver.step("Down in the list", "Down")
    driver.step("Escape closes the list", "Escape", lambda: not popup_list(), "the list closed")
    for button in ("Raise Safe cleanup reaches", "Lower Safe cleanup reaches"):
        driver.tab_to(driver.named(button, "push button"), button)
        driver.step("Space on " + button, "space")
    driver.step("Escape closes Settings", "Escape", lambda: settings() is None, "Settings closed")
    # Nothing gives the main window the keyboard back but a click.
    take_keyboard(window)

    # Help: Tab onto its topics, then Down and Up.
    driver.step("F1 opens Help", "F1", lambda: window.page() == "Help")
    driver.tab_to(driver.named("Search help", "text"), "Help's search")
    driver.step("Tab onto Help topics", "Tab", lambda: window.role(window.focused()) == "list item")
    for key in ("Down", "Down", "Down", "Up"):
        driver.step(key + " in Help topics", key)
    driver.step("Tab into the article", "Tab")
    focus_note()

    # Popup menus: the View menu from the keyboard, a Large Files row's menu with the Menu key.
    def menu():
        return window.find(lambda n: window.role(n) == "popup menu" and window.has(n, at.STATE_SHOWING))

    def menu_named(title):
        return lambda: window.find(lambda n: window.role(n) == "popup menu" and window.name(n) == title and
                                   window.has(n, at.STATE_SHOWING))

    driver.step("F10 opens the File menu", "F10", menu, "the menu open")
    driver.step("Down in the menu", "Down")
    # (Not Alt+V: xdotool lets go of Alt and takes it again around the letter, which toggles the menu bar.)
    driver.step("Right to the Edit menu", "Right", menu_named("Edit"), "the Edit menu open")
    driver.step("Right to the View menu", "Right", menu_named("View"), "the View menu open")
    driver.step("Down in the menu", "Down")
    driver.step("Escape closes the menu", "Escape", lambda: not menu(), "the menu closed")
    driver.open("Large Files")
    driver.step("Down to the first file", "Down")
    driver.step("Menu opens the row's menu", "Menu", menu, "the menu open")
    driver.step("Down in the menu", "Down")
    driver.step("Escape closes the menu", "Escape", lambda: not menu(), "the menu closed")

    # The toast: a move confirmed, its way from the keyboard, then Ctrl+Z.
    driver.open("Cleanup")
    driver.step("Ctrl+F on Cleanup", "ctrl+f", lambda: window.role(window.focused()) == "text")
    subprocess.run(["xdotool", "type", "pip"], check=True)
    tick = driver.tab_to(lambda n: window.role(n) == "check box" and window.name(n).startswith("Select "),
                         "a suggestion's tick")
    driver.step("tick %s" % window.name(tick), "space", lambda: window.has(tick, at.STATE_CHECKED))
    driver.tab_to(lambda n: window.role(n) == "push button" and re.match(r"^Move \d+ to Trash$", window.name(n)),
                  "the bar's Move to Trash")
    driver.step("the bar's Move to Trash with Space", "space", window.dialog, "the confirmation")

    def toast():
        return window.find(lambda n: window.role(n) == "push button" and window.name(n) == "Open Trash")

    driver.step("Return moves it", "Return", toast, "the toast")
    driver.step("F6 goes to the toast", "F6", lambda: window.name(window.focused()) in (
        "Undo", "Open Trash", "Dismiss"), "the focus in the toast")
    driver.step("Tab in the toast", "Tab")
    driver.step("Tab in the toast", "Tab")
    driver.step("Escape leaves the toast", "Escape")
    focus_note()
    driver.step("F6 goes to the toast", "F6", lambda: window.name(window.focused()) == "Open Trash")
    driver.step("Tab in the toast", "Tab", lambda: window.name(window.focused()) == "Undo")
    driver.step("Space on the toast's Undo", "space", lambda: not toast(), "the toast gone")
    focus_note()

    # The Disk Map: Return into the folder on the list's current row until one holds a few rows, three Downs
    # there, then Tab along the path from Up.
    driver.open("Disk Map")

    def contents():
        return window.find(lambda n: window.role(n) == "list" and window.name(n) == "Contents")

    def current():
        node = window.focused()
        return window.name(node) if node is not None and window.role(node) == "list item" else ""

    driver.tab_to(lambda n: window.role(n) == "list item", "a row of Contents")
    for _ in range(8):
        if (contents().childCount if contents() else 0) >= 4:
            break
        before = current()
        driver.step("Return into %s" % before.split(",")[0], "Return",
                    lambda: current() not in ("", before), "a row of the folder opened")
    for _ in range(3):
        before = current()
        driver.step("Down after Return", "Down", lambda: current() not in ("", before), "the next row")
    driver.tab_to(driver.named("Up one level", "push button"), "Up one level")
    for _ in range(4):
        driver.step("Tab along the path", "Tab")

    # Apps: the uninstall sheet opened twice.
    driver.open("Apps")
    for turn in ("first", "second"):
        driver.tab_to(lambda n: window.role(n) == "push button" and window.name(n).startswith("Inkwell"),
                      "Inkwell")
        driver.step("Return on Inkwell, %s time" % turn, "Return", window.dialog, "the uninstall sheet")
        driver.step("Escape", "Escape", lambda: not window.dialog(), "the sheet closed")


def main():
    # Stopped from outside, it still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    app_path, output_path = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="corvalen-orca.")
    processes = []
    try:
        lay_out(work + "/home")
        # A daily scan chosen: Settings then says beside its list whether it can run here.
        write(work + "/config/morvex/Corvalen.conf", text="[General]\nschedule=daily\n")
        processes, log = start_session(work, app_path, output_path + ".debug")
        window = Window()
        with open(output_path, "w") as output:
            driver = Driver(window, log, output)
            try:
                run(driver, window)
            except Failure as failure:
                driver.say("STOPPED: %s" % failure)
                driver.failures.append(str(failure))
            for failure in driver.failures:
                driver.say("NOT REACHED: " + failure)
        return 1 if driver.failures else 0
    finally:
        stop(processes)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
