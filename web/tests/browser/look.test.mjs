// The page's look as a rider sees it, in Chromium: its name as a heading, a light palette on a phone set light and the dark one kept, a focus ring seen on every control (forced colours too), targets a finger's size, every offered answer and every figure of the log within sight (a desktop's scroll bars too), text spaced out or grown losing nothing, and axe-core finding nothing.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { puppeteerdriver } from "../harness/puppeteerdriver.mjs";
import { siteurl } from "../harness/site.mjs";
import { cursorline, openpage, play, until, untilwaiting } from "../harness/logreader.mjs";
import { nativecase, questions } from "../harness/transcripts.mjs";
import { axeviolations, classicchromium, contrast, firefoxin, pageboxes, pagefocusring, pagehiddencolumns, pagepaints, pagetextspacing } from "../harness/looks.mjs";

// The widest report the program prints: four speeds beside the short fourth.
const { answers } = nativecase("circumference-comparison-table");
const toreport = answers.slice(0, answers.findIndex((answer) => /^[34ci]$/i.test(answer)) + 1);
const togearbox = toreport.slice(0, -1);

const phones = [
    { width: 320, height: 640, phone: true },
    { width: 390, height: 844, phone: true },
];
const desktop = { width: 1280, height: 800 };

// A tab in `browser` at `size`, in the colour scheme given (and forced
// colours where `forced`), at the first screen.
async function opentab(browser, size, { scheme = "dark", forced = false, beforeload } = {}) {
    const page = await chromiumtab(browser, { ...size, beforeload });
    // Through DevTools itself: puppeteer's own call knows no forced colours.
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", {
        features: [
            { name: "prefers-color-scheme", value: scheme },
            { name: "forced-colors", value: forced ? "active" : "none" },
        ],
    });
    await untilwaiting(page.driver);
    return page;
}

// Past the start-up pause, then the answers given.
async function answer(page, given) {
    await page.keyboard.press("Enter");
    await play(page.driver, given);
}

// Once the report's buttons are set up (in an idle moment after the report).
const untilreportbuttons = (page) => until(page.driver, "the report's buttons", () => page.evaluate(() => !document.getElementById("copia").disabled));

describe("the page's name", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    for (const size of [desktop, ...phones]) {
        it(`is its one level-one heading, the bar above the views keeping one line (${size.width} px)`, async () => {
            const page = await opentab(browser, size);
            const read = await page.evaluate(() => {
                const headings = Array.from(document.querySelectorAll("h1"), (heading) => heading.textContent);
                const bar = document.getElementById("barra").getBoundingClientRect();
                const buttons = Array.from(document.querySelectorAll("#vista button"), (button) => button.getBoundingClientRect());
                const title = document.getElementById("titolo").getBoundingClientRect();
                return { headings, bar: { top: bar.top, bottom: bar.bottom, right: bar.right }, tops: buttons.map((box) => box.top), rights: buttons.map((box) => box.right), title: { left: title.left, right: title.right, width: title.width }, width: innerWidth };
            });
            assert.deepEqual(read.headings, ["zefro"]);
            assert.equal(new Set(read.tops).size, 1, JSON.stringify(read));
            assert.ok(Math.max(...read.rights) <= read.width, JSON.stringify(read));
            // Seen wherever it fits beside the views, left to a screen reader where it does not.
            if (size.width >= 360) {
                assert.ok(read.title.width > 10 && read.title.right <= read.width, JSON.stringify(read));
            }
            await page.close();
        });
    }
});

// Each text, as the selector finds it, and what it must be read against.
const texts = ["body", "#registro", "#registro .ciano", "#registro .risposta", "#risposta", "#invio", "#proposte button", "#proposte .proposta", "#vista button", '#vista button[aria-pressed="true"]', "#titolo", "#avviso", "#licenza"];
// The controls whose edge must be told from what is around them.
const edges = ["#risposta", "#invio", "#proposte button", "#vista button"];

