// The grid's setups: the two questions it changes named as the program names them, tooth counts stepped in decimal, the window kept above zero, a pass's answers with other teeth, and the target's nearest cells.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { reportpass, stepteeth, teethsteps, toothquestions, withteeth } from "../../grid/gridsetup.js";
import { nearestcells, targetspeed } from "../../grid/gridtarget.js";

// The program's names for its questions, read from the C++ header: each
// `case question::x:` with the name it returns.
function programnames() {
    const header = readFileSync(new URL("../../../src/io/questionlist.h", import.meta.url), "utf8");
    return new Map([...header.matchAll(/case question::(\w+):\s*return "(\w+)";/g)].map(([, member, name]) => [member, name]));
}

describe("the questions the grid changes", () => {
    it("are the program's pinion and bell, by the names it gives them", () => {
        const names = programnames();
        assert.equal(toothquestions.pinion, names.get("pinion"));
        assert.equal(toothquestions.bell, names.get("bell"));
    });

    it("leave every other answer, and the order, as the program took them", () => {
        const pass = [
            { question: "tyreknown", text: "n" },
            { question: "notation", text: "1" },
            { question: "width", text: "3.00" },
            { question: "rim", text: "10" },
            { question: "pinion", text: "14" },
            { question: "bell", text: "50" },
            { question: "gearbox", text: "i" },
        ];
        assert.deepEqual(withteeth(pass, "15.5", "44"), ["n", "1", "3.00", "10", "15.5", "44", "i"]);
    });

    it("come from the pass of the last report, up to that report, whatever passes follow", () => {
        const passes = [
            { answers: [{ question: "pinion", text: "14" }, { question: "again", text: "s" }], reportedat: 1 },
            { answers: [{ question: "pinion", text: "15" }, { question: "again", text: "s" }], reportedat: 1 },
            { answers: [{ question: "tyreknown", text: "s" }], reportedat: null },
        ];
        assert.deepEqual(reportpass({ log: { passes } }), [{ question: "pinion", text: "15" }]);
        assert.equal(reportpass({ log: { passes: [passes[2]] } }), null);
    });
});

describe("tooth counts around the report's", () => {
    it("step by whole teeth in decimal, the fraction as it was typed", () => {
        const cases = [
            ["14", 1, "15"],
            ["14.5", -3, "11.5"],
            ["15.3", 1, "16.3"], // 15.3 + 1 in doubles is 16.3 only by luck; 0.1 + 3 is not 3.1
            ["0.1", 3, "3.1"],
            ["14.05", 2, "16.05"],
            ["9.90", 1, "10.90"],
            ["0.5", -1, "-0.5"],
        ];
        for (const [text, step, stepped] of cases) {
            assert.equal(stepteeth(text, step), stepped, `${text} ${step}`);
        }
    });

    it("reach three either side for the pinion and six for the bell, never zero or below", () => {
        assert.deepEqual(teethsteps("14.5", 3), { texts: ["11.5", "12.5", "13.5", "14.5", "15.5", "16.5", "17.5"], own: 3 });
        assert.deepEqual(teethsteps("2", 3), { texts: ["1", "2", "3", "4", "5", "6", "7"], own: 1 });
        assert.deepEqual(teethsteps("1", 3), { texts: ["1", "2", "3", "4", "5", "6", "7"], own: 0 });
        assert.deepEqual(teethsteps("0.5", 2), { texts: ["0.5", "1.5", "2.5", "3.5", "4.5"], own: 0 });
        assert.deepEqual(teethsteps("5", 6).texts, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"]);
    });
});

describe("the target", () => {
    it("reads km/h with a comma or a point, and nothing else", () => {
        const cases = [
            ["90", 90],
            ["87,5", 87.5],
            [" 87.5 ", 87.5],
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
    });
});
