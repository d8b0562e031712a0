#!/usr/bin/env bash
# Runs the program on one case's input and compares its whole output with the
# expected transcript; shows a unified diff when they differ. Every run opens
# with the same start-up screens: when splash.txt stands beside this script,
# each output must begin with exactly that text, and the case's expected file
# holds what follows it. A case too large to keep as a file has an executable
# make-input in place of its input, which writes the input on standard output.
# The expected texts write the version as @VERSION@: it is filled in here from
# ZEFRO_VERSION, which the build sets to the version it declares.
# Usage: ZEFRO_VERSION=X.Y run_case.sh CASEDIR COMMAND...
set -u
: "${ZEFRO_VERSION:?set ZEFRO_VERSION to the version being built}"
here=$(dirname "$0")
casedir=$1
shift
name=$(basename "$casedir")
actual=$(mktemp)
trap 'rm -f "$actual" "$actual.rest" "$actual.input" "$actual.splash" "$actual.expected"' EXIT
# The expected text with the version filled in, in a file beside the output.
fill() {
    sed "s/@VERSION@/$ZEFRO_VERSION/g" "$1" >"$2"
}
input=$casedir/input
if [ ! -f "$input" ] && [ -x "$casedir/make-input" ]; then
    input=$actual.input
    "$casedir/make-input" >"$input"
fi
"$@" <"$input" | sed 's/\r$//' >"$actual"
status=${PIPESTATUS[0]}
if [ -f "$here/splash.txt" ]; then
    fill "$here/splash.txt" "$actual.splash"
    size=$(stat -c %s "$actual.splash")
    if ! cmp -s -n "$size" "$actual.splash" "$actual"; then
        echo "case $name: the output does not open with the start-up screens"
        head -c "$size" "$actual" | diff -u --label expected --label actual "$actual.splash" -
        exit 1
    fi
    tail -c +"$((size + 1))" "$actual" >"$actual.rest"
    mv "$actual.rest" "$actual"
fi
fill "$casedir/expected" "$actual.expected"
if ! diff -u --label expected --label actual "$actual.expected" "$actual"; then
    echo "case $name: output differs"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "case $name: exit status $status, expected 0"
    exit 1
fi
