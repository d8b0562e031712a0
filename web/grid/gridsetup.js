// The grid's setups: the report's own pass as the program took it, and the same pass with another pinion and bell, in steps of one tooth around the report's.

// The two questions whose answers the grid changes, named as the program
// names them when it reports an answer taken. Every other answer of the
// pass (the tyre's, the gearbox's) goes back to the program as it took it.
export const toothquestions = Object.freeze({ pinion: "pinion", bell: "bell" });

// Teeth either side of the report's own: the rows are pinions, the columns bells.
export const reach = Object.freeze({ pinion: 3, bell: 6 });

// The answers of the pass that made the run's last report, up to that
// report, each { question, text }; null before any report.
export function reportpass(run) {
    const pass = run.log.passes.filter((each) => each.reportedat !== null).at(-1);
    return pass === undefined ? null : pass.answers.slice(0, pass.reportedat);
}

// The pass with `pinion` and `bell` (answer texts) in place of its own.
export function withteeth(answers, pinion, bell) {
    const texts = { [toothquestions.pinion]: pinion, [toothquestions.bell]: bell };
    return answers.map(({ question, text }) => (question in texts ? texts[question] : text));
}

// The text the pass gave to `question`.
export function answerto(answers, question) {
    return answers.find((answer) => answer.question === question)?.text ?? null;
}

// A decimal answer ("14", "14.5") moved by `step` whole teeth, as a decimal
// text again: stepping the digits keeps the fraction exactly as it was
// typed, where adding in doubles could leave "15.300000000000001". An answer
// in another form (an exponent) is stepped as the number it reads.
export function stepteeth(text, step) {
    const decimal = /^(\d+)(?:\.(\d+))?$/.exec(text);
    if (decimal === null) {
        return String(Number(text) + step);
    }
    const places = decimal[2]?.length ?? 0;
    const scale = 10n ** BigInt(places);
    const scaled = BigInt(decimal[1] + (decimal[2] ?? "")) + BigInt(step) * scale;
    const size = scaled < 0n ? -scaled : scaled;
    const fraction = places === 0 ? "" : "." + String(size % scale).padStart(places, "0");
    return (scaled < 0n ? "-" : "") + String(size / scale) + fraction;
}

// Whether a tooth count's text is above zero.
const positive = (text) => Number(text) > 0;

// `2 * side + 1` tooth counts in steps of one around `text`, never zero or
// below: near zero the window moves up. Answers { texts, own }: the counts'
// texts, and where the report's own lies among them.
export function teethsteps(text, side) {
    let first = -side;
    while (!positive(stepteeth(text, first)) && first < 0) {
        ++first;
    }
    const texts = Array.from({ length: 2 * side + 1 }, (_, index) => stepteeth(text, first + index));
    return { texts, own: 0 - first };
}
