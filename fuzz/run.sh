#!/usr/bin/env bash
# Builds the fuzz target with clang and fuzzes the whole dialogue for SECONDS
# (default 60), starting from fuzz/corpus and every earlier finding. Exits
# non-zero on any finding, which libFuzzer leaves in build/fuzz/findings/: once
# the fault is fixed, copy that file into fuzz/regressions/ so that the test
# suite replays it from then on.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# New inputs go to the first folder, in the build tree; the repo's folders are only read.
work=build/fuzz/work
findings=build/fuzz/findings
mkdir -p "$work" "$findings"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
./build/fuzz/fuzz/dialogue_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -dict=fuzz/dialogue.dict -artifact_prefix="$findings/" \
    -print_final_stats=1 "$work" fuzz/corpus fuzz/regressions
