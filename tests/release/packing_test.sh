#!/usr/bin/env bash
# The release's packing (.ci/packing) made twice, as two cuts of one commit
# would make it: in other folders, under another umask, time zone and locale,
# from files made in another order at another time. The zip and the sources'
# archive must come out the same bytes, every member dated from the commit.
# Usage: packing_test.sh PYTHON
set -euo pipefail
python=$1
packing=$(cd "$(dirname "$0")/../.." && pwd)/.ci/packing
work=$(mktemp -d "${TMPDIR:-/tmp}/zefro-packing.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A commit of a small tree, one file a program, dated 2023-11-14 22:13:20 UTC
# (an even second: a zip's dates are kept to two seconds).
repo=$work/repo
git init -q "$repo"
mkdir -p "$repo/src" "$repo/.ci"
printf 'int main() {}\n' >"$repo/src/main.cpp"
printf '#!/bin/sh\n' >"$repo/.ci/run"
chmod 755 "$repo/.ci/run"
git -C "$repo" add .
GIT_AUTHOR_DATE="1700000000 +0200" GIT_COMMITTER_DATE="1700000000 +0200" \
    git -C "$repo" -c user.name=zefro -c user.email=zefro@example.org commit -q -m "A commit"
epoch=$(git -C "$repo" log -1 --format=%ct)

# One cut's packing into $work/NAME: a site's folder as a build leaves it,
# its files made in the order given, then dated `made`.
cut() {
    local name=$1 mask=$2 zone=$3 locale=$4 made=$5
    shift 5
    (
        umask "$mask"
        export TZ=$zone LC_ALL=$locale SOURCE_DATE_EPOCH=$epoch
        local site=$work/$name/stage/zefro-1.0-web
        mkdir -p "$site/icons"
        for file in "$@"; do
            printf '%s\n' "$file" >"$site/$file"
        done
        chmod +x "$site/zefro-web.js"
        find "$site" -exec touch -d "$made" {} +
        # shellcheck source=/dev/null
        source "$packing"
        zipfolder "$site" "$work/$name/web.zip"
        cd "$repo"
        sourcearchive 1.0 "$work/$name/sources.tar.gz"
    )
}
cut first 022 UTC C.UTF-8 "2024-01-01 10:00:01" index.html icons/icon.png zefro-web.js Zefro.txt
cut second/a/longer/path 077 Pacific/Kiritimati POSIX "2031-07-09 23:59:59" Zefro.txt zefro-web.js icons/icon.png index.html

status=0
for made in web.zip sources.tar.gz; do
    if ! cmp "$work/first/$made" "$work/second/a/longer/path/$made"; then
        echo "packing: $made differs between the two cuts" >&2
        status=1
    fi
done

# What each holds, from the first cut: names, dates and modes.
"$python" - "$work/first/web.zip" "$work/first/sources.tar.gz" "$epoch" <<'PYTHON' || status=1
import gzip, sys, tarfile, time, zipfile

zipname, tarname, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
faults = []
dated = time.gmtime(epoch)[:6]
with zipfile.ZipFile(zipname) as z:
    names = [info.filename for info in z.infolist()]
    if names != sorted(names):
        faults.append(f"zip members not in sorted order: {names}")
    for info in z.infolist():
        mode = info.external_attr >> 16 & 0o777
        want = 0o755 if info.filename.endswith("zefro-web.js") else 0o644
        if info.date_time != dated:
            faults.append(f"{info.filename} dated {info.date_time}, not the commit's {dated}")
        if mode != want:
            faults.append(f"{info.filename} mode {mode:o}, not {want:o}")
        if info.extra:
            faults.append(f"{info.filename} has extra fields")
with open(tarname, "rb") as f:
    header = f.read(10)
if header[4:8] != b"\0\0\0\0" or header[3] & 0x08:
    faults.append("the gzip header keeps a time or a name")
with tarfile.open(fileobj=gzip.open(tarname)) as t:
    for member in t.getmembers():
        if member.name == "pax_global_header":
            continue
        if member.name != "zefro-1.0" and not member.name.startswith("zefro-1.0/"):
            faults.append(f"{member.name} outside zefro-1.0/")
        if member.mtime != epoch:
            faults.append(f"{member.name} dated {member.mtime}, not the commit's {epoch}")
        want = 0o755 if member.isdir() or member.name.endswith(".ci/run") else 0o644
        if member.mode != want:
            faults.append(f"{member.name} mode {member.mode:o}, not {want:o}")
for fault in faults:
    print(f"packing: {fault}", file=sys.stderr)
sys.exit(1 if faults else 0)
PYTHON
exit $status
