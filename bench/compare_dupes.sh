#!/usr/bin/env bash
# compare_dupes.sh DIR: on the same warm folder, times Corvalen's duplicate search with --full (a first run
# with an empty hash cache, then a run with the cache the first one left), `jdupes -r -q`, `rmlint` and
# `fdupes -r -q`, and prints each median wall time and processor time (user + system), the bytes the process
# read (rchar of /proc/PID/io, children included) and whether its sets agree with Corvalen's. Ratios to
# jdupes are given twice: of the medians, and the median of the ratios taken round by round (the steadier
# one on a busy machine). The runs alternate: each round warms the folder again and runs every command once,
# so a change in the machine's load touches all of them alike. Sets are compared as sets of files (hard
# links of one file count as that file), only over regular files of at least the minimum size outside the
# places the search passes over (hidden names, node_modules, bundles, apps).
#
# Environment: RUNS (default 5), MIN_BYTES (default 1048576), BUILD (build folder, default build), PIN (a
# processor list for taskset, such as 0,1: every timed command runs on those processors only), OTHERS=0
# (leave out rmlint and fdupes), WARM=once (warm the folder before the first round only: on a busy machine
# reading a large tree again each round takes longer than the tools).
set -euo pipefail

root="${1:?usage: compare_dupes.sh DIR}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
runs="${RUNS:-5}"
min_bytes="${MIN_BYTES:-1048576}"
build="${BUILD:-$repo/build}"
pin="${PIN:-}"
others="${OTHERS:-1}"
warm_each="${WARM:-each}"

[ -d "$root" ] || { echo "compare_dupes: $root is not a folder" >&2; exit 2; }
tools="jdupes python3"
[ "$others" = 0 ] || tools="$tools rmlint fdupes"
[ -z "$pin" ] || tools="$tools taskset"
for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "compare_dupes: $tool is not installed" >&2; exit 2; }
done
if [ ! -x "$build/bench/dupes_bench" ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target dupes_bench >/dev/null
bench="$build/bench/dupes_bench"
root="$(cd "$root" && pwd -P)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Warm: every file once through the page cache.
warm() { find "$root" -type f -print0 | xargs -0 cat >/dev/null; }

# Runs a command with its output in $work/out and prints "SECONDS RCHAR CPU" (rchar and the user + system
# seconds of the shell that waited for it, which include the reaped child's).
timed() {
    bash -c 't0=$EPOCHREALTIME; "$@" >"'"$work"'/out" 2>/dev/null; t1=$EPOCHREALTIME
             r=$(awk "/^rchar:/ { print \$2 }" /proc/$$/io)
             c=$(sed "s/.*) //" /proc/$$/stat | awk -v hz="$(getconf CLK_TCK)" "{ print (\$14 + \$15) / hz }")
             awk -v a="$t0" -v b="$t1" -v r="$r" -v c="$c" "BEGIN { printf \"%.4f %.0f %.2f\n\", b - a, r, c }"' _ "$@"
}

# One run of a named command, its figures appended to $work/NAME.runs.
run() {
    local name="$1"
    shift
    if [ -n "$pin" ]; then
        timed taskset -c "$pin" "$@" >>"$work/$name.runs"
    else
        timed "$@" >>"$work/$name.runs"
    fi
}

# The median of column COLUMN of NAME's runs.
median() {
    cut -d' ' -f"$2" "$work/$1.runs" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# The median over the rounds of NAME's column COLUMN divided by OTHER's in the same round.
paired() {
    paste -d' ' <(cut -d' ' -f"$3" "$work/$1.runs") <(cut -d' ' -f"$3" "$work/$2.runs") |
        awk '$2 > 0 { print $1 / $2 }' | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) printf "%.2f", v[int((NR + 1) / 2)]; else print "-" }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)${pin:+; pinned to processors $pin}"
