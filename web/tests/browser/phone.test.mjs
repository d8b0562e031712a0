// The page on a phone: answers from an input method, several on one line or pasted, legible text laid out whole at every phone width, a report's table seen whole, the field above the keyboard, the log read back and selected.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, chromiumtab, suitepage } from "../harness/chromium.mjs";
import { cursorline, frames, paste, play, screenlines, typeline, until, untilended, untillogend, untilrun, untilwaiting } from "../harness/logreader.mjs";
import { fieldmodes } from "../harness/phoneapp.mjs";
import { restingfield } from "../harness/logpage.mjs";
import { pagecharspots, pagecolumnblocks, pageplaces, pagetableview } from "../harness/phonepage.mjs";
import { askedon, keyboards, nativecase, nativereports, questions, shownspan, typedtranscript } from "../harness/transcripts.mjs";
import { fitted, untilviewport } from "../harness/layout.mjs";

const field = (page) => fieldmodes(page.driver);
const fieldvalue = (page) => page.$eval("#risposta", (input) => input.value);
const keymode = (page) => page.evaluate(() => window.zefropage.keymode);

// Once the pause has taken its key: a tap's click comes in a task after the touch.
const untilpauseends = (page, how) => until(page.driver, `the pause to end by a ${how}`, async () => !(await keymode(page)));

// Once the field has sent its answer, and is empty again: the "Invio"
// button's click comes in a task after the tap.
const untilsent = (page) => until(page.driver, "the field to send its answer", async () => (await fieldvalue(page)) === "");

// Scrolls the log to `top` ("end" for its end), as a rider would: resolves
// once the log has heard of it, in the scroll event of a later frame.
const scrolllog = (page, top) =>
    page.$eval(
        "#registro",
        (log, top) =>
            new Promise((resolve) => {
                const from = log.scrollTop;
                log.addEventListener("scroll", resolve, { once: true });
                log.scrollTop = top === "end" ? log.scrollHeight : top;
                if (log.scrollTop === from) {
                    resolve();
                }
            }),
        top
    );

// A soft keyboard's word: composed first, then committed, as the input method sends it.
async function commit(session, text) {
    await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await session.send("Input.insertText", { text });
}

// A finger's tap on the middle of the log.
async function taplog(page) {
    const { x, y } = await page.$eval("#registro", (log) => {
        const { left, top, width, height } = log.getBoundingClientRect();
        return { x: left + width / 2, y: top + height / 2 };
    });
    await page.touchscreen.tap(x, y);
}

// Ends the pause the program waits at, in one of the ways a phone's rider
// can: the first character an input method commits, or a tap on the log.
const pausekeys = {
    commit: (page, session) => commit(session, "ok"),
    tap: (page) => taplog(page),
};

// Sends what the field holds: the keyboard's send key, or the "Invio" button.
const senders = {
    enter: (page) => page.keyboard.press("Enter"),
    invio: (page) => page.tap("#invio"),
};

// The page opened on a phone held upright, past the start-up pause to the first question.
async function atfirstquestion(browser, width = 390, height = 844) {
    const page = await chromiumtab(browser, { width, height, phone: true });
    await untilwaiting(page.driver);
    await page.keyboard.press("Enter");
    await untilwaiting(page.driver);
    return page;
}

// The log's lines from the last that starts with `first` to the end.
async function linesfrom(page, first) {
    const lines = await screenlines(page.driver);
    const start = lines.findLastIndex((line) => line.startsWith(first));
    assert.ok(start >= 0, `no line starts with "${first}":\n${lines.slice(-12).join("\n")}`);
    return lines.slice(start);
}

// A browser for a group of tests, and a phone held upright (390×844) that
// they go on with, one test after the other.
const onephone = () => suitepage({ width: 390, height: 844, phone: true });

