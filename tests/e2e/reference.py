#!/usr/bin/env python3
"""Reference model of the calculator's arithmetic and report, in exact rational
arithmetic, written independently of the C++ sources. It was used to write the
speed tables in the expected transcripts; run it to see how a figure arises:

    reference.py circ 91 19 56 3        # circumference, pinion, bell, layout
    reference.py inch 3.00 10 14 50 4   # width, rim, pinion, bell, layout
    reference.py metric 90 90 10 14 50 i
Add --precision 3 for a report that is not the first of its run.
"""
from fractions import Fraction as Q
import sys


def rnd(q, bits):
    """q rounded to `bits` significant bits, to nearest, ties to even."""
    if q == 0:
        return Q(0)
    sign = -1 if q < 0 else 1
    q = abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    while Q(2) ** e > q:
        e -= 1
    while Q(2) ** (e + 1) <= q:
        e += 1
    scale = Q(2) ** (bits - 1 - e)
    m = q * scale
    whole = m.numerator // m.denominator
    rest = m - whole
    if rest > Q(1, 2) or (rest == Q(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


def x(q):  # one operation of the 64-bit-significand format
    return rnd(q, 64)


def d(q):  # stored as a double
    return rnd(q, 53)


def dbl(text):  # a typed figure or constant: the double nearest its decimal text
    return d(Q(text))


PI = dbl("3.1415926535")
CONSTANTS = {"first": d(Q(29, 5)), "second3": d(Q(13, 4)), "second4": d(Q(27, 7)),
             "third": d(Q(25, 9)), "top": d(Q(23, 11)), "short": d(Q(7, 3))}
LAYOUTS = {
    "3": [("Prima: ", "Prima", "first", 18, 10), ("Seconda: ", "Seconda", "second3", 10, 10),
          ("Terza: ", "Terza \n", "top", 10, 10)],
    "4": [("Prima: ", "Prima", "first", 18, 10), ("Seconda: ", "Seconda", "second4", 10, 10),
          ("Terza: ", "Terza", "third", 10, 10), ("Quarta: ", "Quarta \n", "top", 10, 10)],
    "c": [("Prima: ", "Prima", "first", 18, 10), ("Seconda: ", "Seconda", "second4", 10, 10),
          ("Terza: ", "Terza", "third", 10, 10), ("Quarta: ", "Quarta \n", "short", 10, 10)],
    "i": [("Prima: ", "Prima", "first", 18, 10), ("Seconda: ", "Seconda", "second4", 10, 10),
          ("Terza: ", "Terza", "third", 10, 10), ("Quarta: ", "Quarta", "top", 10, 10),
          ("Quarta corta: ", "Quarta corta \n", "short", 16, 14)],
}


def tyre_circ(u):
    return d(x(u / PI)), u


def _from_sidewalls(side, rim):
    rimcm = d(x(rim * dbl("2.54")))
    diameter = d(x(side + rimcm))
    return diameter, d(x(diameter * PI))


def tyre_inch(w, rim):
    side = d(x(x(w * dbl("0.0508")) * 100))
    return _from_sidewalls(side, rim)


def tyre_metric(w, aspect, rim):
    wcm = d(x(w / 10))
    side = d(x(x(x(wcm / 100) * aspect) * 2))
    return _from_sidewalls(side, rim)


def ratio(pinion, bell, k):
    return d(x(x(bell / pinion) * k))


def factor(u, g):
    return d(x(x(u * 60) / x(g * 100000)))


def speed(n, f):
    return d(x(n * f))


def g(q, precision):
    """C's %g of the double q (Python formats the exact binary value the same way)."""
    return "%.*g" % (precision, float(q))


def report(pinion, bell, tyre, layout, precision):
    diameter, circumference = tyre
    cols = LAYOUTS[layout]
    ratios = [ratio(pinion, bell, CONSTANTS[c[2]]) for c in cols]
    factors = [factor(circumference, r) for r in ratios]
    out = "Hai scelto la primaria %s/%s. \n" % (g(pinion, precision), g(bell, precision))
    out += "Ecco i rapporti delle singole marce: \n"
    for c, r in zip(cols, ratios):
        out += c[0] + g(r, precision).rjust(4) + "\n"
    out += "Il diametro del pneumatico e' %scm.\n" % g(diameter, precision)
    out += "La circonferenza di rotolamento e' %scm.\n\n\n" % g(circumference, precision)
    out += "".join(c[1].rjust(c[3]) for c in cols) + "\n"
    for n in range(1000, 12001, 500):
        out += str(n).rjust(6) + ": "
        out += "".join(g(speed(n, f), 3).rjust(c[4]) for c, f in zip(cols, factors))
        out += "\n\n"
    return out


def report_for(args, precision=6):
    """The report for command-line style arguments, e.g. ["inch", "3.00", "10", "14", "50", "4"]."""
    kind, figs = args[0], args[1:]
    if kind == "circ":
        tyre, rest = tyre_circ(dbl(figs[0])), figs[1:]
    elif kind == "inch":
        tyre, rest = tyre_inch(dbl(figs[0]), dbl(figs[1])), figs[2:]
    else:
        tyre, rest = tyre_metric(dbl(figs[0]), dbl(figs[1]), dbl(figs[2])), figs[3:]
    return report(dbl(rest[0]), dbl(rest[1]), tyre, rest[2], precision)


def main(argv):
    precision = 6
    if "--precision" in argv:
        i = argv.index("--precision")
        precision = int(argv[i + 1])
        del argv[i:i + 2]
    sys.stdout.write(report_for(argv, precision))


if __name__ == "__main__":
    main(sys.argv[1:])
