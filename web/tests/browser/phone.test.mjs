// The page on a phone held upright: legible text, a tap to type, the keyboard each answer needs, answers from the input method, the question above the keyboard.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { cursorline, launch, openpage, screenlines, untilended, untilwaiting } from "./chromium.mjs";
import { pagefield, restingfield } from "./logpage.mjs";
import { askedon, keyboards, nativecase, questions, shownspan, typedtranscript } from "./transcripts.mjs";

const field = (page) => page.evaluate(pagefield);

// A soft keyboard's word: composed first, then committed, as the input method sends it.
async function commit(session, text) {
    await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await session.send("Input.insertText", { text });
}

// Where the cursor's row is on the screen, against the window.
const cursorinview = (page) =>
    page.evaluate(() => {
        const term = window.zefropage.terminal;
        const buffer = term.buffer.active;
        const row = term.element.querySelector(".xterm-rows").children[buffer.cursorY].getBoundingClientRect();
        return { scrolled: buffer.viewportY === buffer.baseY, top: row.top, bottom: row.bottom, height: window.innerHeight };
    });

// All the program wrote, its lines as it wrote them, whatever the rows and columns.
const written = async (page) => (await screenlines(page)).join("\n").trimEnd();

// The title screen's eight rows of stars, as the native console shows them.
const titlerows = (() => {
    const lines = readFileSync(new URL("../../../tests/e2e/splash.txt", import.meta.url), "latin1").split("\n");
    const first = lines.findIndex((line) => /^ +\*{8} {4}\*{8}/.test(line));
    return lines.slice(first, first + 8).map((line) => line.trimEnd());
})();

// The terminal's rows as they are drawn, each on its own (wrapped lines not
// joined), without the blanks they end with.
const drawnrows = (page) =>
    page.evaluate(() => {
        const buffer = window.zefropage.terminal.buffer.active;
        return Array.from({ length: buffer.length }, (_, i) => buffer.getLine(i).translateToString().trimEnd());
    });

describe("a phone held upright (390×844)", () => {
    let browser;
    let page;
    before(async () => {
        browser = await launch();
        page = await openpage(browser, { width: 390, height: 844, phone: true });
    });
    after(async () => browser && browser.close());

    // 68 columns of half an em in 390 px: 390 / 34 = 11.47, so 11.25 px.
    it("shows the text at 11.25 px or more with nothing to scroll sideways", async () => {
        await untilwaiting(page);
        const shape = await page.evaluate(() => ({
            fontsize: window.zefropage.terminal.options.fontSize,
            cols: window.zefropage.terminal.cols,
            scrollwidth: document.documentElement.scrollWidth,
        }));
        assert.ok(shape.fontsize >= 11.25, JSON.stringify(shape));
        assert.equal(shape.scrollwidth, 390);
    });

    it("a tap on the terminal gives its field the focus, with nothing a keyboard would change", async () => {
        await page.evaluate(() => document.activeElement.blur());
        assert.equal((await field(page)).focused, false);
        const box = await page.$eval("#terminale", (element) => {
            const { left, top, width, height } = element.getBoundingClientRect();
            return { x: left + width / 2, y: top + height / 3 };
        });
        await page.touchscreen.tap(box.x, box.y);
        assert.deepEqual(await field(page), restingfield);
    });

    // Each answer as the input method commits it; the second pass's circumference
    // comes from a decimal pad that has a comma and no point.
    const imepasses = [
        { name: "metric-tyre-short-fourth", committed: (answer) => answer },
        { name: "circumference-with-decimals", committed: (answer) => answer.replace(".", ",") },
    ];
    for (const [index, { name, committed }] of imepasses.entries()) {
        it(`answers from the input method run a whole pass, each question with its keyboard (${name})`, async () => {
            const native = nativecase(name);
            const session = await page.createCDPSession();
            if (index > 0) {
                // The previous pass's run has ended: Enter starts a new one.
                await page.keyboard.press("Enter");
            }
            await untilwaiting(page);
            await page.keyboard.press("Enter");
            for (const answer of native.answers) {
                await untilwaiting(page);
                const question = await cursorline(page);
                const asked = askedon(question);
                assert.ok(asked, `no question on "${question}":\n${(await screenlines(page)).slice(-12).join("\n")}`);
                assert.equal((await field(page)).inputmode, keyboards.get(asked), asked);
                await commit(session, committed(answer));
                // The rider sees the answer the program will read on the line
                // before tapping Enter. (An Enter hard on the heels of a commit
                // can lose part of the word in xterm.js's composition handling.)
                await page.waitForFunction(
                    (line) => window.zefropagetext().trimEnd().endsWith(line),
                    { polling: 20 },
                    `${question} ${answer}`
                );
                await page.keyboard.press("Enter");
            }
            await untilwaiting(page);
            assert.equal((await field(page)).inputmode, "text");
            await page.keyboard.press("Enter");
            await untilended(page);
            assert.deepEqual(shownspan(await screenlines(page)), typedtranscript(native));
            assert.deepEqual(page.errors, []);
        });
    }

    it("keeps what the program wrote when the phone turns, and the cursor's line above a keyboard", async () => {
        await page.keyboard.press("Enter");
        await untilwaiting(page);
        await page.keyboard.press("Enter");
        await untilwaiting(page);
        const upright = await written(page);
        await page.setViewport({ width: 844, height: 390, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 3 });
        await page.waitForFunction(() => window.zefropage.terminal.cols === 80);
        assert.equal(await written(page), upright);
        // Upright again, the keyboard open: the window is shortened to 420.
        await page.setViewport({ width: 390, height: 420, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
        await page.waitForFunction(() => window.zefropage.terminal.cols === 68 && window.zefropage.terminal.rows < 40);
        assert.equal(await written(page), upright);
        const cursor = await cursorinview(page);
        assert.ok(cursor.scrolled && cursor.top >= 0 && cursor.bottom <= cursor.height, JSON.stringify(cursor));
        assert.equal(await cursorline(page), questions[0]);
    });
});

describe("the title screen on a phone held upright (390×844)", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("draws each of its rows whole, none of them wrapped", async () => {
        const page = await openpage(browser, { width: 390, height: 844, phone: true });
        await untilwaiting(page);
        await page.keyboard.press("Enter");
        await untilwaiting(page);
        const rows = await drawnrows(page);
        const top = rows.indexOf(titlerows[0]);
        assert.ok(top >= 0, rows.join("\n"));
        assert.deepEqual(rows.slice(top, top + 8), titlerows);
    });
});