describe("the page's colours", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    for (const scheme of ["dark", "light"]) {
        it(`in the ${scheme} scheme: every text at 4.5:1 at least, every control's edge at 3:1, the address bar's colour the scheme's`, async () => {
            const page = await opentab(browser, desktop, { scheme });
            // At the tyre's notation: the cyan of the start-up screens, an
            // answer echoed, two answers offered.
            await answer(page, ["n"]);
            assert.equal(await cursorline(page.driver), questions[1]);
            const paints = await page.evaluate(pagepaints, texts);
            for (const selector of texts) {
                const { colour, background } = paints[selector];
                assert.ok(contrast(colour, background) >= 4.5, `${selector}: ${colour} on ${background}`);
            }
            for (const selector of edges) {
                const { border, around } = paints[selector];
                assert.ok(contrast(border, around) >= 3, `${selector}'s edge: ${border} on ${around}`);
            }
            const dark = scheme === "dark";
            // The dark page as it always was: the log's grey and the program's cyan on black.
            if (dark) {
                assert.deepEqual(
                    [paints["#registro"].colour, paints["#registro"].background, paints["#registro .ciano"].colour],
                    ["rgb(221, 221, 221)", "rgb(0, 0, 0)", "rgb(0, 205, 205)"]
                );
            } else {
                assert.ok(contrast(paints["#registro"].background, "rgb(255, 255, 255)") < 1.1, paints["#registro"].background);
            }
            const themecolour = await page.evaluate(() => Array.from(document.querySelectorAll('meta[name="theme-color"]')).find((meta) => matchMedia(meta.media).matches)?.content);
            assert.equal(themecolour, dark ? "#000000" : "#ffffff");
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("the focus ring", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    for (const [what, options] of [
        ["dark", { scheme: "dark" }],
        ["light", { scheme: "light" }],
        ["forced colours", { forced: true }],
    ]) {
        it(`is 2 px at least and 3:1 against what is around it, on every control Tab reaches (${what})`, async () => {
            const page = await opentab(browser, desktop, options);
            await answer(page, toreport);
            await untilreportbuttons(page);
            const highlight = await page.evaluate(() => {
                const probe = document.createElement("span");
                probe.style.color = "Highlight";
                document.body.append(probe);
                const colour = getComputedStyle(probe).color;
                probe.remove();
                return colour;
            });
            // From the field to the page's last stop, then back from it to the first.
            const rings = [];
            for (const back of [false, true]) {
                await page.focus("#risposta");
                for (let stop = 0; stop < 40; ++stop) {
                    if (back) {
                        await page.keyboard.down("Shift");
                    }
                    await page.keyboard.press("Tab");
                    if (back) {
                        await page.keyboard.up("Shift");
                    }
                    const ring = await page.evaluate(pagefocusring);
                    // Past the page's last stop, the focus leaves for the browser's own.
                    if (ring.name.startsWith("body")) {
                        break;
                    }
                    rings.push(ring);
                }
            }
            const names = rings.map((ring) => ring.name);
            for (const name of ["registro", "risposta", "invio", "button s Calcola altri", "vistaterminale", "vistagrafico", "vistaprimaria", "copia"]) {
                assert.ok(names.some((seen) => seen.startsWith(name)), `${name} reached: ${names}`);
            }
            // The chart's own focus is its stylesheet's.
            for (const ring of rings.filter((ring) => ring.name !== "graficosvg")) {
                assert.notEqual(ring.style, "none", JSON.stringify(ring));
                assert.ok(ring.width >= 2, JSON.stringify(ring));
                assert.ok(contrast(ring.colour, ring.on) >= 3, JSON.stringify(ring));
                if (options.forced) {
                    assert.equal(ring.colour, highlight, JSON.stringify(ring));
                }
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("on a phone", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    for (const size of phones) {
        it(`offers every answer on screen, the field and the log keeping their room (${size.width}×${size.height})`, async () => {
            const page = await opentab(browser, size);
            await answer(page, togearbox);
            assert.ok((await cursorline(page.driver)).endsWith(questions[8]));
            const read = await page.evaluate(() => {
                const box = (element) => element.getBoundingClientRect().toJSON();
                return {
                    width: innerWidth,
                    lineheight: parseFloat(getComputedStyle(document.getElementById("registro")).lineHeight),
                    log: box(document.getElementById("registro")),
                    field: box(document.getElementById("risposta")),
                    footer: box(document.querySelector("footer")),
                    buttons: Array.from(document.querySelectorAll("#proposte button"), box),
                };
            });
            assert.equal(read.buttons.length, 4);
            for (const button of read.buttons) {
                assert.ok(button.left >= 0 && button.right <= read.width, JSON.stringify(button));
                assert.ok(button.top >= read.field.bottom && button.bottom <= read.footer.top, JSON.stringify(read));
                assert.ok(button.height >= 44, JSON.stringify(button));
            }
            // The log keeps ten of its lines at least.
            assert.ok(read.log.height >= 10 * read.lineheight, JSON.stringify(read));
            assert.ok(read.field.height >= 24 && read.field.width >= size.width / 2, JSON.stringify(read.field));
            await page.close();
        });

        it(`gives the views, "Invio" and the report's buttons 44×44 px and nothing tapped less than 24×24; the table whole in the log (${size.width}×${size.height})`, async () => {
            const page = await opentab(browser, size);
            await answer(page, toreport);
            assert.deepEqual((await page.evaluate(pagehiddencolumns)).hidden, []);
            await page.tap("#vistagrafico");
            await untilreportbuttons(page);
            const large = await page.evaluate(pageboxes, "#vista button, #azioni button");
            await page.tap("#vistaterminale");
            await until(page.driver, "the log to show", () => page.evaluate(() => document.getElementById("terminale").getBoundingClientRect().width > 0));
            large.push(...(await page.evaluate(pageboxes, "#invio")));
            assert.deepEqual(
                large.filter((box) => box.width < 44 || box.height < 44),
                [],
                JSON.stringify(large)
            );
            assert.equal(large.length, 3 + 4 + 1, JSON.stringify(large));
            // Every other control shown, the fine print's link in its line aside.
            const all = await page.evaluate(pageboxes, "button, input, select, #proposte button");
            assert.deepEqual(
                all.filter((box) => box.width < 24 || box.height < 24),
                []
            );
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("with a desktop's scroll bars", () => {
    let browser;
    before(async () => (browser = await classicchromium()));
    after(async () => browser?.close());

    for (const size of [{ width: 390, height: 844 }, desktop]) {
        it(`keeps every figure of the report and of the start-up screens within the log's visible box (${size.width} px)`, async () => {
            const page = await opentab(browser, size);
            await answer(page, toreport);
            const read = await page.evaluate(pagehiddencolumns);
            // The scroll bar is there, and takes room.
            assert.ok(read.offsetwidth - read.clientwidth >= 10, JSON.stringify(read));
            assert.deepEqual(read.hidden, [], JSON.stringify(read));
            assert.ok(read.scrollwidth <= read.clientwidth, JSON.stringify(read));
            await page.close();
        });
    }
});

describe("text spaced out or grown", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    it("spaced as the rider may space it, loses no figure of the report on a phone: the log scrolls sideways to it", async () => {
        const page = await opentab(browser, phones[1], { beforeload: `document.addEventListener("DOMContentLoaded", ${pagetextspacing})` });
        await answer(page, toreport);
        const read = await page.evaluate(pagehiddencolumns);
        // Spaced out, the table is wider than the log: it scrolls sideways to it.
        assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("registro")).letterSpacing), "1.92px");
        assert.ok(read.scrolls && read.scrollwidth > read.clientwidth, JSON.stringify(read));
        assert.deepEqual(read.hidden, [], JSON.stringify(read));
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    for (const size of [desktop, ...phones]) {
        it(`at twice the rider's size, keeps every view's button and the fine print in the window and the page no wider than it (${size.width} px)`, async () => {
            const page = await opentab(browser, size, { beforeload: `document.addEventListener("DOMContentLoaded", () => (document.documentElement.style.fontSize = "200%"))` });
            await answer(page, toreport);
            const read = await page.evaluate(() => ({
                width: innerWidth,
                scrollwidth: document.documentElement.scrollWidth,
                buttons: Array.from(document.querySelectorAll("#vista button, #invio, #licenza"), (button) => button.getBoundingClientRect().toJSON()),
            }));
            assert.ok(read.scrollwidth <= read.width, JSON.stringify(read));
            for (const button of read.buttons) {
                assert.ok(button.left >= 0 && button.right <= read.width, JSON.stringify(button));
            }
            const hidden = await page.evaluate(pagehiddencolumns);
            assert.deepEqual(hidden.hidden, [], JSON.stringify(hidden));
            assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("registro")).fontSize), "32px");
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("axe-core", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser?.close());

    for (const scheme of ["dark", "light"]) {
        for (const size of [desktop, phones[1]]) {
            it(`finds nothing at the first screen, at a report, in "Grafico" and in "Primaria" (${scheme}, ${size.width} px)`, async () => {
                const page = await opentab(browser, size, { scheme });
                assert.deepEqual(await axeviolations(page), [], "the first screen");
                await answer(page, toreport);
                await untilreportbuttons(page);
                assert.deepEqual(await axeviolations(page), [], "a report");
                await page.click("#vistagrafico");
                await until(page.driver, "the report's lines", () => page.evaluate(() => document.querySelector("#graficosvg polyline") !== null));
                assert.deepEqual(await axeviolations(page), [], "Grafico");
                await page.click("#vistaprimaria");
                await until(page.driver, "the grid's cells", () => page.evaluate(() => document.querySelector("#griglia td") !== null), 60000);
                assert.deepEqual(await axeviolations(page), [], "Primaria");
                assert.deepEqual(page.errors, []);
                await page.close();
            });
        }
    }
});

describe("in Firefox", () => {
    // A tyre by its sizes: the notation's two answers offered at the second question.
    const given = nativecase("metric-tyre-short-fourth").answers;
    const gearbox = given.findIndex((answer) => /^[34ci]$/i.test(answer));
    for (const scheme of ["dark", "light"]) {
        it(`keeps its ${scheme} palette's contrast, every answer offered on a 320 px window and the report within a 390 px log beside its scroll bar`, async () => {
            const browser = await firefoxin(scheme);
            try {
                const page = (await browser.pages())[0] ?? (await browser.newPage());
                const driver = await puppeteerdriver("Firefox", page, { close: async () => {}, viewport: { width: 320, height: 640 } });
                await openpage(driver, siteurl());
                await untilwaiting(driver);
                await driver.press("Enter");
                await play(driver, ["n"]);
                const paints = await driver.evaluate(pagepaints, texts);
                for (const selector of texts) {
                    const { colour, background } = paints[selector];
                    assert.ok(contrast(colour, background) >= 4.5, `${selector}: ${colour} on ${background}`);
                }
                assert.equal(contrast(paints["#registro"].background, scheme === "dark" ? "rgb(0, 0, 0)" : "rgb(255, 255, 255)"), 1, paints["#registro"].background);
                await play(driver, given.slice(1, gearbox));
                const offered = await until(driver, "the gearbox's four answers", async () => {
                    const read = await driver.evaluate(() => ({ width: innerWidth, buttons: Array.from(document.querySelectorAll("#proposte button"), (button) => button.getBoundingClientRect().toJSON()) }));
                    return read.buttons.length === 4 && read;
                });
                for (const button of offered.buttons) {
                    assert.ok(button.left >= 0 && button.right <= offered.width && button.height >= 44, JSON.stringify(offered));
                }
                await play(driver, [given[gearbox]]);
                await driver.resize(390, 844);
                const read = await driver.evaluate(pagehiddencolumns);
                assert.ok(read.offsetwidth - read.clientwidth >= 8, JSON.stringify(read));
                assert.deepEqual(read.hidden, [], JSON.stringify(read));
                assert.deepEqual(driver.errors, []);
            } finally {
                await browser.close();
            }
        });
    }
});
