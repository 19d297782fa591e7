#!/usr/bin/env bash
# make_scan_tree.sh DIR [--files N] [--pnpm]: builds the generator if needed and writes the synthetic developer
# home (at least 310,000 files by default; with --pnpm its node_modules hard-linked from one package store)
# into DIR/home. Compare with: bench/compare_scan.sh DIR/home
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
build="${BUILD:-$repo/build}"
[ -d "$build" ] || cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target make_scan_tree >/dev/null
exec "$build/bench/make_scan_tree" "$@"
