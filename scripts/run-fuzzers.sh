#!/usr/bin/env bash
# Runs every fuzz harness built in BUILD for SECONDS on its own corpus, JOBS at once; fails when any
# harness crashed or an oracle failed. Usage: run-fuzzers.sh BUILD SECONDS JOBS
set -uo pipefail
build="$1"; seconds="$2"; jobs="$3"
here="$(cd "$(dirname "$0")" && pwd)"
seeds="$here/../tests/fuzz/corpus"
mkdir -p "$build/findings" "$build/logs"
run_one() {
    local fuzzer="$1" name corpus
    name="${fuzzer##*/fuzz_}"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    [ -d "$seeds/$name" ] && cp -n "$seeds/$name"/* "$corpus"/ 2>/dev/null
    if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$corpus" >"$build/logs/$name.log" 2>&1; then
        echo "fuzz $name: $(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$build/logs/$name.log" | grep -Eo '[0-9]+' || echo '?') runs, no crash"
    else
        echo "fuzz $name: FAILED (see $build/logs/$name.log and $build/findings)"; tail -20 "$build/logs/$name.log"
        return 1
    fi
}
export -f run_one
export build seconds seeds
ls "$build"/tests/fuzz/fuzz_* | xargs -P "$jobs" -I{} bash -c 'run_one {}'
