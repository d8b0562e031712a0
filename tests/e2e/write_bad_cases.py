#!/usr/bin/env python3
"""Writes the bad-input end-to-end cases, built like the main ones in
write_cases.py from the dialogue's texts and the reference model's report, with
inputs as raw bytes (NUL, CR LF, UTF-8). The megabyte-line case keeps a
make-input script in place of its input; only its expected file is written
here. Rewrites cases/bad-*/{input,expected} and leaves other folders alone."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from write_cases import (AGAIN, BAD_GEARBOX, BAD_NUMBER, BAD_OPTION,  # noqa: E402
                         BAD_TEETH, BELL, CIRC, CLOSING, GEARBOX, MEASURES, NOTATION, PINION,
                         RIM, TYRE, WIDTH, ask, report)


def minus_zero(zero_report):
    """The report of a typed circumference of -0: zero with a sign. The diameter
    -0 / pi and every speed n x F keep the sign, and general notation prints it;
    the ratios do not depend on the tyre. So it is the zero report with -0 for
    the two tyre figures and for every speed."""
    lines = []
    for line in zero_report.split("\n"):
        if line.endswith("e' 0cm."):
            line = line.replace("e' 0cm.", "e' -0cm.")
        elif line[6:8] == ": ":
            speeds = line[8:]
            assert speeds.split() == ["0"] * len(speeds.split())
            line = line[:8] + "        -0" * len(speeds.split())
        lines.append(line)
    return "\n".join(lines)


CASES = {
    # NUL is no white space: it answers a character question (and is no option)
    # and ends a number where it stands: 12 is read, the pinion question meets
    # the NUL and its line is dropped.
    "bad-nul-bytes": (
        b"\0\n\0\ns\ns\n12\x008\ns\ns\n\0\nn\n",
        ask(TYRE) + MEASURES + ask(NOTATION) + BAD_OPTION + ask(AGAIN)
        + ask(TYRE, CIRC, PINION) + BAD_NUMBER + ask(AGAIN)
        + ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN) + CLOSING),
    # Ctrl-Z (1A) is an ordinary byte, as NUL is, and no end of input, even
    # where a runtime would take it for one in a text file: it is no gearbox
    # answer, and it ends the number 12 and then stops the pinion question.
    "bad-ctrl-z-byte": (
        b"s\n128\n14\n50\n\x1a\ns\ns\n12\x1a8\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + BAD_GEARBOX + ask(AGAIN)
        + ask(TYRE, CIRC, PINION) + BAD_NUMBER + ask(AGAIN) + CLOSING),
    # A file written on Windows: CR is white space before an answer and ends a
    # number; a dropped line goes with its CR.
    "bad-crlf-line-ends": (
        b"n\r\n1\r\n3.50\r\n10\r\n15\r\n48\r\n3\r\ns\r\ns\r\nabc\r\nn\r\n",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.50 10 15 48 3") + ask(AGAIN) + ask(TYRE, CIRC) + BAD_NUMBER
        + ask(AGAIN) + CLOSING),
    # "è" is two bytes, C3 A8, each a character answer of its own: C3 answers
    # one question and A8 the next. As a number it is unreadable.
    "bad-utf8-e-grave": (
        "è\ns\ns\nè\ns\ns\n128\n14\n50\nè\n".encode(),
        ask(TYRE) + MEASURES + ask(NOTATION) + BAD_OPTION + ask(AGAIN)
        + ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN)
        + ask(TYRE, CIRC, PINION, BELL, GEARBOX) + BAD_GEARBOX + ask(AGAIN) + CLOSING),
    # Only digits start a number: nan and inf are no numbers.
    "bad-number-nan-inf": (
        b"s\nnan\ns\ns\ninf\nn\n",
        ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN) + ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN)
        + CLOSING),
    # 0x10 is the number 0 followed by x10: the pinion is 0, and the bell
    # question meets the x before any tooth check.
    "bad-number-hex": (
        b"s\n128\n0x10\nn\n",
        ask(TYRE, CIRC, PINION, BELL) + BAD_NUMBER + ask(AGAIN) + CLOSING),
    # .5, 5. and +7 are whole numbers of the classic notation: 0.5, 5 and 7.
    "bad-number-partial-forms": (
        b"s\n.5\n5.\n+7\n4\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 0.5 5 7 4") + ask(AGAIN)
        + CLOSING),
    # 1e and 1e+ are the number 1; the e (and +) stay for the next questions:
    # the e is no gearbox answer, and the + answers the again question.
    "bad-number-dangling-exponent": (
        b"s\n128\n14\n1e\ns\ns\n128\n14\n1e+\ns\n",
        (ask(TYRE, CIRC, PINION, BELL, GEARBOX) + BAD_GEARBOX + ask(AGAIN)) * 2 + CLOSING),
    # -0 and 1e-400 (below the smallest double) are zero: no tooth count; a
    # circumference of -0 is taken and prints with its sign.
    "bad-number-zero-forms": (
        b"s\n128\n-0\n50\ns\ns\n128\n14\n1e-400\ns\ns\n-0\n14\n50\n3\nn\n",
        (ask(TYRE, CIRC, PINION, BELL) + BAD_TEETH + ask(AGAIN)) * 2
        + ask(TYRE, CIRC, PINION, BELL, GEARBOX) + minus_zero(report("circ 0 14 50 3"))
        + ask(AGAIN) + CLOSING),
    # make-input: "s", then a mebibyte of nines and no newline. The number is
    # read whole, is beyond a double, and its line runs to the end of input.
    "bad-megabyte-line": (None, ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN) + CLOSING),
}


def main(here=os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases")):
    """Writes the cases into the folder `here`, cases/ beside this script by default."""
    for name, (answers, expected) in CASES.items():
        folder = os.path.join(here, name)
        os.makedirs(folder, exist_ok=True)
        if answers is not None:
            with open(os.path.join(folder, "input"), "wb") as f:
                f.write(answers)
        with open(os.path.join(folder, "expected"), "w", newline="") as f:
            f.write(expected)


if __name__ == "__main__":
    main()
