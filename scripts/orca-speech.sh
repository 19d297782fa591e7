#!/usr/bin/env bash
# orca-speech.sh [APP [OUTPUT]]: what the screen reader Orca speaks while Corvalen's window is driven from
# the keyboard, step by step. Not part of `make test`: a check by hand of what a person using Orca hears.
#
#   scripts/orca-speech.sh                                   # ./build/bin/corvalen-app, orca-speech.log
#   scripts/orca-speech.sh /path/to/corvalen-app /tmp/before.log
#
# It installs what it needs first (scripts/packages-orca.txt: Orca 43, xdotool, Xvfb, ...), then runs
# scripts/orca/orca_speech.py in an X server (with-display.sh) and a D-Bus session of their own: the
# accessibility bus, Orca with its debug log on and a speech server that says nothing (nullspeech.py:
# speech-dispatcher hangs without a sound device), and the app over a fixture home in a temporary folder
# (never your own home, data or Trash; the folder is removed at the end). The steps, each from the
# keyboard: "Scan my computer" on the welcome; right after it, the Edit menu with nothing to choose,
# Projects' "Stale after" changed with Down and Up on the closed box, the Profile's language chosen from the
# keyboard and its question, Cleanup's Clear pressed with Space and Tab after it, and an assistant's Connect
# then Disconnect with Space (CORVALEN_ORCA_ONLY=focus: stop after these); six page changes in a row (Ctrl+2, Ctrl+3, Ctrl+Alt+1,
# Ctrl+5, Ctrl+Alt+4, Ctrl+1); on Cleanup the npm cache ticked and "Move 1 to Trash" pressed with Space;
# Large Files' Delete on its first row; Apps' uninstall sheet for "Inkwell" (Return on its row); Large
# Files' Delete right after Ctrl+4; Cleanup filtered to the npm cache, moved, then Ctrl+Z wherever the focus
# landed; on Duplicates a search ("Find Duplicates", "Look again": what it found, where the focus stays), a
# keeper chosen with Space, and a set's "Remove extras" confirmed with Return; Settings opened (Ctrl+,), its
# schedule's and language's lists opened and walked with Down, a stepper raised and lowered; Help's topics
# (Tab, Down, Up); F10's menu, the View menu (Right from it) and a Large Files row's menu (the Menu key); a
# move confirmed on Cleanup, the toast reached with F6 and Tab, and its Undo; the Disk Map entered folder by
# folder with Return, three Downs, Tab along the path; the uninstall sheet opened twice; Large Files' third
# row moved and where the focus lands, its headers and age choices (Shift+Tab, Right), History's ranges, and
# the Delete Scan Data question (CORVALEN_ORCA_ONLY=keys runs only these, after the first scan). Each step waits for
# what its key brings (read over the accessibility bus) and for Orca to fall quiet, then prints the lines
# Orca spoke (its log's "SPEECH OUTPUT"). OUTPUT holds the same; OUTPUT.debug Orca's whole debug log. Exits 1
# when a step never got what it waited for (listed at the end as NOT REACHED). Orca runs from a copy of its
# launcher that neither refuses to run beside another Orca nor ends one, so runs on one machine do not stop
# each other.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
app="${1:-$here/../build/bin/corvalen-app}"
output="${2:-orca-speech.log}"
[ -x "$app" ] || { echo "orca-speech: no app at $app (make build first)" >&2; exit 2; }

"$here/install-deps.sh" "$here/packages-orca.txt" >&2
CORVALEN_SCREEN=1400x900x24 exec "$here/with-display.sh" \
    dbus-run-session -- /usr/bin/python3 "$here/orca/orca_speech.py" "$app" "$output"
