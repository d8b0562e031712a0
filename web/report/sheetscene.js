// The sheet's chart and legend as one scene (chartsvg.js), the same on paper and in the picture: which reports it shows, the chart of their gears, and below it a legend naming each setup and its tyre, wrapped to the chart's width.
import { chartscene } from "./chartdraw.js";
import { setupname, tyrename } from "./chartnames.js";
import { add, node } from "./chartsvg.js";

// The chart's size on the sheet, in its own units: the print scales it to the
// page's width, the picture to its own.
export const sheetchart = { width: 720, height: 300 };

// How the legend names a report drawn: its setup and its tyre, as printed.
export const legendname = (report, previous) => `${setupname(report)}: ${tyrename(report)}${previous ? " (precedente)" : ""}`;

// What the sheet shows of a run's reports (`printed`, each { report, text },
// in order): the last two, the one before the last first, and the last one's
// text as printed, or null before the first report.
export function sheetof(printed) {
    const shown = printed.slice(-2);
    return { shown, text: shown.at(-1)?.text ?? null };
}

const legend = { size: 13, line: 18, gap: 4, sample: 28, indent: 36 };

// `words` in lines no wider than `room` at `size`, each word whole: a word
// wider than the room on its own makes the size smaller, so nothing is cut.
function wrap(words, room, size, measure) {
    const width = (text, at) => measure(node("text", { text, size: at }));
    const widest = Math.max(...words.split(" ").map((word) => width(word, size)));
    const fitted = widest > room ? (size * room) / widest : size;
    const lines = [];
    for (const word of words.split(" ")) {
        const joined = lines.length === 0 ? word : `${lines.at(-1)} ${word}`;
        if (lines.length > 0 && width(joined, fitted) <= room) {
            lines[lines.length - 1] = joined;
        } else {
            lines.push(word);
        }
    }
    return { lines, size: fitted };
}

// Each report's line in the legend: a stroke drawn as its lines are (the
// earlier report's fainter, thinner and dotted), then its names, wrapped.
function legendnode(shown, top, measure) {
    const group = node("g", { attributes: { class: "legenda" } });
    let y = top;
    shown.forEach((report, index) => {
        const previous = index < shown.length - 1;
        const { lines, size } = wrap(legendname(report, previous), sheetchart.width - legend.indent, legend.size, measure);
        const middle = y + legend.line / 2;
        add(group, "line", {
            attributes: { x1: 0, x2: legend.sample, y1: middle, y2: middle },
            stroke: "testo",
            faded: previous,
            width: previous ? 1.5 : 2.5,
            dash: previous ? [3, 3] : undefined,
        });
        lines.forEach((text, at) => add(group, "text", { attributes: { x: legend.indent, y: middle + at * legend.line }, text, size, middle: true, fill: "testo" }));
        y += lines.length * legend.line + legend.gap;
    });
    return { group, bottom: y };
}

// The sheet's scene from the reports shown (sheetof's, values alone):
// answers it, a group, with its width and height in the sheet's units.
export function sheetscene(shown, measure) {
    const { scene } = chartscene(shown, sheetchart.width, sheetchart.height, measure);
    const { group, bottom } = legendnode(shown, sheetchart.height + 8, measure);
    scene.children.push(group);
    return { scene, width: sheetchart.width, height: shown.length === 0 ? sheetchart.height : bottom };
}
