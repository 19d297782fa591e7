#!/usr/bin/env bash
# compare_scan.sh ROOT: times scan_bench side by side with `du -s`, `gdu -n -p` and the reference walker
# (limit-walk, the least a correct scanner must do) on the same warm tree, and prints each tool's median
# wall time and its ratio to the reference walker with the same number of threads.
#
# Environment: RUNS (default 7), THREADS (default nproc), BUILD (build folder, default build),
# LIMIT_WALK_SRC (default ../shared/bench/limit-walk.c beside the repository).
set -euo pipefail

root="${1:?usage: compare_scan.sh ROOT}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
runs="${RUNS:-7}"
threads="${THREADS:-$(nproc)}"
build="${BUILD:-$repo/build}"
limit_src="${LIMIT_WALK_SRC:-$repo/../shared/bench/limit-walk.c}"

[ -d "$root" ] || { echo "compare_scan: $root is not a folder" >&2; exit 2; }
[ -f "$limit_src" ] || { echo "compare_scan: reference walker not found at $limit_src (set LIMIT_WALK_SRC)" >&2; exit 2; }

if [ ! -x "$build/bench/scan_bench" ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target scan_bench >/dev/null
bench="$build/bench/scan_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -pthread -o "$work/limit-walk" "$limit_src"

# Median wall seconds of `runs` runs of a command (after one warm-up run); output goes to $work/last.
median() {
    "$@" >"$work/last" 2>/dev/null || true
    local times=()
    for ((i = 0; i < runs; i++)); do
        local t0=$EPOCHREALTIME
        "$@" >"$work/last" 2>/dev/null || true
        local t1=$EPOCHREALTIME
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.4f", m }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

echo "tree: $root   runs: $runs   threads: $threads"
ref_n=$(median "$work/limit-walk" -t "$threads" "$root")
ref_line=$(cat "$work/last")
ref_1=$(median "$work/limit-walk" -t 1 "$root")
bench_n=$(median "$bench" "$root" --threads "$threads")
bench_line=$(cat "$work/last")
bench_1=$(median "$bench" "$root" --threads 1)
du_t=$(median du -s "$root")
if command -v gdu >/dev/null; then gdu_t=$(median gdu -n -p "$root"); else gdu_t=""; fi

printf '%-28s %10s %10s\n' "tool" "median s" "ratio"
printf '%-28s %10s %10s\n' "limit-walk -t $threads" "$ref_n" "1.00"
printf '%-28s %10s %10s\n' "scan_bench --threads $threads" "$bench_n" "$(ratio "$bench_n" "$ref_n")"
[ -n "$gdu_t" ] && printf '%-28s %10s %10s\n' "gdu -n -p" "$gdu_t" "$(ratio "$gdu_t" "$ref_n")"
printf '%-28s %10s %10s\n' "du -s" "$du_t" "$(ratio "$du_t" "$ref_n")"
printf '%-28s %10s %10s\n' "limit-walk -t 1" "$ref_1" "1.00"
printf '%-28s %10s %10s\n' "scan_bench --threads 1" "$bench_1" "$(ratio "$bench_1" "$ref_1")"
echo "limit-walk: $ref_line"
echo "scan_bench: $bench_line"
