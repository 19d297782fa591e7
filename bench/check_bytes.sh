#!/usr/bin/env bash
# check_bytes.sh ROOT: checks that scan_bench measures ROOT to the byte: its scanned_bytes must equal the
# allocated blocks x 512 of every non-directory on ROOT's file system with each (device, inode) counted
# once, and its file count the number of those files. Exits 1 on a mismatch.
set -euo pipefail
root="${1:?usage: check_bytes.sh ROOT}"
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
build="${BUILD:-$repo/build}"
[ -d "$build" ] || cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target scan_bench >/dev/null

line=$("$build/bench/scan_bench" "$root")
got_bytes=$(sed -n 's/.*"scanned_bytes":\([0-9]*\).*/\1/p' <<<"$line")
got_files=$(sed -n 's/.*"file_count":\([0-9]*\).*/\1/p' <<<"$line")
read -r want_bytes want_files < <(find "$root" -xdev ! -type d -printf '%D %i %b\n' 2>/dev/null | sort -u |
    awk '{ s += $3; n++ } END { printf "%.0f %d\n", s * 512, n }')
echo "scan_bench: bytes=$got_bytes files=$got_files"
echo "find:       bytes=$want_bytes files=$want_files"
if [ "$got_bytes" = "$want_bytes" ] && [ "$got_files" = "$want_files" ]; then
    echo "check_bytes: match"
else
    echo "check_bytes: MISMATCH" >&2
    exit 1
fi
