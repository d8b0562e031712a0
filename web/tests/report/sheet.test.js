// The sheet and the picture from one scene, apart from a browser: which reports they show, the picture's size, a legend never cut, paper's inks at 3:1 on white, and the same lines in the sheet's SVG and on the picture's canvas.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { linelook, paperpalette } from "../../report/chartnames.js";
import { drawscene } from "../../report/chartdraw.js";
import { paintscene } from "../../report/scenepaint.js";
import { picturescene } from "../../report/picture.js";
import { legendname, sheetof, sheetscene } from "../../report/sheetscene.js";
import { contrast } from "../harness/contrast.mjs";

// A four-speed report of the table's 23 rows (1000 to 12000 rpm), its gears
// topping at 40, 60, 80 and 100 km/h; `setup` its names as printed.
function report(setup = {}, shortfourth = false) {
    const labels = ["Prima", "Seconda", "Terza", shortfourth ? "Quarta corta" : "Quarta"];
    const rows = Array.from({ length: 23 }, (_, r) => {
        const rpm = 1000 + 500 * r;
        return { rpm, speeds: [40, 60, 80, 100].map((top) => ({ kmh: (top * rpm) / 12000, printed: String((top * rpm) / 12000) })) };
    });
    return { pinion: "14", bell: "50", circumference: "128", diameter: "40.6", columns: labels.map((label, i) => ({ label, shortfourth: shortfourth && i === 3 })), rows, ...setup };
}

// Text as wide as a sans-serif's average letter, 0.6 of its size each.
const measure = (text) => text.text.length * 0.6 * (text.size ?? 12);

const nodes = (scene, name) => [...(scene.name === name ? [scene] : []), ...scene.children.flatMap((child) => nodes(child, name))];

describe("what the sheet shows of a run", () => {
    const pairs = ["128", "130", "132"].map((circumference) => ({ report: report({ circumference }), text: `prospetto a ${circumference} cm\n` }));
    const cases = [
        { count: 0, shown: [], text: null },
        { count: 1, shown: ["128"], text: "prospetto a 128 cm\n" },
        { count: 2, shown: ["128", "130"], text: "prospetto a 130 cm\n" },
        { count: 3, shown: ["130", "132"], text: "prospetto a 132 cm\n" },
    ];
    for (const { count, shown, text } of cases) {
        it(`of ${count} reports: ${shown.length === 0 ? "none" : shown.join(" cm behind ") + " cm"}, the last one's text`, () => {
            const sheet = sheetof(pairs.slice(0, count));
            assert.deepEqual([sheet.shown.map(({ report }) => report.circumference), sheet.text], [shown, text]);
            // The chart draws those, the earlier behind; the legend names them.
            const { scene } = sheetscene(sheet.shown.map(({ report }) => report), measure);
            const groups = nodes(scene, "g").filter((group) => group.attributes.class?.startsWith("prospetto"));
            assert.deepEqual(
                groups.map((group) => group.attributes["aria-label"]),
                shown.map((cm, i) => `${i < shown.length - 1 ? "Prospetto precedente" : "Prospetto"} 14/50 · ${cm} cm`)
            );
        });
    }
});

describe("the picture", () => {
    // 720 units of the sheet's chart and 16 either side, at 1.5 pixels a unit.
    it("is 1128 px wide, as tall as its title, chart and legend", () => {
        const shown = [report(), report({ circumference: "130" })];
        const sheet = sheetscene(shown, measure);
        const picture = picturescene(shown, measure);
        assert.equal(picture.width, 1128);
        assert.equal(picture.height, Math.round((16 + 30 + sheet.height + 16) * 1.5));
    });

    // A legend line at 13 units is 7.8 a letter: 684 units beside the
    // stroke hold 87 letters. Names of 16-letter figures run to 125 and 140
    // letters, two lines each. A figure of 120 digits fits no line at 13: set
    // at 13 × 684 / 936 = 9.5, a line holds it alone, 120 letters, so its
    // name takes five: "14/50 ·", the figure, "cm: … diametro,", the figure
    // again, "cm di circonferenza".
    const long = "1234567890.12345";
    const names = [
        { what: "the run's two setups of ordinary names", setups: [{}, { circumference: "127.674", diameter: "40.641" }], lines: 2 },
        { what: "names too long for a line, wrapped", setups: [{ circumference: long, diameter: long }, { pinion: long, bell: long, circumference: long, diameter: long }], lines: 4 },
        { what: "a word too long for a line, set smaller", setups: [{ circumference: "9".repeat(120) }], lines: 5 },
    ];
    for (const { what, setups, lines } of names) {
        it(`names every setup whole within its width: ${what}`, () => {
            const shown = setups.map((setup) => report(setup));
            const { scene, width } = sheetscene(shown, measure);
            const legend = scene.children.find((child) => child.attributes.class === "legenda");
            const texts = nodes(legend, "text");
            assert.equal(texts.length, lines);
            for (const text of texts) {
                assert.ok(text.attributes.x >= 0 && text.attributes.x + measure(text) <= width + 1e-9, `"${text.text}" at ${text.attributes.x}, ${measure(text)} wide`);
            }
            // Each setup's name, line by line, in order, nothing left out.
            assert.equal(texts.map((text) => text.text).join(" "), shown.map((shownreport, i) => legendname(shownreport, i < shown.length - 1)).join(" "));
            // The lines one under another, none over the next.
            texts.slice(1).forEach((text, i) => assert.ok(text.attributes.y - texts[i].attributes.y >= text.size, `${texts[i].text} / ${text.text}`));
        });
    }
});

