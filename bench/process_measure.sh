#!/usr/bin/env bash
# Whole-process measure of the calculator, piped as a script would drive it:
#  - time per pass and write system calls per pass, from a run of 1000 passes
#    against a run of one (the difference leaves out start-up and closing);
#  - peak resident memory of a one-pass run;
# each beside a minimal C++ program that writes the same text with one
# std::cout insertion, built with the same compiler and optimisation.
# Fails when a pass makes more or fewer writes than the dialogue's flushes call
# for. Installs strace and GNU time when missing (Debian, as root).
# Usage: bench/process_measure.sh [ZEFRO_BINARY]   (default: build/default/src/zefro)
set -euo pipefail
cd "$(dirname "$0")/.."
zefro=${1:-build/default/src/zefro}
if [ ! -x "$zefro" ]; then
    cmake --preset default >/dev/null && cmake --build --preset default --target zefro
fi
need=()
command -v strace >/dev/null || need+=(strace)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${need[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every pass: known circumference 128, pinion 14, bell 50, four-speed layout.
# Its writes: 6 questions, each a flushed prompt and a line break (12); a report
# of 57 line breaks: primary, ratios heading, 4 ratios, diameter, 2 after the
# circumference, 2 around the header (its label's own newline flushes nothing)
# and 2 for each of the 23 rows. Nothing else may write.
pass='s\n128\n14\n50\n4\n'
writesperpass=69
{ printf "$pass"; printf 'n\n'; } >"$work/in1"
{ for _ in $(seq 999); do printf "$pass"; printf 's\n'; done; printf "$pass"; printf 'n\n'; } \
    >"$work/in1000"

"$zefro" <"$work/in1" >"$work/out1"
"$zefro" <"$work/in1000" >"$work/out1000"

# The minimal programs: the same text as one raw string literal.
minimal() {
    { printf '#include <iostream>\nint main() { std::cout << R"zefro('
      cat "$1"
      printf ')zefro"; }\n'; } >"$2.cpp"
    g++ -std=c++20 -O2 -o "$2" "$2.cpp"
}
minimal "$work/out1" "$work/minimal1"
minimal "$work/out1000" "$work/minimal1000"

# Best wall-clock time of five runs, in microseconds.
besttime() {
    local best= start end t
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$1" <"$2" >/dev/null
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}
writes() {
    strace -f -e trace=write -o "$work/trace" "$1" <"$2" >/dev/null
    grep -c 'write(' "$work/trace"
}
peakkb() { /usr/bin/time -f %M "$1" <"$2" 2>&1 >/dev/null | tail -1; }

t1=$(besttime "$zefro" "$work/in1")
t1000=$(besttime "$zefro" "$work/in1000")
m1000=$(besttime "$work/minimal1000" /dev/null)
w1=$(writes "$zefro" "$work/in1")
w1000=$(writes "$zefro" "$work/in1000")
rss=$(peakkb "$zefro" "$work/in1")
rssminimal=$(peakkb "$work/minimal1" /dev/null)

awk -v t1="$t1" -v t1000="$t1000" -v m1000="$m1000" -v w1="$w1" -v w1000="$w1000" \
    -v want="$writesperpass" -v rss="$rss" -v rssmin="$rssminimal" 'BEGIN {
    printf "time per pass:         %.1f us (1000 passes %d us, one pass %d us)\n",
        (t1000 - t1) / 999, t1000, t1
    printf "time, 1000 passes:     %.2f x the minimal program writing the same text (%d us)\n",
        t1000 / m1000, m1000
    printf "writes per pass:       %.2f, %.2f x the %d the flushes call for\n",
        (w1000 - w1) / 999, (w1000 - w1) / 999 / want, want
    printf "peak resident, 1 pass: %d kB, %.2f x the minimal program (%d kB)\n",
        rss, rss / rssmin, rssmin
}'
[ $((w1000 - w1)) -eq $((999 * writesperpass)) ]
