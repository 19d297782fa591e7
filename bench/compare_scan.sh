#!/usr/bin/env bash
# compare_scan.sh [--cold] ROOT: times scan_bench (default settings) side by side with the reference walker
# (limit-walk, the least a correct scanner must do), `gdu -n -p` and, warm, `du -s`, on the same tree. The
# tools take turns run after run; it prints each tool's median wall time, its ratio to the reference
# walker's median and the median of the run-by-run ratios (steadier on a busy machine).
#
# Warm (the default): one unmeasured round first; the reference walker runs with all cores, and both
# scan_bench and the walker also run with one thread.
# --cold: before every run the page cache is dropped (`sync; echo 3 > /proc/sys/vm/drop_caches`, root
# only) and the tool is started once without a tree, so that its figure is the cold walk of the tree and
# not the loading of its own program. The reference walker runs with all cores and with four threads per
# core, the count scan_bench grows to while it waits on the disk.
#
# Environment: RUNS (default 7), THREADS (reference walker's thread count, default nproc; when set,
# scan_bench runs with --threads THREADS too), WIDE (the cold reference's wider count, default 4 x nproc),
# BUILD (build folder, default build), LIMIT_WALK_SRC (default ../shared/bench/limit-walk.c beside the
# repository).
set -euo pipefail

cold=0
if [ "${1:-}" = "--cold" ]; then
    cold=1
    shift
fi
root="${1:?usage: compare_scan.sh [--cold] ROOT}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
runs="${RUNS:-7}"
cores="$(nproc)"
threads="${THREADS:-$cores}"
wide="${WIDE:-$((4 * cores))}"
build="${BUILD:-$repo/build}"
limit_src="${LIMIT_WALK_SRC:-$repo/../shared/bench/limit-walk.c}"

[ -d "$root" ] || { echo "compare_scan: $root is not a folder" >&2; exit 2; }
[ -f "$limit_src" ] || { echo "compare_scan: reference walker not found at $limit_src (set LIMIT_WALK_SRC)" >&2; exit 2; }
if [ "$cold" = 1 ] && { [ "$(id -u)" -ne 0 ] || [ ! -w /proc/sys/vm/drop_caches ]; }; then
    echo "compare_scan: --cold drops the page cache before every run, which only root can do; run it as root (sudo)" >&2
    exit 2
fi

if [ ! -x "$build/bench/scan_bench" ]; then
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target scan_bench >/dev/null
bench="$build/bench/scan_bench"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -pthread -o "$work/limit-walk" "$limit_src"
has_gdu=0
command -v gdu >/dev/null && has_gdu=1

# The tools, in the order they take turns: label, then the command (ROOT is appended). The first is the
# reference the ratios are taken against.
labels=()
commands=()
add() {
    labels+=("$1")
    commands+=("$2")
}
bench_args=""
[ -n "${THREADS:-}" ] && bench_args=" --threads $threads"
if [ "$cold" = 1 ]; then
    add "limit-walk -t $wide" "$work/limit-walk -t $wide"
    add "limit-walk -t $threads" "$work/limit-walk -t $threads"
    add "scan_bench$bench_args" "$bench$bench_args"
    [ "$has_gdu" = 1 ] && add "gdu -n -p" "gdu -n -p"
else
    add "limit-walk -t $threads" "$work/limit-walk -t $threads"
    add "scan_bench$bench_args" "$bench$bench_args"
    [ "$has_gdu" = 1 ] && add "gdu -n -p" "gdu -n -p"
    add "du -s" "du -s"
    add "limit-walk -t 1" "$work/limit-walk -t 1"
    add "scan_bench --threads 1" "$bench --threads 1"
fi
count=${#labels[@]}

# Starts a tool without a tree (its usage or version text), which reads its program files back in.
load() {
    case "$1" in
        gdu*) gdu --version ;;
        du*) du --version ;;
        *) ${1%% *} ;;
    esac >/dev/null 2>&1 || true
}

# Runs tool k once on ROOT and prints its wall seconds; its output goes to $work/out.k.
timed() {
    local k=$1
    if [ "$cold" = 1 ]; then
        sync
        echo 3 >/proc/sys/vm/drop_caches
        load "${commands[k]}"
    fi
    local t0=$EPOCHREALTIME
    ${commands[k]} "$root" >"$work/out.$k" 2>/dev/null || true
    local t1=$EPOCHREALTIME
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.4f", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit } m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.4f", m }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

if [ "$cold" = 0 ]; then
    for ((k = 0; k < count; k++)); do timed "$k" >/dev/null; done
fi
declare -a times ratios
peak=0
for ((r = 0; r < runs; r++)); do
    declare -a round=()
    for ((k = 0; k < count; k++)); do
        round[k]=$(timed "$k")
        times[k]+="${round[k]} "
        if [[ "${labels[k]}" == scan_bench* ]]; then
            rss=$(grep -o '"peak_rss_bytes":[0-9]*' "$work/out.$k" | cut -d: -f2 || true)
            [ -n "$rss" ] && [ "$rss" -gt "$peak" ] && peak=$rss
        fi
    done
    # One-thread runs are compared with the one-thread reference.
    for ((k = 0; k < count; k++)); do
        base=0
        [[ "${labels[k]}" == *" 1" ]] && [ "$cold" = 0 ] && base=$((count - 2))
        ratios[k]+="$(ratio "${round[k]}" "${round[base]}") "
    done
done

echo "tree: $root   $([ "$cold" = 1 ] && echo cold || echo warm)   runs: $runs   cores: $cores"
printf '%-28s %10s %10s %10s\n' "tool" "median s" "ratio" "paired"
medians=()
for ((k = 0; k < count; k++)); do medians[k]=$(printf '%s\n' ${times[k]} | median); done
for ((k = 0; k < count; k++)); do
    base=0
    [[ "${labels[k]}" == *" 1" ]] && [ "$cold" = 0 ] && base=$((count - 2))
    printf '%-28s %10s %10s %10s\n' "${labels[k]}" "${medians[k]}" "$(ratio "${medians[k]}" "${medians[base]}")" \
        "$(printf '%s\n' ${ratios[k]} | median | awk '{ printf "%.2f", $1 }')"
done
echo "scan_bench peak memory: $(awk -v b="$peak" 'BEGIN { printf "%.1f", b / 1048576 }') MiB (largest of its runs)"
for ((k = 0; k < count; k++)); do
    case "${labels[k]}" in
        "limit-walk -t $threads" | "scan_bench$bench_args") echo "${labels[k]}: $(head -c 400 "$work/out.$k")" ;;
    esac
done
