// How the chart names a report and tells its lines apart: the setup, each column's ink, dash and weight, and the inks on paper.

// The setup that names a report: the primary and the rolling circumference.
export function setupname(report) {
    return `${report.pinion}/${report.bell} · ${report.circumference} cm`;
}

export function isshort(report, index) {
    return report.columns[index].shortfourth;
}

// The report's tyre as the program printed it: the diameter and the rolling circumference.
export function tyrename(report) {
    return `pneumatico di ${report.diameter} cm di diametro, ${report.circumference} cm di circonferenza`;
}

// The ink a column's line takes, by name: each of four gears its own, the
// short fourth another. The page's styles give each name a colour in each
// colour scheme (chart.css); the paper palette below gives them on paper.
export const inkname = (report, index) => (isshort(report, index) ? "corta" : `marcia-${index % 4}`);

// A line's weight and dash: the last report's full and solid, its short
// fourth dashed; the earlier report's thinner and dotted (dot-dashed for its
// short fourth), so that it stands apart by more than its fainter ink.
export function linelook(report, index, previous) {
    const short = isshort(report, index);
    if (previous) {
        return { width: 1.5, dash: short ? [8, 3, 2, 3] : [3, 3] };
    }
    return { width: 2.5, dash: short ? [8, 5] : undefined };
}

// `share` of `colour` over `behind`, both #rrggbb.
export function fade(colour, behind, share) {
    const channels = (hex) => [1, 3, 5].map((at) => Number.parseInt(hex.slice(at, at + 2), 16));
    const under = channels(behind);
    return `#${channels(colour)
        .map((value, i) => Math.round(value * share + under[i] * (1 - share)).toString(16).padStart(2, "0"))
        .join("")}`;
}

// On white, paper and the picture: Okabe and Ito's order (orange, blue,
// bluish green, then a fourth and the short fourth's reddish purple), each
// darkened to at least 4.5:1 against white, their yellow, which white would
// swallow, made black. The earlier report's lines take four fifths of their
// ink, still at least 3:1.
const paperinks = {
    sfondo: "#ffffff",
    testo: "#000000",
    titolo: "#000000",
    griglia: "#cccccc",
    zero: "#666666",
    "marcia-0": "#b06000",
    "marcia-1": "#0070b0",
    "marcia-2": "#007858",
    "marcia-3": "#000000",
    corta: "#b03c88",
};
const lines = ["testo", "marcia-0", "marcia-1", "marcia-2", "marcia-3", "corta"];
export const paperpalette = { ...paperinks, faded: Object.fromEntries(lines.map((name) => [name, fade(paperinks[name], paperinks.sfondo, 0.8)])) };
