#!/usr/bin/env bash
# The log's font cut to what the program writes: Inconsolata's Latin file from
# the pinned @fontsource package, kept to printable 7-bit ASCII (U+0020 to
# U+007E), since every byte of the program's output is 7-bit. A rider's own
# letters beyond it are drawn in the fallback fonts (font.css names the range).
# The result is kept in the tree, as the icons are, and copied into the site;
# run this again only when the package's font changes.
# Needs Debian's python3-fonttools and python3-brotli (for woff2).
# Usage: bash web/tools/fontsubset.sh   (from the source tree's root)
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 -m fontTools.subset \
    node_modules/@fontsource/inconsolata/files/inconsolata-latin-400-normal.woff2 \
    --unicodes=U+0020-007E --flavor=woff2 \
    --output-file=console/fonts/inconsolata-ascii-400.woff2
ls -l console/fonts/inconsolata-ascii-400.woff2
