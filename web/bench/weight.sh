#!/usr/bin/env bash
# The site's weight, file by file and in total: as it is and compressed with gzip -9.
# Usage: bash web/bench/weight.sh [SITE]   (SITE defaults to build/web/site)
set -euo pipefail
site=${1:-build/web/site}
total=0
totalgz=0
printf '%10s %10s  %s\n' bytes gzip-9 file
while IFS= read -r file; do
    size=$(stat -c %s "$file")
    gz=$(gzip -9c "$file" | wc -c)
    total=$((total + size))
    totalgz=$((totalgz + gz))
    printf '%10d %10d  %s\n' "$size" "$gz" "${file#"$site"/}"
done < <(find "$site" -type f | sort)
printf '%10d %10d  total\n' "$total" "$totalgz"
