// The grid's marks in Chromium, in the dark scheme, the light one and under forced colours: the own cell framed and the target's nearest underlined (more than a colour, at least 3:1 against what is behind them), the keyboard's cell ringed at least 2 px thick and 3:1, figures and headers readable.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { chromiumtab, launch } from "../harness/chromium.mjs";
import { readgrid, untilgrid } from "../harness/gridread.mjs";
import { cursorline, frames, until, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { siteurl } from "../harness/site.mjs";

// Runs in the page: what the grid draws around its cells, as computed
// colours and widths: the own cell's frame, a nearest cell's line, the
// keyboard's ring on a plain cell and on a nearest one, and each of these
// cells' figure and background, the background seen through a clear cell
// being the box's.
function pagemarks() {
    const box = getComputedStyle(document.getElementById("grigliascorre")).backgroundColor;
    const behind = (cell) => {
        const colour = getComputedStyle(cell).backgroundColor;
        return /^rgba\(.*, 0\)$|^transparent$/.test(colour) ? box : colour;
    };
    const own = document.querySelector('#griglia td[aria-current="true"]');
    const near = document.querySelector("#griglia td[data-obiettivo]:not([aria-current])");
    const plain = document.querySelector('#griglia td[data-riga]:not([data-obiettivo]):not([aria-current="true"])');
    const frame = getComputedStyle(own, "::before");
    const ring = (cell) => {
        cell.focus();
        const style = getComputedStyle(cell);
        return { width: parseFloat(style.outlineWidth), style: style.outlineStyle, colour: style.outlineColor };
    };
    const head = document.querySelector("#griglia thead th");
    return {
        own: { behind: behind(own), text: getComputedStyle(own).color, weight: getComputedStyle(own).fontWeight },
        frame: { width: parseFloat(frame.borderTopWidth), style: frame.borderTopStyle, colour: frame.borderTopColor },
        near: { behind: behind(near), text: getComputedStyle(near).color, line: getComputedStyle(near).textDecorationLine, thickness: parseFloat(getComputedStyle(near).textDecorationThickness), linecolour: getComputedStyle(near).textDecorationColor },
        plain: { behind: behind(plain), text: getComputedStyle(plain).color },
        head: { behind: getComputedStyle(head).backgroundColor, text: getComputedStyle(head).color },
        ring: { plain: ring(plain), near: ring(near), own: ring(own) },
    };
}

// The contrast ratio of two computed colours, "rgb(r, g, b)".
function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, bl] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
            const c = Number(value) / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

const atleast = (ratio, a, b, what) => assert.ok(contrast(a, b) >= ratio, `${what}: ${a} on ${b}, ${contrast(a, b).toFixed(2)}:1`);

const schemes = [
    { name: "the dark scheme", media: [{ name: "prefers-color-scheme", value: "dark" }] },
    { name: "the light scheme", media: [{ name: "prefers-color-scheme", value: "light" }] },
    { name: "forced colours", media: [{ name: "forced-colors", value: "active" }], forced: true },
];

describe("the grid's marks", () => {
    const opened = {};
    before(async () => {
        opened.browser = await launch();
    });
    after(async () => opened.browser?.close());

    for (const scheme of schemes) {
        it(`in ${scheme.name}: the own cell framed, the nearest underlined, the keyboard's ring, all at least 3:1, figures readable`, async () => {
            const page = await chromiumtab(opened.browser, { url: `${siteurl()}#r=s~91~19~56~3` });
            // Forced colours are emulated as the browser's devtools emulate
            // them: puppeteer's own call knows only the colour scheme.
            await (await page.createCDPSession()).send("Emulation.setEmulatedMedia", { features: scheme.media });
            await untilwaiting(page.driver);
            await page.keyboard.press("x");
            await until(page.driver, "the link's report", async () => (await cursorline(page.driver)) === questions[9]);
            await page.click("#vistaprimaria");
            await untilgrid(page.driver, "19", "56");
            await page.click("#grigliaobiettivo");
            await page.keyboard.type("40");
            await until(page.driver, "the target's nearest", async () => (await readgrid(page.driver)).near.length > 0);
            // The keyboard's ring shows once the keyboard has moved the focus.
            await page.focus('#griglia td[aria-current="true"]');
            await page.keyboard.press("ArrowLeft");
            await frames(page.driver);
            const marks = await page.evaluate(pagemarks);
            // The own cell: a frame of its own, bold, against its background and the cells beside.
            assert.ok(marks.frame.width >= 2 && marks.frame.style === "solid", JSON.stringify(marks.frame));
            assert.ok(Number(marks.own.weight) >= 700);
            atleast(3, marks.frame.colour, marks.own.behind, "the own cell's frame");
            atleast(3, marks.frame.colour, marks.plain.behind, "the own cell's frame beside a plain cell");
            atleast(3, marks.frame.colour, marks.near.behind, "the own cell's frame beside a nearest cell");
            // The nearest: a line under the figure, as the figure against its background.
            assert.equal(marks.near.line, "underline");
            assert.ok(marks.near.thickness >= 2, `the line ${marks.near.thickness} px`);
            atleast(3, marks.near.linecolour, marks.near.behind, "the nearest cell's line");
            // The ring on any cell, at least 2 px and 3:1 against the cell.
            for (const [where, ring] of Object.entries(marks.ring)) {
                assert.ok(ring.width >= 2 && ring.style !== "none", `${where}: ${JSON.stringify(ring)}`);
                atleast(3, ring.colour, marks[where].behind, `the ring on a ${where} cell`);
            }
            if (scheme.forced) {
                // Drawn in the system's colours: the ring in Highlight, the frame in CanvasText.
                const system = await page.evaluate(() => {
                    const probe = document.createElement("span");
                    document.body.append(probe);
                    const colour = (value) => {
                        probe.style.color = value;
                        return getComputedStyle(probe).color;
                    };
                    return { highlight: colour("Highlight"), text: colour("CanvasText") };
                });
                assert.equal(marks.ring.plain.colour, system.highlight);
                assert.equal(marks.frame.colour, system.text);
            }
            // Figures and headers at least 4.5:1.
            for (const cell of ["own", "near", "plain", "head"]) {
                atleast(4.5, marks[cell].text, marks[cell].behind, `the ${cell} figure`);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});
