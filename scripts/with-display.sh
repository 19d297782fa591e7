#!/bin/sh
# with-display.sh COMMAND [ARG...]: runs COMMAND with DISPLAY set to an X server of its own (Xvfb), and
# returns COMMAND's status.
#
# The server picks a free display number itself (-displayfd), so parallel runs never race for one; it never
# resets when its last client leaves (-noreset), so a test that connects at that moment is not refused; it
# listens on its local socket only, with a cookie of its own.
set -u

dir=$(mktemp -d "${TMPDIR:-/tmp}/corvalen-display.XXXXXX") || exit 1
server=
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

export XAUTHORITY="$dir/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server loads every cookie of its file at start, whatever display it is written for; clients look for
# one under their display's number, added once the server has said it.
: >"$XAUTHORITY"
: >"$dir/display"
xauth -q add :0 . "$cookie"

Xvfb -displayfd 3 -screen 0 "${CORVALEN_SCREEN:-1280x1024x24}" -noreset -nolisten tcp -auth "$XAUTHORITY" \
    3>"$dir/display" >"$dir/log" 2>&1 &
server=$!

# The server writes its display number and a newline once it accepts connections.
tries=0
until [ "$(wc -l <"$dir/display")" -ge 1 ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "with-display: Xvfb did not start:" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
xauth -q add "$DISPLAY" . "$cookie"

"$@"
