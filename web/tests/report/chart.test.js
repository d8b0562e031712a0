// Unit tests of the chart's arithmetic and drawing apart from a browser: its axes, which engine speeds carry a label, which row it reads, and speeds no axis can hold.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { namesnode, reportnode } from "../../report/chartlines.js";
import { nearestrow, steprow } from "../../report/chartrows.js";
import { plotarea, rpmmarks, speedaxis, speedticks } from "../../report/chartscale.js";

// A report of the table's 23 rows, 1000 to 12000 rpm, each gear's speed
// growing with the engine's to `tops[i]` at 12000 (speeds as the program
// hands them over: the figure and its printed text).
function report(tops, columns = tops.map((_, i) => ({ label: `Marcia ${i + 1}`, shortfourth: false }))) {
    const rows = Array.from({ length: 23 }, (_, r) => {
        const rpm = 1000 + 500 * r;
        return { rpm, speeds: tops.map((top) => ({ kmh: (top * rpm) / 12000, printed: String((top * rpm) / 12000) })) };
    });
    return { pinion: "14", bell: "50", circumference: "128", columns, rows };
}

describe("the speed axis", () => {
    // Seven steps or a few more, of 1, 2 or 5 times a power of ten, from 0
    // to the first step above the top speed: 122 / 7 = 17.4 km/h a step
    // rounds up to 20, and 6 × 20 = 120 lies below 122, so up to 140.
    const cases = [
        { what: "a four-speed table up to 122 km/h", tops: [44, 66.1, 91.8, 122], axis: { low: 0, high: 140, step: 20 } },
        { what: "a top speed on a step is passed by one more", tops: [120], axis: { low: 0, high: 140, step: 20 } },
        { what: "44 km/h: 6.3 a step rounds up to 10", tops: [44], axis: { low: 0, high: 50, step: 10 } },
        { what: "a negative circumference's speeds, down to -30: 4.3 a step rounds to 5", tops: [-30], axis: { low: -35, high: 5, step: 5 } },
        { what: "no report: an axis to 100", tops: null, axis: { low: 0, high: 100, step: 20 } },
        { what: "only speeds no axis can hold: as with none", tops: [Infinity, NaN, -Infinity, 1.5e308], axis: { low: 0, high: 100, step: 20 } },
        { what: "speeds beyond 1e300 left out beside ordinary ones", tops: [122, Infinity, NaN, 1.5e308, -1.5e308], axis: { low: 0, high: 140, step: 20 } },
        { what: "speeds too small for any step: as with none", tops: [5e-324], axis: { low: 0, high: 100, step: 20 } },
    ];
    for (const { what, tops, axis } of cases) {
        it(what, () => assert.deepEqual(speedaxis(tops === null ? [] : [report(tops)]), axis));
    }

    // 1.5e308 km/h would have put the round number above it past the
    // largest double, and the ticks up to it without end.
    it("keeps its ends and ticks finite for the largest speeds it draws", () => {
        for (const top of [1e300, -1e300]) {
            const { low, high, ticks } = speedticks([report([top])]);
            assert.ok(Number.isFinite(low) && Number.isFinite(high) && low <= top && top <= high, `${top}: ${low} to ${high}`);
            assert.ok(ticks.length <= 16 && ticks.every((tick) => Number.isFinite(tick.kmh)), `${top}: ${ticks.length} ticks`);
        }
    });

    it("labels its ticks as round figures, an exponent from a million on", () => {
        // Steps of 0.1: their sums' stray digits (3 × 0.1 = 0.30000000000000004) are not shown.
        assert.deepEqual(speedticks([report([0.66])]).ticks.map((tick) => tick.label), ["0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"]);
        // 2.5e6 / 7 = 357143 a step rounds up to 500000.
        assert.deepEqual(speedticks([report([2.5e6])]).ticks.map((tick) => tick.label), ["0", "500000", "1e+6", "1.5e+6", "2e+6", "2.5e+6", "3e+6"]);
    });
});

