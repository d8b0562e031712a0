#!/usr/bin/env python3
"""Writes the main end-to-end cases: each case's input and the whole output the
program must give for it, built piece by piece from the dialogue's texts (a
question is its prompt followed by one line break; piped answers are not
echoed) and from the reference model's report. Run it from anywhere; it
rewrites cases/<name>/{input,expected} for the cases below and leaves any
other case folder alone."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference as ref  # noqa: E402

TYRE = "Se sai la circonferenza del pneumatico premi [s]: "
CIRC = "Inserisci la circonferenza (in cm): "
MEASURES = "Inserisci le misure del pneumatico.\n"
NOTATION = "Se sono del tipo 3.00-10 premi [1], se sono del tipo 90/90-10 premi [2]: "
WIDTH = "Inserisci la larghezza del battistrada: "
ASPECT = "Inserisci il tipo della spalla: "
RIM = "Inserisci il diametro del cerchio: "
PINION = "Inserisci il numero dei denti del pignoncino: "
BELL = "Inserisci il numero dei denti della campana: "
GEARBOX = ("Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece vuoi "
           "stampare una tabella con cambio a 4 marce affiancata dai valori della quarta corta "
           "premi [i]. ")
AGAIN = "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare) "
BAD_OPTION = "Hai scelto un'opzione non valida.\n"
BAD_TEETH = "ERRORE: Il numero dei denti deve essere positivo! \n"
BAD_GEARBOX = "Hai scelto un'opzione non valida. \n\n"
BAD_NUMBER = "ERRORE: Valore non valido, inserisci un numero (es. 3.00 oppure 90). \n"
# The version stays a placeholder, filled in by run_case.sh: a new version
# changes no transcript.
CLOSING = ("\n"
           " Le velocita' sono espresse in km/h. \n"
           " Le velocita' sono indicative, in quanto non si puo' tenere conto di tutti i fattori "
           "(es. usura pneumatici). \n"
           " zefro @VERSION@, calcolatore delle velocita' di uno scooter in ogni marcia, scritto dal "
           "gruppo zefro. \n\n"
           "  Per contatti: zefro@example.org\n\n\n")


def ask(*prompts):
    return "".join(p + "\n" for p in prompts)


def report(args, precision=6):
    """The report for reference.py's arguments, e.g. "inch 3.00 10 14 50 4"."""
    return ref.report_for(args.split(), precision)


CASES = {
    # The worked example: a 3.00-10 tyre, 14/50, four speeds; first report at 6 digits.
    "inch-tyre-four-speed": (
        "n\n1\n3.00\n10\n14\n50\n4\nn\n",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.00 10 14 50 4") + ask(AGAIN) + CLOSING),
    "metric-tyre-short-fourth": (
        "n\n2\n90\n90\n10\n14\n50\nc\nn\n",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, ASPECT, RIM, PINION, BELL, GEARBOX)
        + report("metric 90 90 10 14 50 c") + ask(AGAIN) + CLOSING),
    "circumference-comparison-table": (
        "s\n128\n13\n47\ni\nx\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 128 13 47 i") + ask(AGAIN)
        + CLOSING),
    # The decimal ties of the second gear round down: 25.6 at 4500 rpm, not 25.7.
    "three-speed-decimal-ties": (
        "s\n91\n19\n56\n3\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 91 19 56 3") + ask(AGAIN)
        + CLOSING),
    # The table leaves the precision at 3: the second summary shows 3 digits.
    "second-pass-keeps-three-digits": (
        "s\n128\n14\n50\n4\ns\nn\n1\n3.00\n10\n14\n50\n4\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 128 14 50 4") + ask(AGAIN)
        + ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.00 10 14 50 4", precision=3) + ask(AGAIN) + CLOSING),
    # A second report of the same scooter with one number changed, the bell:
    # the page offers every other answer again, and the rider types only 48.
    "second-pass-changes-the-bell": (
        "n\n1\n3.00\n10\n14\n50\n4\ns\nn\n1\n3.00\n10\n14\n48\n4\nn\n",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.00 10 14 50 4") + ask(AGAIN)
        + ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.00 10 14 48 4", precision=3) + ask(AGAIN) + CLOSING),
    # A circumference with a fraction, as a phone's decimal pad types it.
    "circumference-with-decimals": (
        "s\n131.7\n14\n50\n4\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 131.7 14 50 4") + ask(AGAIN)
        + CLOSING),
    # Answers typed on one line are taken one question at a time.
    "answers-on-one-line": (
        "s 120\n14 50 4 n\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 120 14 50 4") + ask(AGAIN)
        + CLOSING),
    # Each rejection goes straight to the again question, and "s" starts over;
    # "S" at the again question ends the run.
    "every-rejection": (
        "n\n3\ns\ns\n128\n0\n50\ns\ns\n128\n14\n-50\ns\ns\n128\n14\n50\nC\ns\ns 128 14 50 I\nS\n",
        ask(TYRE) + MEASURES + ask(NOTATION) + BAD_OPTION + ask(AGAIN)
        + ask(TYRE, CIRC, PINION, BELL) + BAD_TEETH + ask(AGAIN)
        + ask(TYRE, CIRC, PINION, BELL) + BAD_TEETH + ask(AGAIN)
        + ask(TYRE, CIRC, PINION, BELL, GEARBOX) + BAD_GEARBOX + ask(AGAIN)
        + ask(TYRE, CIRC, PINION, BELL, GEARBOX) + BAD_GEARBOX + ask(AGAIN)
        + CLOSING),
    # "S" is not "s": the tyre is asked by its size marking.
    "upper-case-s-asks-size": (
        "S\n1\n3.00\n10\n20\n20\n3\nn\n",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, RIM, PINION, BELL, GEARBOX)
        + report("inch 3.00 10 20 20 3") + ask(AGAIN) + CLOSING),
    # "si": the i is no number; its line is dropped and the again question reads "s".
    "unreadable-numbers": (
        "si\ns\ns\n1e999 km\nn\n",
        ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN) + ask(TYRE, CIRC) + BAD_NUMBER + ask(AGAIN)
        + CLOSING),
    "zero-circumference": (
        "s\n0\n14\n50\n4\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 0 14 50 4") + ask(AGAIN)
        + CLOSING),
    # Speeds from 999.5 km/h up print in scientific notation.
    "huge-circumference": (
        "s\n100000\n14\n50\n4\nn\n",
        ask(TYRE, CIRC, PINION, BELL, GEARBOX) + report("circ 100000 14 50 4") + ask(AGAIN)
        + CLOSING),
    # The input ends at the rim question: no more questions, the closing notes follow.
    "input-ends-mid-pass": (
        "n\n2\n90\n90",
        ask(TYRE) + MEASURES + ask(NOTATION, WIDTH, ASPECT, RIM) + CLOSING),
    "empty-input": ("", ask(TYRE) + CLOSING),
}


def main(here=os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases")):
    """Writes the cases into the folder `here`, cases/ beside this script by default."""
    for name, (answers, expected) in CASES.items():
        folder = os.path.join(here, name)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "input"), "w", newline="") as f:
            f.write(answers)
        with open(os.path.join(folder, "expected"), "w", newline="") as f:
            f.write(expected)


if __name__ == "__main__":
    main()