peak=0
for ((i = 0; i < runs; i++)); do
    [ "$i" -gt 0 ] && [ "$warm_each" = once ] || warm
    rm -f "$work/cache.plist" "$work/rmlint.json"
    run first "$bench" "$root" --full --min-size "$min_bytes" --cache "$work/cache.plist" --sets "$work/corvalen.sets"
    first_line=$(cat "$work/out")
    rss=$(sed 's/.*"peak_rss_bytes":\([0-9]*\).*/\1/' "$work/out")
    [ "$rss" -gt "$peak" ] && peak=$rss
    run second "$bench" "$root" --full --min-size "$min_bytes" --cache "$work/cache.plist"
    second_line=$(cat "$work/out")
    run jdupes jdupes -r -q "$root"
    cp "$work/out" "$work/jdupes.sets"
    if [ "$others" != 0 ]; then
        run rmlint rmlint -T df -o "json:$work/rmlint.json" "$root"
        run fdupes fdupes -r -q "$root"
        cp "$work/out" "$work/fdupes.sets"
    fi
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

agree() {
    python3 - "$min_bytes" "$work/corvalen.sets" "$1" "$2" <<'PY'
import json, os, stat, sys
minimum, ours, kind, theirs = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
SKIP = ("node_modules", ".photoslibrary", ".app", ".bundle", ".framework", ".appex")
def counts(path):
    try:
        st = os.lstat(path)
    except OSError:
        return None
    if not stat.S_ISREG(st.st_mode) or st.st_size < minimum:
        return None
    for part in path.split("/"):
        if part.startswith(".") or part == "node_modules" or part.endswith(SKIP):
            return None
    return (st.st_dev, st.st_ino)
def normal(groups):
    out = set()
    for group in groups:
        files = frozenset(k for k in map(counts, group) if k)
        if len(files) >= 2:
            out.add(files)
    return out
def blocks(path):
    groups, current = [], []
    for line in open(path, encoding="utf-8", errors="surrogateescape"):
        line = line.rstrip("\n")
        if line:
            current.append(line)
        elif current:
            groups.append(current); current = []
    if current:
        groups.append(current)
    return groups
if kind == "rmlint":
    groups = {}
    for item in json.load(open(theirs)):
        if isinstance(item, dict) and item.get("type") == "duplicate_file" and "checksum" in item:
            groups.setdefault(item["checksum"], []).append(item["path"])
    theirs_sets = normal(groups.values())
else:
    theirs_sets = normal(blocks(theirs))
print("yes" if normal(blocks(ours)) == theirs_sets else "NO")
PY
}

row() { printf '%-32s %9s %7s %7s %7s %7s %14s %6s %6s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
jd=$(median jdupes 1)
line() {
    row "$1" "$(median "$2" 1)" "$(ratio "$(median "$2" 1)" "$jd")" "$(paired "$2" jdupes 1)" "$(median "$2" 3)" \
        "$(paired "$2" jdupes 3)" "$(median "$2" 2)" "$(paired "$2" jdupes 2)" "$3"
}
echo "medians of $runs alternated runs; ratios to jdupes: of the medians, and paired (median of the rounds' ratios)"
row "tool" "median s" "ratio" "paired" "cpu s" "paired" "bytes read" "paired" "agree"
line "corvalen --full, empty cache" first "-"
line "corvalen --full, with the cache" second "-"
line "jdupes -r -q" jdupes "$(agree jdupes "$work/jdupes.sets")"
if [ "$others" != 0 ]; then
    line "rmlint -T df" rmlint "$(agree rmlint "$work/rmlint.json")"
    line "fdupes -r -q" fdupes "$(agree fdupes "$work/fdupes.sets")"
fi
echo "first run:  $first_line"
echo "cached run: $second_line"
echo "cached speed-up: $(ratio "$(median first 1)" "$(median second 1)")x of the medians, $(paired first second 1)x paired;" \
    "processor time $(paired first second 3)x paired; Corvalen's peak memory: $((peak / 1000000)) MB"