describe("the engine speeds across", () => {
    // A plot from 0 to `plot` px, 1000 to 12000 rpm: 11 000 rpm across, so
    // plot / 11 px each 1000. A label every 1000, 2000, 3000 or 5000 rpm,
    // the first whose spacing is at least 1.25 × the widest label; 12000 is
    // labelled apart, and no other label comes closer to it than that spacing.
    const cases = [
        { plot: 550, widest: 40, labelled: [1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000], why: "50 px each 1000, just room for 40 × 1.25" },
        { plot: 550, widest: 41, labelled: [1000, 3000, 5000, 7000, 9000], why: "not room for 41 × 1.25: every 2000, 11000 too close to 12000" },
        { plot: 110, widest: 40, labelled: [1000, 6000], why: "10 px each 1000: every 5000, 11000 too close to 12000" },
        { plot: 55, widest: 40, labelled: [1000], why: "no spacing fits: the ends alone" },
    ];
    for (const { plot, widest, labelled, why } of cases) {
        it(`${plot} px wide, labels ${widest} px: ${why}`, () => {
            const marks = rpmmarks({ left: 0, right: plot, rpm: { first: 1000, last: 12000 } }, widest);
            assert.deepEqual(marks.map((mark) => mark.rpm), Array.from({ length: 12 }, (_, i) => 1000 * (i + 1)), "a grid line each 1000 rpm");
            assert.deepEqual(marks.filter((mark) => mark.labelled).map((mark) => mark.rpm), labelled);
        });
    }
});

describe("the row read", () => {
    const rows = report([122]).rows;

    // Rows every 500 rpm from 1000: 6000 is row 10.
    const nearest = [
        { rpm: 6000, row: 10, why: "on a row" },
        { rpm: 6200, row: 10, why: "nearer the row below" },
        { rpm: 6300, row: 11, why: "nearer the row above" },
        { rpm: 6250, row: 10, why: "halfway: the lower" },
        { rpm: 0, row: 0, why: "left of the first row" },
        { rpm: 40000, row: 22, why: "right of the last row" },
    ];
    for (const { rpm, row, why } of nearest) {
        it(`under ${rpm} rpm, row ${row} (${why})`, () => assert.equal(nearestrow(rows, rpm), row));
    }

    it("under a pointer anywhere across the chart, the rows at its edges included", () => {
        // 600 px wide: the plot from 35 px (14 + 7 × "140".length) to 504 (600 − 96), 469 px for 11 000 rpm.
        const area = plotarea(600, 400, [report([122])]);
        assert.deepEqual([area.left, area.right, area.x(1000), area.x(12000), area.y(0), area.y(140)], [35, 504, 35, 504, 360, 16]);
        const under = (x) => rows[nearestrow(rows, area.rpmat(x))].rpm;
        assert.deepEqual([0, 34, 35, 504, 505, 600].map(under), [1000, 1000, 1000, 12000, 12000, 12000]);
        // 6000 rpm lies 5/11 of the way across, at 248.2 px.
        assert.deepEqual([248, 248.2 + 469 / 44 - 0.5, 248.2 + 469 / 44 + 0.5].map(under), [6000, 6000, 6500]);
    });

    const steps = [
        { from: null, step: 1, to: 0, why: "ArrowRight first reads the first row" },
        { from: null, step: -1, to: 22, why: "ArrowLeft first reads the last row" },
        { from: 5, step: 1, to: 6, why: "one row on" },
        { from: 5, step: -1, to: 4, why: "one row back" },
        { from: 0, step: -1, to: 0, why: "stops at the first row" },
        { from: 22, step: 1, to: 22, why: "stops at the last row" },
    ];
    for (const { from, step, to, why } of steps) {
        it(`a key from row ${from} by ${step}: row ${to} (${why})`, () => assert.equal(steprow(from, step, 23), to));
    }
});

describe("speeds no axis can hold", () => {
    // Absurd tooth counts or circumferences give speeds that are infinite,
    // not a number, or beyond 1e300: those rows have no point on their
    // gear's line, and a gear that ends on one has no name at its end.
    const drawn = report([100, 100, 100, 100]);
    drawn.rows[3].speeds[0].kmh = Infinity;
    drawn.rows[4].speeds[0].kmh = NaN;
    drawn.rows[5].speeds[0].kmh = 1.5e308;
    for (const row of drawn.rows) {
        row.speeds[1].kmh = Infinity;
    }
    drawn.rows[22].speeds[2].kmh = NaN;
    const area = plotarea(600, 400, [drawn]);

    it("leave a gap in the line, never a point out of the chart", () => {
        const points = reportnode(drawn, area, false).children.map((line) => line.points);
        assert.deepEqual(points.map((line) => line.length), [20, 0, 22, 23]);
        for (const [x, y] of points.flat()) {
            assert.ok(x >= area.left && x <= area.right && y >= area.top && y <= area.bottom, `${x},${y}`);
        }
    });

    it("leave the gear they end on unnamed", () => {
        assert.deepEqual(namesnode(drawn, area).children.map((name) => name.text), ["Marcia 1", "Marcia 4"]);
    });
});
