#!/usr/bin/env bash
# million.sh DIR [SIZES...]: the scale table. For each size (default 100000 300000 1000000 files) it makes the
# generated home DIR/tN/home (bench/make_scan_tree, kept for the next run), then measures on the warm tree:
#   - scan_bench: wall time and peak memory of a first scan (median of RUNS, default 5), and of warm rescans
#     that plan with the timings of the scan before (the first of them with the timings a first scan left);
#   - route_switch_bench: the pipeline's scan with its peak memory, report.json's size and decoding, the
#     window's first frame with the report, its memory, and every page's first frame after choosing it
#     (PAGE_RUNS starts, default 3).
# It prints one markdown table for the sizes side by side, then each size's page table. The machine is
# shared: read it with its load average, which it prints.
#
# Environment: RUNS, PAGE_RUNS, BUILD (default build), KEEP=0 deletes each tree after measuring it.
set -euo pipefail

dir="${1:?usage: million.sh DIR [SIZES...]}"
shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(100000 300000 1000000)
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
build="${BUILD:-$repo/build}"
runs="${RUNS:-5}"
page_runs="${PAGE_RUNS:-3}"
keep="${KEEP:-1}"

cmake --build "$build" --target make_scan_tree scan_bench route_switch_bench >/dev/null
mkdir -p "$dir"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) { print 0; exit } print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { grep -o "\"$1\":[-0-9.e+]*" | head -1 | cut -d: -f2; }

for size in "${sizes[@]}"; do
    tree="$dir/t$size"
    [ -d "$tree/home" ] || "$build/bench/make_scan_tree" "$tree" --files "$size" >/dev/null
    home="$tree/home"
    "$build/bench/scan_bench" "$home" >/dev/null  # warms the tree
    : >"$out/first.$size"
    : >"$out/rescan.$size"
    for ((r = 0; r < runs; r++)); do
        "$build/bench/scan_bench" "$home" --save-timings "$out/timings.$size" >>"$out/first.$size"
        # A rescan planned with the timings the scan before it left.
        "$build/bench/scan_bench" "$home" --timings "$out/timings.$size" >>"$out/rescan.$size"
    done
    dbus-run-session -- "$repo/scripts/with-display.sh" "$build/bench/route_switch_bench" "$home" --runs "$page_runs" \
        --json >"$out/pages.$size" 2>/dev/null
    [ "$keep" = 1 ] || rm -rf "$tree"
done

printf '\nload average: %s   cores: %s   scan runs: %s   window starts: %s\n\n' "$(cut -d' ' -f1-3 /proc/loadavg)" \
    "$(nproc)" "$runs" "$page_runs"
row() {
    local label="$1" how="$2"
    printf '| %s |' "$label"
    for size in "${sizes[@]}"; do printf ' %s |' "$($how "$size")"; done
    printf '\n'
}
files() { field file_count <"$out/first.$1"; }
scan_s() { grep -o '"seconds":[0-9.e+-]*' "$out/first.$1" | cut -d: -f2 | median | awk '{ printf "%.2f s", $1 }'; }
rescan_s() { grep -o '"seconds":[0-9.e+-]*' "$out/rescan.$1" | cut -d: -f2 | median | awk '{ printf "%.2f s", $1 }'; }
scan_rss() { grep -o '"peak_rss_bytes":[0-9]*' "$out/first.$1" | cut -d: -f2 | sort -g | tail -1 | awk '{ printf "%.0f MiB", $1 / 1048576 }'; }
page() { tail -1 "$out/pages.$1"; }
pipeline_s() { page "$1" | field scan_seconds | awk '{ printf "%.2f s", $1 }'; }
pipeline_rss() { page "$1" | field scan_peak_rss | awk '{ printf "%.0f MiB", $1 / 1048576 }'; }
report_kb() { page "$1" | field report_bytes | awk '{ printf "%.0f kB", $1 / 1000 }'; }
report_ms() { page "$1" | field report_decode | awk '{ printf "%.1f ms", $1 * 1000 }'; }
frame_ms() { page "$1" | field report_frame | awk '{ printf "%.0f ms", $1 * 1000 }'; }
rss_loaded() { page "$1" | field rss_loaded | awk '{ printf "%.0f MiB", $1 / 1048576 }'; }
rss_end() { page "$1" | field rss_end | awk '{ printf "%.0f MiB", $1 / 1048576 }'; }

printf '| |'
for size in "${sizes[@]}"; do printf ' %s files |' "$(files "$size")"; done
printf '\n|---|'
for size in "${sizes[@]}"; do printf -- '---|'; done
printf '\n'
row "scan (scan_bench, median)" scan_s
row "rescan with the last scan's timings" rescan_s
row "scan peak memory" scan_rss
row "scan through the pipeline (one)" pipeline_s
row "its peak memory" pipeline_rss
row "report.json" report_kb
row "report.json decoded" report_ms
row "first frame with the report (from process start)" frame_ms
row "window memory with the report" rss_loaded
row "window memory after every page" rss_end

# Each page's first frame after choosing it (first visit / second visit), side by side.
printf '\n| first frame after choosing, ms (1st / 2nd visit) |'
for size in "${sizes[@]}"; do printf ' %s |' "$size"; done
printf '\n|---|'
for size in "${sizes[@]}"; do printf -- '---|'; done
printf '\n'
python3 - "$out" "${sizes[@]}" <<'EOF'
import json, sys
out, sizes = sys.argv[1], sys.argv[2:]
tables = {}
for size in sizes:
    with open(f"{out}/pages.{size}") as f:
        line = f.read().strip().splitlines()[-1]
    tables[size] = {p["page"]: p for p in json.loads(line)["pages"]}
for page in tables[sizes[0]]:
    cells = []
    for size in sizes:
        p = tables[size][page]
        cells.append("%.0f / %.0f" % (p["first_frame"] * 1000, p["first_frame_again"] * 1000))
    print("| %s | %s |" % (page, " | ".join(cells)))
EOF
