// A rider's runs typed key by key into the page, compared with the native end-to-end transcripts; the console's colours.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { cursorline, launch, openpage, screenlines, typeline, untilended, untilwaiting } from "./chromium.mjs";
import { nativecase, questions, shownspan, typedtranscript } from "./transcripts.mjs";
import { pagerowcolours } from "./logpage.mjs";

// Each case's answers as the rider types them, slips corrected with Backspace
// ("\b"); what reaches the program must still be the case's own answers.
const runs = [
    // The circumference ("s"), then an inch size ("1") in a second pass: the
    // first report has six significant digits, the second three.
    { name: "second-pass-keeps-three-digits", slips: { 128: "129\b8", "3.00": "3,\b.00", 50: "5\u00e8\b0" } },
    // A metric size ("2") with the short fourth.
    { name: "metric-tyre-short-fourth", slips: { 90: "99\b0" } },
    // A rejected number, twice.
    { name: "bad-number-nan-inf", slips: {} },
];

// The foreground colour of every cell on the first of the terminal's rows that contains `needle`.
const rowcolours = (page, needle) => page.evaluate(pagerowcolours, needle);

describe("a rider's session typed key by key", () => {
    let browser;
    let page;
    before(async () => {
        browser = await launch();
        page = await openpage(browser);
    });
    after(async () => browser && browser.close());

    for (const [index, { name, slips }] of runs.entries()) {
        it(`${name}: the terminal shows the native transcript with the answers echoed`, async () => {
            const native = nativecase(name);
            if (index > 0) {
                // The previous run has ended: Enter in the terminal starts a new one.
                await page.keyboard.press("Enter");
            }
            await untilwaiting(page);
            assert.equal(await page.evaluate(() => window.zefropage.runs), index + 1);
            assert.equal(await page.evaluate(() => window.zefropage.keymode), true);
            assert.equal(await cursorline(page), "Premere un tasto per continuare . . .");
            await page.keyboard.press("Space");
            for (const answer of native.answers) {
                await untilwaiting(page);
                // The question is on screen before the program waits for its answer.
                const waitingat = await cursorline(page);
                assert.ok(
                    questions.some((question) => waitingat.endsWith(question)),
                    `waiting at "${waitingat}" for "${answer}":\n${(await screenlines(page)).join("\n")}`
                );
                const typed = slips[answer] ?? answer;
                assert.equal(Array.from(typed).reduce((line, c) => (c === "\b" ? line.slice(0, -1) : line + c), ""), answer);
                await typeline(page, typed);
            }
            // The closing notes, then the final pause waits for a key.
            await untilwaiting(page);
            assert.equal(await page.evaluate(() => window.zefropage.keymode), true);
            await page.keyboard.press("Enter");
            await untilended(page);
            assert.deepEqual(shownspan(await screenlines(page)), typedtranscript(native));
            assert.deepEqual(page.errors, []);
        });
    }

    it("the mark's asterisks are cyan, the first question in the default colour", async () => {
        await page.keyboard.press("Enter");
        await untilwaiting(page);
        const mark = (await rowcolours(page, "******")).filter((cell) => cell.char === "*");
        assert.ok(mark.length > 0, "the mark is on screen");
        for (const cell of mark) {
            assert.deepEqual({ palette: cell.palette, colour: cell.colour }, { palette: true, colour: 6 });
        }
        await page.keyboard.press("Space");
        await untilwaiting(page);
        const question = (await rowcolours(page, questions[0])).filter((cell) => cell.char.trim() !== "");
        assert.ok(question.length > 0, "the first question is on screen");
        for (const cell of question) {
            assert.equal(cell.mode, 0, `"${cell.char}" is in the default colour`);
        }
    });
});
