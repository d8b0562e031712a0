// The chart read back from the page's SVG as drawn, the native tables to hold it against, and answers typed to reach a report.
import { readFileSync } from "node:fs";
import { typeline, untilwaiting } from "./chromium.mjs";

const casesdir = new URL("../../../tests/e2e/cases/", import.meta.url);

// Types answers, each when the program waits for it, then waits for its next wait.
export async function play(page, answers) {
    for (const answer of answers) {
        await untilwaiting(page);
        await typeline(page, answer);
    }
    await untilwaiting(page);
}

// What the chart draws: its axes as the grid lines and their labels place
// them, and each report's lines with their names and points, the earlier
// report first. Read from the SVG alone, so any browser's driver can use it.
export async function readchart(page) {
    return page.evaluate(() => {
        const svg = document.getElementById("graficosvg");
        const number = (node, name) => Number(node.getAttribute(name));
        const grid = [...svg.querySelectorAll(".assi line")];
        const across = grid.filter((line) => number(line, "y1") === number(line, "y2")).map((line) => number(line, "y1"));
        const up = grid.filter((line) => number(line, "x1") === number(line, "x2")).map((line) => number(line, "x1"));
        const kmh = [...svg.querySelectorAll(".tacca-y")].map((label) => Number(label.textContent));
        const rpm = [...svg.querySelectorAll(".tacca-x")].map((label) => Number(label.textContent));
        return {
            // Horizontal grid lines from the bottom up, one per km/h label.
            kmh: { values: kmh, at: across.sort((p, q) => q - p) },
            // Vertical grid lines from the left, one every 1000 rpm.
            rpm: { values: rpm, at: up.sort((p, q) => p - q) },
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

// The y of a speed on the chart's axis, from its lowest and highest labels.
export function yof(chart, kmh) {
    const { values, at } = chart.kmh;
    const last = values.length - 1;
    return at[0] + ((kmh - values[0]) / (values[last] - values[0])) * (at[last] - at[0]);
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
