#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes the whole dialogue for SECONDS
# (default 60), starting from fuzz/corpus and every earlier finding. Exits
# non-zero on any finding, which libFuzzer writes under build/fuzz/findings/ and
# this script then copies into fuzz/regressions/, for the test suite to replay
# from then on: commit it with the fix.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# New inputs go to the first folder, in the build tree; the repo's corpus is only
# read. The findings folder holds this run's findings only.
work=build/fuzz/work
findings=build/fuzz/findings
rm -rf "$findings"
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
./build/fuzz/fuzz/dialogue_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -dict=fuzz/dialogue.dict -artifact_prefix="$findings/" \
    -print_final_stats=1 "$work" fuzz/corpus fuzz/regressions || status=$?
# A finding is an input that failed; slow-unit-* inputs only took long.
for finding in "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*; do
    if [ -f "$finding" ]; then
        cp "$finding" fuzz/regressions/
        echo "fuzz/run.sh: copied $finding into fuzz/regressions/"
    fi
done
exit "$status"
