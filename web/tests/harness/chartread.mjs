// The chart read back from the page's SVG as drawn and held against the native tables.
import assert from "node:assert/strict";
import { until } from "./logreader.mjs";

// Once the chart shows the reports the page holds (the last two), drawn at
// its size. It is set up when the browser is idle, which a busy machine may
// put off, and draws in the frame after a report or a change of its size;
// out of view (a phone held upright shows the log) it draws nothing.
export const untilchart = (driver) =>
    until(driver, "the chart to draw the page's reports at its size", () =>
        driver.evaluate(() => {
            const svg = document.getElementById("graficosvg");
            const reports = window.zefropage.reports.slice(-2);
            const groups = [...svg.querySelectorAll("g.prospetto")];
            const [width, height] = (svg.getAttribute("viewBox") ?? "").split(" ").slice(2).map(Number);
            const setup = (report) => `${report.pinion}/${report.bell} · ${report.circumference} cm`;
            return (
                svg.clientWidth > 0 &&
                width === Math.floor(svg.clientWidth) &&
                height === Math.floor(svg.clientHeight) &&
                svg.querySelector(".assi") !== null &&
                groups.length === reports.length &&
                groups.every((group, i) => group.getAttribute("aria-label").endsWith(setup(reports[i])) && group.querySelectorAll("polyline").length === reports[i].columns.length)
            );
        })
    );

// What the chart draws, once it shows the page's reports: its axes as their
// labels mark them, and each report's lines with their names and points, the
// earlier report first. Read from the SVG alone, so any browser's driver can use it.
export async function readchart(driver) {
    await untilchart(driver);
    return driver.evaluate(() => {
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

// Half a unit of a printed figure's last digit: the table's "123" stands for
// anything from 122.5 to 123.5.
const halfunit = (figure) => {
    const digits = figure.replace(/^0\.0*/, "").replace(".", "").length;
    const exponent = Math.floor(Math.log10(Math.abs(Number(figure))));
    return 0.5 * 10 ** (exponent - digits + 1);
};

// Every line of a report (one of readchart's) runs through the native
// table's speeds, a vertex a row from 1000 to 12000 rpm, placed through the
// axes as their labels mark them: within one pixel beyond what the printed
// digits leave open.
export function assertlines(chart, report, native) {
    const first = native.rows[0];
    const last = native.rows.at(-1);
    assert.deepEqual([first.rpm, last.rpm], [1000, 12000]);
    assert.deepEqual(report.lines.map((line) => line.name), native.labels);
    // The axis is labelled at both ends.
    assert.deepEqual([chart.rpm.values[0], chart.rpm.values.at(-1)], [1000, 12000]);
    report.lines.forEach((line, index) => {
        assert.equal(line.points.length, 23, line.name);
        for (const [[x, y], row] of line.points.map((point, row) => [point, native.rows[row]])) {
            const figure = row.speeds[index];
            const kmh = Number(figure);
            const room = Math.abs(placeon(chart.kmh, kmh + halfunit(figure)) - placeon(chart.kmh, kmh)) + 1;
            assert.ok(Math.abs(x - placeon(chart.rpm, row.rpm)) <= 1, `${line.name} at ${row.rpm}: x ${x}`);
            assert.ok(Math.abs(y - placeon(chart.kmh, kmh)) <= room, `${line.name} at ${row.rpm}: y ${y}, ${figure} km/h is at ${placeon(chart.kmh, kmh)} ± ${room}`);
        }
    });
    // The axis runs from 0 to a round number above every speed drawn.
    const top = chart.kmh.values.at(-1);
    assert.equal(chart.kmh.values[0], 0);
    assert.ok(native.rows.every((row) => row.speeds.every((speed) => Number(speed) < top)), `top ${top}`);
}
