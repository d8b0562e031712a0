#!/usr/bin/env python3
"""Holds the committed end-to-end cases to the model that wrote them: writes
every case afresh from reference.py through write_cases.py and
write_bad_cases.py into a temporary folder and compares it, file by file, with
cases/. A case edited by hand, a changed model or writer, or a case folder no
writer makes, fails, naming the case and showing how it differs. Exits 0 when
every case is as the model writes it."""
import difflib
import os
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import write_bad_cases  # noqa: E402
import write_cases  # noqa: E402


def files(folder):
    """The files of each case under `folder`, by case name."""
    return {name: sorted(os.listdir(os.path.join(folder, name)))
            for name in os.listdir(folder) if os.path.isdir(os.path.join(folder, name))}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    committed = os.path.join(here, "cases")
    with tempfile.TemporaryDirectory() as written:
        write_cases.main(written)
        write_bad_cases.main(written)
        made, kept = files(written), files(committed)
        faults = []
        for name in sorted(set(made) | set(kept)):
            if name not in made:
                faults.append(f"{name}: committed, but no writer makes it")
                continue
            if name not in kept:
                faults.append(f"{name}: the model writes it, but it is not committed")
                continue
            for file in made[name]:
                ours, theirs = os.path.join(committed, name, file), os.path.join(written, name, file)
                if not os.path.exists(ours):
                    faults.append(f"{name}/{file}: the model writes it, but it is not committed")
                elif read(ours) != read(theirs):
                    diff = difflib.unified_diff(
                        read(theirs).decode("utf-8", "replace").splitlines(keepends=True),
                        read(ours).decode("utf-8", "replace").splitlines(keepends=True),
                        f"{name}/{file} as the model writes it", f"{name}/{file} as committed", n=1)
                    faults.append(f"{name}/{file} differs from the model:\n" + "".join(list(diff)[:40]))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} difference(s) between cases/ and the model: run write_cases.py "
              "and write_bad_cases.py after changing the model, never edit a case by hand")
        return 1
    print(f"all {len(made)} cases are as the model writes them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
