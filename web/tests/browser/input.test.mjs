// The page in a real browser: the pause, answers typed ahead of it, a paste, Ctrl-D, a new run; the program's output copied, its failure told.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { cpSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import {
    ctrl,
    cursorline,
    launch,
    openpage,
    screenlines,
    sitecopy,
    siteurl,
    statichost,
    typeline,
    untilended,
    untilshown,
    untilwaiting,
} from "./chromium.mjs";
import { wasmscript } from "../../tools/wasmscript.mjs";
import { lastline, nativecase, pastedtranscript, questions } from "./transcripts.mjs";

const pauseprompt = "Premere un tasto per continuare . . .";
const title = "Versione 1.3";
const circumference = questions[2];
const pinion = questions[6];
const bell = questions[7];
const gearbox = questions[8];

// Holds the program back until window.zefrogo() is called, so that keys can
// be typed before it starts (as on a slow phone).
function holdprogram() {
    let go;
    const started = new Promise((resolve) => (go = resolve));
    window.zefrogo = go;
    Object.defineProperty(window, "createZefro", {
        configurable: true,
        get: () => undefined,
        set(create) {
            Object.defineProperty(window, "createZefro", {
                configurable: true,
                writable: true,
                value: (options) => started.then(() => create(options)),
            });
        },
    });
}

const pagestate = (page) =>
    page.evaluate(() => ({
        ended: window.zefropage.ended,
        runs: window.zefropage.runs,
        notice: document.getElementById("avviso").textContent,
        button: !document.getElementById("nuova").disabled,
    }));

// Past the start-up pause, to the first question.
async function tofirstquestion(page) {
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    await untilwaiting(page);
}

describe("the pause", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("waits for a key, keeping the answers typed before it for the questions", async () => {
        const page = await openpage(browser, { beforeload: holdprogram });
        // Typed before the program starts: two whole answers and one unfinished.
        await typeline(page, "s");
        await typeline(page, "128");
        await typeline(page, "14");
        await page.keyboard.type("5");
        await page.evaluate(() => window.zefrogo());
        await untilwaiting(page);
        assert.equal(await cursorline(page), pauseprompt);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assert.ok(!(await screenlines(page)).some((line) => line.includes(title)), "the title waits for the key");
        await page.keyboard.press("x");
        await untilwaiting(page);
        // The kept answers answered three questions; the unfinished "5" waits
        // at the fourth for the rest of its line.
        const screen = await screenlines(page);
        assert.ok(screen.some((line) => line.includes(title)), screen.join("\n"));
        assert.ok(screen.includes(circumference) && screen.includes(pinion), screen.join("\n"));
        assert.equal(await cursorline(page), bell);
        // "0" alone would be rejected as a tooth count: the gearbox question
        // comes only if the bell has the 50 teeth of "5" and "0".
        await typeline(page, "0");
        await untilwaiting(page);
        assert.equal(await cursorline(page), gearbox);
        await typeline(page, "4");
        await untilshown(page, "Hai scelto la primaria 14/50.");
        assert.deepEqual(page.errors, []);
    });
});

