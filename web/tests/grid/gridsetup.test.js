// The grid's setup as the page knows it: the report's pass, a tapped primary's answers, and the target's nearest cells.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { primarypass, reportpass } from "../../grid/gridsetup.js";
import { nearestcells, targetspeed } from "../../grid/gridtarget.js";

describe("the report's pass", () => {
    it("is the pass of the last report, its answers' texts up to that report, whatever passes follow", () => {
        const passes = [
            { answers: [{ text: "14" }, { text: "s" }], reportedat: 1 },
            { answers: [{ text: "15" }, { text: "s" }], reportedat: 1 },
            { answers: [{ text: "s" }], reportedat: null },
        ];
        assert.deepEqual(reportpass({ log: { passes } }), ["15"]);
        assert.equal(reportpass({ log: { passes: [passes[2]] } }), null);
    });

    it("takes a tapped primary's teeth where the program took its own, every other answer as it was", () => {
        const grid = { answers: ["n", "1", "3.00", "10", "14", "50", "i"], pinionat: 4, bellat: 5, pinions: ["13", "14", "15.5"], bells: ["44", "45"] };
        assert.deepEqual(primarypass(grid, 2, 0), ["n", "1", "3.00", "10", "15.5", "44", "i"]);
        assert.deepEqual(grid.answers, ["n", "1", "3.00", "10", "14", "50", "i"]);
    });
});

describe("the target", () => {
    it("reads km/h with a comma or a point, and nothing else", () => {
        const cases = [
            ["90", 90],
            ["87,5", 87.5],
            [" 87.5 ", 87.5],
            ["87.25", 87.25],
            ["87,25", 87.25],
            ["100.", 100],
            [",5", 0.5],
            [".5", 0.5],
            ["", null],
            ["9O", null],
            ["1e2", null],
            ["-3", null],
        ];
        for (const [text, speed] of cases) {
            assert.equal(targetspeed(text), speed, JSON.stringify(text));
        }
    });

    it("marks the three nearest cells and every cell as near as the third, never one that is no number", () => {
        const cells = [
            ["a", 88],
            ["b", 92],
            ["c", 91],
            ["d", 89],
            ["e", Infinity],
            ["f", NaN],
            ["g", 80],
        ].map(([key, kmh]) => ({ key, kmh }));
        const near = (target) => nearestcells(cells, target).map(({ key }) => key).sort();
        // 89 and 91 are one away, 88 and 92 two: both are as near as the third.
        assert.deepEqual(near(90), ["a", "b", "c", "d"]);
        assert.deepEqual(near(91), ["b", "c", "d"]);
        assert.deepEqual(near(null), []);
        // Fewer cells with a figure than are marked: those alone, whatever the target.
        const few = [{ key: "a", kmh: 88 }, { key: "i", kmh: Infinity }, { key: "n", kmh: NaN }, { key: "m", kmh: -Infinity }];
        for (const target of [90, 0, 1e6]) {
            assert.deepEqual(nearestcells(few, target).map(({ key }) => key), ["a"], String(target));
        }
    });
});
