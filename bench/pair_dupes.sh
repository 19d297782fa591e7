#!/usr/bin/env bash
# pair_dupes.sh OLD NEW DIR: the same duplicate search of DIR by two builds' dupes_bench (OLD, NEW: their
# build folders or the programs themselves), in turn, round after round, and the ratio NEW/OLD taken round
# by round (a change in the machine's load falls on both alike): min and median of the wall time and of
# the processor time (user + system, as /usr/bin/time counts the process). Each program keeps a hash cache
# of its own; with CACHED=1 both are first filled once and every round searches with them (a repeat),
# else each round starts without one (a first search). Also prints, for the cached runs, whether the NEW
# program's cache file was left as it was (its inode and modification time).
#
# Environment: RUNS (default 11), MIN_BYTES (default 1), CACHED (default 0).
set -euo pipefail

program() { if [ -d "$1" ]; then echo "$1/bench/dupes_bench"; else echo "$1"; fi; }
old="$(program "${1:?usage: pair_dupes.sh OLD NEW DIR}")"
new="$(program "${2:?usage: pair_dupes.sh OLD NEW DIR}")"
root="${3:?usage: pair_dupes.sh OLD NEW DIR}"
runs="${RUNS:-11}"
min_bytes="${MIN_BYTES:-1}"
cached="${CACHED:-0}"
for tool in "$old" "$new"; do [ -x "$tool" ] || { echo "pair_dupes: $tool is not a program" >&2; exit 2; }; done
[ -d "$root" ] || { echo "pair_dupes: $root is not a folder" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One search by PROGRAM with cache CACHE; appends "WALL CPU" to FILE.
run() {
    local program="$1" cache="$2" file="$3"
    [ "$cached" = 1 ] || rm -f "$cache"
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$program" "$root" --min-size "$min_bytes" --cache "$cache" \
        >/dev/null
    awk '{ printf "%s %.3f\n", $1, $2 + $3 }' "$work/time" >>"$file"
}

stamp() { stat -c '%i %Y.%y' "$1" 2>/dev/null || echo none; }

if [ "$cached" = 1 ]; then
    run "$old" "$work/old.plist" /dev/null
    run "$new" "$work/new.plist" /dev/null
fi
before="$(stamp "$work/new.plist")"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < runs; i++)); do
    run "$old" "$work/old.plist" "$work/old.runs"
    run "$new" "$work/new.plist" "$work/new.runs"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# min and median of column COLUMN of NEW's runs over OLD's, round by round
ratios() {
    paste -d' ' <(cut -d' ' -f"$1" "$work/new.runs") <(cut -d' ' -f"$1" "$work/old.runs") |
        awk '$2 > 0 { print $1 / $2 }' | sort -g |
        awk '{ v[NR] = $1 } END { printf "min %.2f, median %.2f", v[1], v[int((NR + 1) / 2)] }'
}
median() { cut -d' ' -f"$2" "$work/$1.runs" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "$runs rounds, $([ "$cached" = 1 ] && echo "with the caches of a first search" || echo "first searches")"
echo "wall: new/old $(ratios 1) (medians $(median new 1) s against $(median old 1) s)"
echo "cpu:  new/old $(ratios 2) (medians $(median new 2) s against $(median old 2) s)"
if [ "$cached" = 1 ]; then
    after="$(stamp "$work/new.plist")"
    echo "new cache file: $([ "$before" = "$after" ] && echo "left as it was" || echo "written again")"
fi
