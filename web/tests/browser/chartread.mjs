// The chart read back from the page's SVG as drawn, the native tables to hold it against, and answers typed to reach a report.
import { readFileSync } from "node:fs";
import { after, before } from "node:test";
import { launch, openpage, typeline, untilwaiting } from "./chromium.mjs";

const casesdir = new URL("../../../tests/e2e/cases/", import.meta.url);

// One browser and one page for the tests of a suite, opened before them and closed after.
export function suitepage(options) {
    const opened = {};
    before(async () => {
        opened.browser = await launch();
        opened.page = await openpage(opened.browser, options);
    });
    after(async () => opened.browser && opened.browser.close());
    return opened;
}

// Types answers, each when the program waits for it, then waits for its next wait.
export async function play(page, answers) {
    for (const answer of answers) {
        await untilwaiting(page);
        await typeline(page, answer);
    }
    await untilwaiting(page);
}

// What the chart draws: its axes as their labels mark them, and each report's lines with their names and points, the earlier
// report first. Read from the SVG alone, so any browser's driver can use it.
export async function readchart(page) {
    return page.evaluate(async () => {
        // The chart draws in the frame after a report.
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const svg = document.getElementById("graficosvg");
        const number = (node, name) => Number(node.getAttribute(name));
        // Each axis as its labels mark it: the figure, and where it stands across or up.
        const labels = (name, at) =>
            [...svg.querySelectorAll(name)].map((label) => ({ value: Number(label.textContent), at: number(label, at) })).sort((p, q) => p.value - q.value);
        const axis = (marks) => ({ values: marks.map((mark) => mark.value), at: marks.map((mark) => mark.at) });
        return {
            kmh: axis(labels(".tacca-y", "y")),
            rpm: axis(labels(".tacca-x", "x")),
            reports: [...svg.querySelectorAll("g.prospetto")].map((group) => ({
                name: group.getAttribute("aria-label"),
                previous: group.classList.contains("precedente"),
                opacity: Number(getComputedStyle(group).opacity),
                lines: [...group.querySelectorAll("polyline")].map((line) => ({
                    name: line.getAttribute("aria-label"),
                    dashed: line.hasAttribute("stroke-dasharray"),
                    width: parseFloat(getComputedStyle(line).strokeWidth),
                    points: line
                        .getAttribute("points")
                        .trim()
                        .split(/\s+/)
                        .map((point) => point.split(",").map(Number)),
                })),
            })),
            legend: [...document.querySelectorAll("#legenda li")].map((item) => item.textContent),
        };
    });
}

// Where a figure lies on an axis (chart.kmh or chart.rpm), from its lowest and highest labels.
export function placeon(axis, value) {
    const { values, at } = axis;
    const last = values.length - 1;
    return at[0] + ((value - values[0]) / (values[last] - values[0])) * (at[last] - at[0]);
}

// A native case's report tables as printed: each report's column labels
// (the header, split where two spaces part them) and rows of printed
// figures; and each report's text, from its first line to its last row.
export function nativereports(name) {
    const lines = readFileSync(new URL(`${name}/expected`, casesdir), "latin1").split("\n");
    const reports = [];
    lines.forEach((line, index) => {
        if (line.startsWith("Hai scelto la primaria ")) {
            reports.push({ first: index, labels: null, rows: [] });
        }
        const report = reports.at(-1);
        if (!report) {
            return;
        }
        if (report.labels === null && /^ {8,}Prima/.test(line)) {
            report.labels = line.trim().split(/ {2,}/);
        } else if (/^ *\d+: /.test(line)) {
            const [rpm, ...speeds] = line.trim().split(/:? +/);
            report.rows.push({ rpm: Number(rpm), speeds });
            report.last = index;
        }
    });
    return reports.map(({ first, last, labels, rows }) => ({ labels, rows, text: lines.slice(first, last + 1).join("\n") + "\n" }));
}
