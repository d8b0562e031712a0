// The grid of nearby primaries as a rider sees it, in Chromium with overlay and with classic scrollbars, on phones and desktops: every figure whole or wholly out of view at opening, scrolled anywhere, at its far ends, after the arrows move the keyboard's cell, another gear and a window of another size; the report's own cell in view.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { chromiumtab, launch } from "../harness/chromium.mjs";
import { choosegrid, untilgrid } from "../harness/gridread.mjs";
import { gridseen, pagegridseen, scrollgrid } from "../harness/gridseen.mjs";
import { cursorline, frames, until, untilholds, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { siteurl } from "../harness/site.mjs";

// An inch tyre, 14.5/50 with the short fourth: figures of two to five
// characters, wider in Quarta than in Prima at 1000 rpm.
const link = "r=n~1~3.00~10~14.5~50~i";

const screens = [
    { name: "a 320×640 phone", scrollbars: "overlay", options: { phone: true, width: 320, height: 640 } },
    { name: "a 390×844 phone", scrollbars: "overlay", options: { phone: true, width: 390, height: 844 } },
    { name: "a 1280×800 desktop", scrollbars: "overlay", options: { width: 1280, height: 800 } },
    { name: "a 1280×800 desktop", scrollbars: "classic", options: { width: 1280, height: 800 } },
    { name: "a 390×800 desktop window", scrollbars: "classic", options: { width: 390, height: 800 } },
    { name: "a 320×640 desktop window", scrollbars: "classic", options: { width: 320, height: 640 } },
    // Too low for every row: the box scrolls up and down as well.
    { name: "a 1280×480 desktop", scrollbars: "classic", options: { width: 1280, height: 480 } },
];

const cutwords = (seen) => seen.cut.map(({ text, row, column }) => `${text} (${row},${column})`).join(", ");

// No figure cut, the own cell inside the box; the reading.
function whole(seen, where) {
    assert.equal(seen.cut.length, 0, `${where}: ${cutwords(seen)} cut`);
    assert.ok(seen.page.width <= seen.page.window, `${where}: the page scrolls sideways`);
    return seen;
}

// The grid's box scrolled across and down in steps of a third of a cell, at
// each rest no figure cut; the far ends reached.
async function sweep(driver, where) {
    const { scroll } = await gridseen(driver);
    const step = 15;
    for (let left = 0; left <= scroll.maxleft + step; left += step) {
        await scrollgrid(driver, left);
        whole(await gridseen(driver), `${where}, scrolled across to ${left}`);
    }
    for (let top = 0; top <= scroll.maxtop + step; top += step) {
        await scrollgrid(driver, null, top);
        whole(await gridseen(driver), `${where}, scrolled down to ${top}`);
    }
    await scrollgrid(driver, "end", "end");
    const far = whole(await gridseen(driver), `${where}, at the far right`);
    assert.deepEqual([far.scroll.left, far.scroll.top], [far.scroll.maxleft, far.scroll.maxtop], `${where}: the far end reached`);
    await scrollgrid(driver, 0, 0);
    whole(await gridseen(driver), `${where}, at the far left`);
}

// The figures as seen, once the box has come to rest with none cut: a box
// fits itself in the frame after its room changes.
const untilwhole = (driver, what) => untilholds(driver, what, () => driver.evaluate(pagegridseen), (seen) => seen.cut.length === 0);

// A tab on the link's report, past its pause, showing the grid around 14.5/50.
async function gridopened(browser, options) {
    const page = await chromiumtab(browser, { url: `${siteurl()}#${link}`, ...options });
    await untilwaiting(page.driver);
    await page.keyboard.press("x");
    await until(page.driver, "the link's report", async () => (await cursorline(page.driver)) === questions[9]);
    await page.click("#vistaprimaria");
    await untilgrid(page.driver, "14.5", "50");
    return page;
}

for (const scrollbars of ["overlay", "classic"]) {
    describe(`the grid seen with ${scrollbars} scrollbars`, () => {
        const opened = {};
        before(async () => {
            opened.browser = await launch({ scrollbars });
        });
        after(async () => opened.browser?.close());

        for (const screen of screens.filter((each) => each.scrollbars === scrollbars)) {
            it(`on ${screen.name}: every figure whole or out of view, opened, scrolled anywhere, moved through with the arrows, in another gear`, async () => {
                const page = await gridopened(opened.browser, screen.options);
                const driver = page.driver;
                await frames(driver);
                const opening = whole(await gridseen(driver), "opened");
                const own = opening.figures.find(({ row, column }) => row === 3 && column === 6);
                assert.equal(own.seen, "whole", "the report's own cell in view");
                if (scrollbars === "classic") {
                    const scroller = await page.evaluate(() => {
                        const box = document.getElementById("grigliascorre");
                        return { across: box.scrollWidth > box.clientWidth, bar: box.offsetHeight - box.clientHeight };
                    });
                    assert.ok(!scroller.across || scroller.bar > 0, "classic scrollbars drawn");
                }
                await sweep(driver, screen.name);
                // The arrows move the keyboard's cell to either end: the cell is
                // brought into view whole, clear of the headers.
                await page.focus('#griglia td[aria-current="true"]');
                for (const [key, count] of [["ArrowRight", 6], ["ArrowDown", 3], ["ArrowLeft", 12], ["ArrowUp", 6]]) {
                    for (let press = 0; press < count; ++press) {
                        await page.keyboard.press(key);
                    }
                    const seen = await untilwhole(driver, `the figures whole after ${key}`);
                    const focused = await page.evaluate(() => [document.activeElement.dataset.riga, document.activeElement.dataset.colonna].map(Number));
                    assert.equal(seen.figures.find(({ row, column }) => row === focused[0] && column === focused[1]).seen, "whole", `${key}: the keyboard's cell`);
                }
                // Prima at 1000 rpm: narrower figures, the columns sized again.
                await choosegrid(driver, "Prima", "1000");
                await untilwhole(driver, "the figures whole in another gear");
                await sweep(driver, `${screen.name}, Prima at 1000 rpm`);
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }

        if (scrollbars === "classic") {
            it("on a desktop window made narrower and lower, and wide again: the box fitted to each size", async () => {
                const page = await gridopened(opened.browser, { width: 1280, height: 800 });
                const driver = page.driver;
                for (const [width, height] of [[1100, 520], [700, 800], [1280, 800]]) {
                    await driver.resize(width, height);
                    await untilwhole(driver, `the figures whole at ${width}×${height}`);
                    await sweep(driver, `${width}×${height}`);
                }
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }
    });
}
