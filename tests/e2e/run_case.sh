#!/usr/bin/env bash
# Runs the program on one case's input and compares its whole output with the
# expected transcript; shows a unified diff when they differ.
# Usage: run_case.sh CASEDIR COMMAND...
set -u
casedir=$1
shift
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$@" <"$casedir/input" | sed 's/\r$//' >"$actual"
status=${PIPESTATUS[0]}
if ! diff -u --label expected --label actual "$casedir/expected" "$actual"; then
    echo "case $(basename "$casedir"): output differs"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "case $(basename "$casedir"): exit status $status, expected 0"
    exit 1
fi