describe("paper's inks", () => {
    const white = paperpalette.sfondo;
    const inks = ["marcia-0", "marcia-1", "marcia-2", "marcia-3", "corta"];

    it("are white behind black text", () => {
        assert.equal(white, "#ffffff");
        assert.equal(contrast(paperpalette.testo, white), 21);
    });

    for (const ink of inks) {
        it(`${ink}: at least 3:1 against white, the earlier report's too`, () => {
            assert.ok(contrast(paperpalette[ink], white) >= 3, `${paperpalette[ink]}: ${contrast(paperpalette[ink], white)}`);
            assert.ok(contrast(paperpalette.faded[ink], white) >= 3, `${paperpalette.faded[ink]}: ${contrast(paperpalette.faded[ink], white)}`);
            // Fainter than the last report's, not the same.
            assert.ok(contrast(paperpalette.faded[ink], white) < contrast(paperpalette[ink], white));
        });
    }

    it("are five, told apart from each other", () => {
        assert.equal(new Set(inks.map((ink) => paperpalette[ink])).size, 5);
    });

    it("the earlier report's lines are thinner and dashed apart from the last's", () => {
        for (const shortfourth of [false, true]) {
            const shown = report({}, shortfourth);
            for (let column = 0; column < 4; ++column) {
                const [earlier, last] = [true, false].map((previous) => linelook(shown, column, previous));
                assert.ok(earlier.width < last.width, `${column}: ${earlier.width} / ${last.width}`);
                assert.notDeepEqual(earlier.dash, last.dash);
            }
        }
    });
});

// Just enough of a document for the SVG: nodes that keep their name,
// attributes, text and children.
function fakesvg() {
    const doc = {
        createElementNS: (ns, name) => ({
            name,
            ownerDocument: doc,
            attributes: {},
            children: [],
            textContent: "",
            setAttribute(key, value) {
                this.attributes[key] = String(value);
            },
            appendChild(child) {
                this.children.push(child);
            },
            replaceChildren() {
                this.children = [];
            },
        }),
    };
    return doc.createElementNS(null, "g");
}

// A canvas's 2D context that keeps each stroke: its colour, width, dash and path.
function recordingcontext() {
    const strokes = [];
    let path = [];
    return {
        strokes,
        save() {},
        restore() {},
        translate() {},
        setLineDash(dash) {
            this.dash = dash;
        },
        beginPath() {
            path = [];
        },
        moveTo(x, y) {
            path.push([x, y]);
        },
        lineTo(x, y) {
            path.push([x, y]);
        },
        arc() {},
        fill() {},
        fillText() {},
        stroke() {
            strokes.push({ colour: this.strokeStyle, width: this.lineWidth, dash: this.dash.join(" "), points: path.map(([x, y]) => `${x},${y}`).join(" ") });
        },
    };
}

describe("one scene, on paper and in the picture", () => {
    it("draws each line in the sheet's SVG as the picture paints it: its ink from the palette, width, dash and points", () => {
        const shown = [report({ circumference: "130" }, true), report()];
        const { scene } = sheetscene(shown, measure);
        const svg = fakesvg();
        drawscene(scene, svg, paperpalette);
        const drawn = (element) => (element.name === "polyline" ? [element] : element.children.flatMap(drawn));
        const fromsvg = drawn(svg).map(({ attributes }) => ({ colour: attributes.stroke, width: Number(attributes["stroke-width"]), dash: attributes["stroke-dasharray"] ?? "", points: attributes.points }));
        const context = recordingcontext();
        paintscene(scene, context, paperpalette);
        const frompicture = context.strokes.filter((stroke) => stroke.points.split(" ").length > 2);
        assert.deepEqual(frompicture, fromsvg);
        // The earlier report faded, thin and dotted, its short fourth dot-dashed; the last full and solid, its fourth black.
        const { faded } = paperpalette;
        assert.deepEqual(
            fromsvg.map(({ colour, width, dash }) => [colour, width, dash]),
            [
                [faded["marcia-0"], 1.5, "3 3"],
                [faded["marcia-1"], 1.5, "3 3"],
                [faded["marcia-2"], 1.5, "3 3"],
                [faded.corta, 1.5, "8 3 2 3"],
                [paperpalette["marcia-0"], 2.5, ""],
                [paperpalette["marcia-1"], 2.5, ""],
                [paperpalette["marcia-2"], 2.5, ""],
                [paperpalette["marcia-3"], 2.5, ""],
            ]
        );
    });
});