describe("input in line mode", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("a pasted session answers question after question", async () => {
        const page = await openpage(browser);
        const native = nativecase("inch-tyre-four-speed");
        await tofirstquestion(page);
        await page.evaluate((text) => window.zefropage.terminal.paste(text), native.answers.join("\n") + "\n");
        // The final pause waits for a key.
        await untilwaiting(page);
        assert.equal(await cursorline(page), pauseprompt);
        await page.keyboard.press("Enter");
        await untilended(page);
        const screen = await screenlines(page);
        const first = screen.indexOf(`${questions[0]} ${native.answers[0]}`);
        assert.ok(first >= 0, screen.join("\n"));
        assert.deepEqual(screen.slice(first, screen.indexOf(lastline) + 1), pastedtranscript(native));
        assert.deepEqual(page.errors, []);
    });

    it("Ctrl-D on an empty line ends the run: closing notes, no pause, the page's notice", async () => {
        const page = await openpage(browser);
        await tofirstquestion(page);
        await typeline(page, "s");
        await untilwaiting(page);
        await typeline(page, "128");
        await untilwaiting(page);
        assert.equal(await cursorline(page), pinion);
        await ctrl(page, "d");
        await untilended(page);
        const screen = await screenlines(page);
        // The question, the program's line break, the closing notes, and nothing after them.
        const at = screen.indexOf(pinion);
        assert.deepEqual(screen.slice(at, at + 3), [pinion, "", " Le velocita' sono espresse in km/h."]);
        assert.deepEqual(screen.slice(screen.indexOf(lastline) + 1).filter((line) => line !== ""), []);
        const state = await pagestate(page);
        assert.match(state.notice, /terminato/);
        assert.equal(state.button, true);
        assert.deepEqual(page.errors, []);
    });

    it("the new-run button starts the program afresh, start-up screens included", async () => {
        const page = await openpage(browser);
        await tofirstquestion(page);
        await ctrl(page, "d");
        await untilended(page);
        await page.click("#nuova");
        await untilwaiting(page);
        const state = await pagestate(page);
        assert.deepEqual({ ended: state.ended, runs: state.runs, button: state.button }, { ended: false, runs: 2, button: false });
        const screen = await screenlines(page);
        assert.ok(!screen.includes(lastline), "the terminal was reset");
        assert.ok(screen.some((line) => line.includes("Quadri")));
        assert.equal(await cursorline(page), pauseprompt);
        // The keyboard is the terminal's again: the pause takes a key.
        await page.keyboard.press("Enter");
        await untilshown(page, title);
        await untilwaiting(page);
        assert.equal(await cursorline(page), questions[0]);
    });
});

describe("the program's output", () => {
    let browser;
    let stubsite;
    before(async () => {
        browser = await launch();
        // The site with the stand-in program, which writes through one buffer
        // it overwrites at once, as wasm memory may be.
        stubsite = sitecopy("stub");
        cpSync(new URL("../stub/zefro-web.js", import.meta.url), path.join(stubsite, "zefro-web.js"));
    });
    after(async () => {
        await (browser && browser.close());
        rmSync(stubsite, { recursive: true, force: true });
    });

    it("is copied as it is handed over, not read later from the program's memory", async () => {
        const page = await openpage(browser, { url: siteurl(stubsite) });
        await tofirstquestion(page);
        assert.equal(await cursorline(page), questions[0]);
        assert.ok((await screenlines(page)).includes("       Versione 1.3"));
    });

    // A trap thrown where nothing catches it; and one as the program resumes
    // after a wait, a rejected promise nobody handles, which a page served over
    // http hears of (opened from disk it does not: the browser mutes it).
    for (const { answer, served } of [{ answer: "!" }, { answer: "!!", served: true }]) {
        it(`stops with the page's notice when the program fails (${answer})`, async () => {
            const host = served ? await statichost(stubsite) : null;
            try {
                const url = served ? `http://127.0.0.1:${host.address().port}/` : siteurl(stubsite);
                const page = await openpage(browser, { url });
                await tofirstquestion(page);
                await typeline(page, answer);
                await untilended(page);
                const state = await pagestate(page);
                assert.match(state.notice, /interrotto/);
                assert.equal(state.button, true);
                await page.keyboard.press("r");
                await untilwaiting(page);
                assert.equal((await pagestate(page)).runs, 2);
            } finally {
                host?.close();
            }
        });
    }
});

describe("a program that cannot start", () => {
    let browser;
    let brokensite;
    before(async () => {
        browser = await launch();
        // The real program's glue with WebAssembly that is not WebAssembly
        // (four zero bytes, not the module's magic number), opened from disk.
        brokensite = sitecopy("broken");
        writeFileSync(path.join(brokensite, "zefro-wasm.js"), wasmscript(new Uint8Array(4)));
    });
    after(async () => {
        await (browser && browser.close());
        rmSync(brokensite, { recursive: true, force: true });
    });

    it("is told to the rider, who may try again, each try failing alike", async () => {
        const page = await openpage(browser, { url: siteurl(brokensite) });
        await untilended(page);
        let state = await pagestate(page);
        assert.equal(state.notice, "Il programma non si è avviato: Invio o R per riprovare.");
        assert.equal(state.button, true);
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => window.zefropage.runs === 2 && window.zefropage.ended);
        state = await pagestate(page);
        assert.match(state.notice, /non si è avviato/);
        assert.deepEqual(page.errors, []);
    });
});