describe("answers from a phone's keyboard (390×844)", () => {
    const phone = onephone();

    // Each answer composed and committed by the input method; the second
    // pass's circumference from a decimal pad that has a comma and no point:
    // the transcript shows 131.7 after the question and a report of a
    // 131.7 cm circumference. The pauses at either end of a run are ended
    // by an input method's letters or by a tap on the log.
    const passes = [
        { name: "metric-tyre-short-fourth", committed: (text) => text, send: "enter", start: "commit", end: "tap" },
        { name: "circumference-with-decimals", committed: (text) => text.replace(".", ","), send: "invio", start: "tap", end: "commit" },
    ];
    for (const [index, { name, committed, send, start, end }] of passes.entries()) {
        it(`runs a whole pass from an input method's commits, each question with its keyboard (${name})`, async () => {
            const { page } = phone;
            const native = nativecase(name);
            const session = await page.createCDPSession();
            if (index > 0) {
                await page.tap("#nuova");
                await untilrun(page.driver, index + 1);
            }
            await untilwaiting(page.driver);
            assert.equal(await keymode(page), true);
            await pausekeys[start](page, session);
            await untilpauseends(page, start);
            await untilwaiting(page.driver);
            assert.equal(await keymode(page), false, `the start-up pause ended by a ${start}`);
            assert.equal(await fieldvalue(page), "");
            for (const text of native.answers) {
                await untilwaiting(page.driver);
                const question = await cursorline(page.driver);
                const asked = askedon(question);
                assert.ok(asked, `no question on "${question}"`);
                assert.equal((await field(page)).inputmode, keyboards.get(asked), asked);
                await commit(session, committed(text));
                assert.equal(await fieldvalue(page), committed(text));
                await senders[send](page);
                await untilsent(page);
            }
            await untilwaiting(page.driver);
            assert.equal(await keymode(page), true);
            await pausekeys[end](page, session);
            await untilended(page.driver);
            assert.equal(await fieldvalue(page), "", `the closing pause ended by a ${end}`);
            assert.deepEqual(shownspan(await screenlines(page.driver)), typedtranscript(native));
            assert.deepEqual(page.errors, []);
        });
    }

    // Several answers on one line, as one commit. A character question takes
    // the first non-blank character and leaves the rest of the line for the
    // next question. In "s s 128" the circumference question then meets the
    // second "s", which cannot start a number: it is rejected, the rest of
    // the line with it, and the pass goes to the again question, which waits
    // for a line of its own.
    const onecommit = [
        {
            line: "s 128",
            shown: [`${questions[0]} s 128`, "", questions[2], questions[6]],
        },
        {
            line: "s s 128",
            shown: [`${questions[0]} s s 128`, "", questions[2], "ERRORE: Valore non valido, inserisci un numero (es. 3.00 oppure 90).", questions[9]],
        },
    ];
    for (const { line, shown } of onecommit) {
        it(`answers as many questions as "${line}" holds, committed at once`, async () => {
            const { browser } = phone;
            const at = await atfirstquestion(browser);
            await commit(await at.createCDPSession(), line);
            await at.keyboard.press("Enter");
            await untilwaiting(at.driver);
            assert.deepEqual(await linesfrom(at, questions[0]), shown);
            assert.equal((await field(at)).inputmode, keyboards.get(shown.at(-1)));
            assert.deepEqual(at.errors, []);
            await at.close();
        });
    }

    it("sends each line of a multi-line paste, each shown after the question that reads it, as if typed", async () => {
        const { browser } = phone;
        const native = nativecase("metric-tyre-short-fourth");
        const at = await atfirstquestion(browser);
        await paste(at.driver, native.answers.join("\n") + "\n");
        await untilwaiting(at.driver);
        assert.equal(await keymode(at), true, "at the closing pause");
        assert.equal(await fieldvalue(at), "");
        assert.deepEqual(shownspan(await screenlines(at.driver)), typedtranscript(native));
        await at.close();
    });

    // A tap on an offered answer sends it and leaves the focus where it was:
    // a field without it gets no keyboard, one with it keeps its keyboard.
    for (const focused of [false, true]) {
        it(`a tap on an offered answer sends it, the field ${focused ? "keeping its" : "given no"} focus`, async () => {
            const { browser } = phone;
            const at = await atfirstquestion(browser);
            if (!focused) {
                await at.evaluate(() => document.activeElement.blur());
            }
            assert.equal((await field(at)).focused, focused);
            await at.tap('#proposte button[data-risposta="s"]');
            // The tap's click comes in a task after the touch.
            await until(at.driver, "the tapped s to bring the next question", async () => (await cursorline(at.driver)) === questions[2]);
            await untilwaiting(at.driver);
            assert.deepEqual(await linesfrom(at, questions[0]), [`${questions[0]} s`, "", questions[2]]);
            assert.equal((await field(at)).focused, focused);
            assert.equal(await at.evaluate(() => document.activeElement.closest("#proposte") !== null), false, "the button took the focus");
            assert.deepEqual(at.errors, []);
            await at.close();
        });
    }

    it("a tap on the log at a question gives the field the focus, with nothing a keyboard would change", async () => {
        const { browser } = phone;
        const at = await atfirstquestion(browser);
        await at.evaluate(() => document.activeElement.blur());
        assert.equal((await field(at)).focused, false);
        await taplog(at);
        // The tap's click comes in a task after the touch.
        await until(at.driver, "the field to take the focus", async () => (await field(at)).focused);
        assert.deepEqual(await field(at), restingfield);
        assert.equal(await cursorline(at.driver), questions[0]);
        await at.close();
    });
});

