#!/usr/bin/env bash
# compare_dupes.sh DIR: on the same warm folder, times Corvalen's duplicate search with --full (a first run
# with an empty hash cache, then runs with the cache the first one left), `jdupes -r -q`, `rmlint` and
# `fdupes -r -q`, and prints each median wall time, its ratio to jdupes, the bytes the process read
# (rchar of /proc/PID/io, children included) and whether its sets agree with Corvalen's. Sets are compared
# as sets of files (hard links of one file count as that file), only over regular files of at least the
# minimum size outside the places the search passes over (hidden names, node_modules, bundles, apps).
#
# Environment: RUNS (default 5), MIN_BYTES (default 1048576), BUILD (build folder, default build).
set -euo pipefail

root="${1:?usage: compare_dupes.sh DIR}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
runs="${RUNS:-5}"
min_bytes="${MIN_BYTES:-1048576}"
build="${BUILD:-$repo/build}"

[ -d "$root" ] || { echo "compare_dupes: $root is not a folder" >&2; exit 2; }
for tool in jdupes rmlint fdupes python3; do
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
find "$root" -type f -print0 | xargs -0 cat >/dev/null

# Runs a command with its output in $work/out and prints "SECONDS RCHAR" (rchar of the shell that waited
# for it, which includes the reaped child's reads).
timed() {
    bash -c 't0=$EPOCHREALTIME; "$@" >"'"$work"'/out" 2>/dev/null; t1=$EPOCHREALTIME
             r=$(awk "/^rchar:/ { print \$2 }" /proc/$$/io)
             awk -v a="$t0" -v b="$t1" -v r="$r" "BEGIN { printf \"%.4f %.0f\n\", b - a, r }"' _ "$@"
}

# Median seconds and median rchar of `runs` runs; `before` (a command) runs ahead of each run untimed.
measure() {
    local before="$1"
    shift
    local lines=()
    for ((i = 0; i < runs; i++)); do
        eval "$before"
        lines+=("$(timed "$@")")
    done
    local t r
    t=$(printf '%s\n' "${lines[@]}" | cut -d' ' -f1 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    r=$(printf '%s\n' "${lines[@]}" | cut -d' ' -f2 | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    echo "$t $r"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

first=$(measure 'rm -f "$work/cache.plist"' "$bench" "$root" --full --min-size "$min_bytes" --cache "$work/cache.plist" --sets "$work/corvalen.sets")
first_line=$(cat "$work/out")
second=$(measure ':' "$bench" "$root" --full --min-size "$min_bytes" --cache "$work/cache.plist")
second_line=$(cat "$work/out")
jdupes_m=$(measure ':' jdupes -r -q "$root")
cp "$work/out" "$work/jdupes.sets"
rmlint_m=$(measure 'rm -f "$work/rmlint.json"' rmlint -T df -o "json:$work/rmlint.json" "$root")
fdupes_m=$(measure ':' fdupes -r -q "$root")
cp "$work/out" "$work/fdupes.sets"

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

row() { printf '%-36s %9s %7s %16s %6s\n' "$@"; }
row "tool" "median s" "ratio" "bytes read" "agree"
row "corvalen --full, empty cache" $(echo "$first" | cut -d' ' -f1) "$(ratio "${first%% *}" "${jdupes_m%% *}")" "${first##* }" "-"
row "corvalen --full, with the cache" $(echo "$second" | cut -d' ' -f1) "$(ratio "${second%% *}" "${jdupes_m%% *}")" "${second##* }" "-"
row "jdupes -r -q" "${jdupes_m%% *}" "1.00" "${jdupes_m##* }" "$(agree jdupes "$work/jdupes.sets")"
row "rmlint -T df" "${rmlint_m%% *}" "$(ratio "${rmlint_m%% *}" "${jdupes_m%% *}")" "${rmlint_m##* }" "$(agree rmlint "$work/rmlint.json")"
row "fdupes -r -q" "${fdupes_m%% *}" "$(ratio "${fdupes_m%% *}" "${jdupes_m%% *}")" "${fdupes_m##* }" "$(agree fdupes "$work/fdupes.sets")"
echo "first run:  $first_line"
echo "cached run: $second_line"
echo "cached speed-up: $(ratio "${first%% *}" "${second%% *}")x"
