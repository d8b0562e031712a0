#!/usr/bin/env bash
# Runs a Windows program under wine, for the tests. Now and then wine fails to
# start a program at all: it ends at once with a failure status and nothing
# written. That case alone gets one more try. A test program that did start
# always writes before it ends (GoogleTest's first lines, the calculator's
# start-up screens), so a test that ran and failed is never run again.
# Usage: wine-start-retry.sh PROGRAM [ARGUMENTS...]
set -u
# At a terminal (the console test) wine runs as it is, its screen live.
if [ -t 1 ]; then
    exec wine "$@"
fi
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for try in 1 2; do
    wine "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$try" -eq 2 ]; then
        break
    fi
    echo "wine-start-retry.sh: wine ended with status $status and no output, so it never" \
        "started $1: one more try" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
