#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build tree for a while each and prints one
# line per target: its runs and its findings. Exits non-zero on any finding.
#   run-fuzzers.sh BUILD_DIR SECONDS [TARGET...]
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
shift 2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus

# Headless, and never in the user's own folders.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$scratch/config HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# Leak checks stay off: Qt keeps caches for the whole run that look like leaks to a single input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0:max_malloc_fill_size=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

if [ $# -gt 0 ]; then targets=("$@"); else targets=(); for t in "$build"/bin/fuzz_*; do targets+=("$(basename "$t")"); done; fi

# One target: runs it and writes its report (the line, and what it found)
# to $build/fuzz-logs/SHORT.report.
fuzz_one() {
    local name=$1 short=${1#fuzz_}
    local corpus=$build/fuzz-corpus/$short findings=$build/fuzz-findings/$short log=$build/fuzz-logs/$short.log
    local report=$build/fuzz-logs/$short.report
    mkdir -p "$corpus" "$(dirname "$log")"
    rm -rf "$findings" && mkdir -p "$findings"
    # The first folder gathers what the run learns; the kept seeds are only read.
    "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$seeds/$short" >"$log" 2>&1
    local rc=$?
    local runs found
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
    found=$(find "$findings" -type f | wc -l)
    if [ "$rc" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi
    echo "$name: runs ${runs:-0}, findings $found" >"$report"
    if [ "$found" -gt 0 ]; then
        grep -m1 -E 'PROPERTY BROKEN|ERROR: AddressSanitizer|runtime error|ERROR: libFuzzer|SUMMARY' "$log" | sed 's/^/    /' >>"$report"
        echo "    log: $log; inputs: $findings" >>"$report"
    fi
}

# Each target runs on a core of its own, as many at once as there are cores,
# so the whole run takes about SECONDS once a round; the reports come in the
# targets' order.
jobs=$(nproc 2>/dev/null || echo 2)
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    rm -f "$build/fuzz-logs/${name#fuzz_}.report"
    fuzz_one "$name" &
done
wait
status=0
for name in "${targets[@]}"; do
    report=$build/fuzz-logs/${name#fuzz_}.report
    if [ -f "$report" ]; then cat "$report"; else echo "$name: did not report"; fi
    head -1 "$report" 2>/dev/null | grep -q ', findings 0$' || status=1
done
exit $status