describe("text on a phone's screen", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // The title screen's eight rows of stars, as the native console shows them.
    const titlerows = (() => {
        const lines = readFileSync(new URL("../../../tests/e2e/splash.txt", import.meta.url), "latin1").split("\n");
        const first = lines.findIndex((line) => /^ +\*{8} {4}\*{8}/.test(line));
        return lines.slice(first, first + 8).map((line) => line.trimEnd());
    })();

    // The four-speed table beside the short fourth's column: the widest table.
    const widest = "circumference-comparison-table";
    const report = nativereports(widest)[0].text.split("\n").slice(0, -1).map((line) => line.trimEnd());

    // Ordinary text at the browser's own 16 px; no word broken; every line in
    // columns (banners, caption, version, the table) whole on one line inside
    // the log, its block as large as fits: either at the full 16 px or its
    // widest line taking the log's width. Read upright, then turned sideways.
    const phones = [
        { width: 320, height: 568 },
        { width: 390, height: 844 },
        { width: 412, height: 915 },
    ];
    for (const { width, height } of phones) {
        it(`lays out the start-up screens and the widest table at ${width} px wide, upright and sideways`, async () => {
            const page = await atfirstquestion(browser, width, height);
            await play(page.driver, nativecase(widest).answers.slice(0, -1));
            const lines = await screenlines(page.driver);
            const top = lines.indexOf(titlerows[0]);
            assert.deepEqual(lines.slice(top, top + 8), titlerows);
            for (const line of report) {
                assert.ok(lines.includes(line), `the report's line "${line}" is not shown whole`);
            }
            for (const [across, down] of [
                [width, height],
                [height, width],
            ]) {
                await page.driver.resize(across, down);
                const shape = await fitted({ ...page.driver, name: `${across}×${down}` });
                assert.equal(shape.prosesize, 16);
                for (const block of await page.evaluate(pagecolumnblocks)) {
                    const fills = block.widest <= block.room && (block.size === 16 || block.widest > 0.95 * block.room);
                    assert.ok(fills, `${across}×${down}: ${JSON.stringify(block)}`);
                }
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("a report's table at a glance on a phone held upright", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // Every gearbox: three speeds, four, the short fourth, and the four
    // beside the short fourth (five columns, the smallest text). Each table
    // has 23 rows, 1000 to 12000 in steps of 500.
    const gearboxes = ["3", "4", "c", "i"];
    for (const width of [320, 390, 412]) {
        it(`shows the table's header, its 23 rows and the question after it in view together at ${width}×844, for every gearbox`, async () => {
            const page = await atfirstquestion(browser, width, 844);
            for (const [index, gearbox] of gearboxes.entries()) {
                const again = index > 0 ? ["s"] : [];
                await play(page.driver, [...again, "s", "128", "13", "47", gearbox]);
                assert.equal(await cursorline(page.driver), questions[9]);
                // The log follows its newest line in a frame of its own.
                const view = await until(page.driver, "the log to reach its end", async () => {
                    const seen = await page.evaluate(pagetableview);
                    return Math.abs(seen.fromend) <= 1 && seen;
                });
                const top = Math.max(view.log.top, 0) - 0.5;
                const bottom = Math.min(view.log.bottom, view.visible) + 0.5;
                const inside = ({ top: from, bottom: to }) => from >= top && to <= bottom;
                const { header, rows, last, log, visible } = view;
                const all = `gearbox ${gearbox}: ${JSON.stringify({ header, first: rows[0], lastrow: rows.at(-1), last, log, visible })}`;
                assert.equal(view.rows.length, 23, all);
                assert.ok(view.last.text.startsWith(questions[9]), all);
                assert.ok(inside(view.header), `the header is out of view; ${all}`);
                assert.ok(view.rows.every(inside), `a row is out of view; ${all}`);
                assert.ok(inside(view.last), `the question is out of view; ${all}`);
            }
            // Text sizes as ever: prose at 16 px, column lines only shrunk to fit.
            assert.equal((await fitted(page.driver)).prosesize, 16);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

describe("the log read back on a phone (390×844)", () => {
    const phone = onephone();

    it("keeps text selected in the log while the pause waits; a tap then ends the pause", async () => {
        const { page } = phone;
        await untilwaiting(page.driver);
        // A drag over "Premere": the click that ends it comes with the selection.
        const { from, to } = await page.evaluate(pagecharspots, "Premere un tasto", 0, 6);
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 4 });
        await page.mouse.up();
        assert.equal(await page.evaluate(() => String(document.getSelection())), "Premere");
        assert.equal(await keymode(page), true);
        assert.equal((await field(page)).focused, false);
        await page.evaluate(() => document.getSelection().removeAllRanges());
        await taplog(page);
        await untilpauseends(page, "tap");
        await untilwaiting(page.driver);
        assert.equal(await keymode(page), false);
        assert.equal(await cursorline(page.driver), questions[0]);
        assert.equal(await fieldvalue(page), "");
    });

    it("keeps the field and the newest line in view when a keyboard shortens the window", async () => {
        const { page } = phone;
        await play(page.driver, ["s", "128", "13", "47", "i"]);
        // The keyboard takes the lower half: 844 → 420. The page takes the
        // height the window leaves it, then the log, shorter, shows its
        // newest line again, each in a frame of its own.
        await page.driver.resize(390, 420);
        await untilviewport(page.driver);
        await untillogend(page.driver);
        const at = await page.evaluate(pageplaces);
        const all = JSON.stringify(at);
        assert.ok(at.field.bottom <= at.visible, all);
        assert.ok(at.newest.top >= at.log.top && at.newest.bottom <= at.log.bottom + 1, all);
        assert.equal(await cursorline(page.driver), questions[9]);
    });

    it("leaves the log where the rider scrolled it back while output comes, and follows the newest line from its end", async () => {
        const { page } = phone;
        await scrolllog(page, 200);
        await typeline(page.driver, "s");
        await untilwaiting(page.driver);
        // Were it to follow, the log would scroll in the frame after the output.
        await frames(page.driver);
        assert.equal((await page.evaluate(pageplaces)).scrolltop, 200);
        await scrolllog(page, "end");
        await typeline(page.driver, "s");
        await untilwaiting(page.driver);
        await untillogend(page.driver);
        const at = await page.evaluate(pageplaces);
        assert.ok(Math.abs(at.scrolltop - at.scrollend) <= 1, JSON.stringify(at));
        assert.equal(await cursorline(page.driver), questions[2]);
    });
});
