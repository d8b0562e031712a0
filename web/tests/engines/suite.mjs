// One suite for every engine: the page served from a sub-folder over http
// (and, where the engine allows it, opened from disk), played as a rider would.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { sitedir, siteurl } from "../harness/site.mjs";
import { askedon, keyboards, version, lastline, nativecase, nativereports, reportsin, questions, shownspan, typedtranscript } from "../harness/transcripts.mjs";
import { assertlines, readchart } from "../harness/chartread.mjs";
import { restingfield } from "../harness/logpage.mjs";
import { wasmscript } from "../../tools/wasmscript.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { fitted } from "../harness/layout.mjs";
import { cursorline, logcolours, until, openpage, pagestate, paste, reloadpage, rowcolours, screenlines, typeline, untilended, untilrun, untilshown, untilwaiting } from "../harness/logreader.mjs";
import { fieldmodes, workercontrols } from "../harness/phoneapp.mjs";
import { asbefore, choicebuttons, proposalboxes, shownproposals, tapproposal, watchedproposals, watchproposals } from "../harness/proposalreader.mjs";
import { copiedtext } from "../harness/reportpanel.mjs";

const pauseprompt = "Premere un tasto per continuare . . .";
const title = `Versione ${version}`;

// Runs typed key by key, some answers typed otherwise (`slips`): slips
// corrected with Backspace ("\b"), a decimal comma; what reaches the program
// and shows on the screen must still be the case's own answers.
const typedruns = [
    // The circumference, then an inch size in a second pass; an accented
    // letter typed and taken back.
    { name: "second-pass-keeps-three-digits", slips: { 128: "129\b8", "3.00": "3,\b.00", 50: "5\u00e8\b0" } },
    // A metric size with the short fourth.
    { name: "metric-tyre-short-fourth", slips: { 90: "99\b0" } },
    // A circumference with a comma for its point, as an Italian phone types it.
    { name: "circumference-with-decimals", slips: { "131.7": "131,7" } },
];

// A copy of the built site, its program file changed by `change` (given the
// path of the program's glue and the site's folder).
function sitecopy(change) {
    const folder = mkdtempSync(path.join(tmpdir(), "zefro-site-"));
    cpSync(sitedir, folder, { recursive: true });
    change(path.join(folder, "zefro-web.js"), folder);
    return { folder };
}

// The program's WebAssembly made something that is not WebAssembly (four
// zero bytes, not the module's magic number), hosted and from disk.
function breakprogram(glue, folder) {
    writeFileSync(path.join(folder, "zefro-web.wasm"), new Uint8Array(4));
    writeFileSync(path.join(folder, "zefro-wasm.js"), wasmscript(new Uint8Array(4)));
}

// Appended to the program's file: createZefro waits for window.zefrogo().
const heldprogram = `
(function () {
    const create = createZefro;
    const started = new Promise((resolve) => (window.zefrogo = resolve));
    createZefro = (options) => started.then(() => create(options));
})();
`;

// The site's page with its log empty, as it was before the build wrote the
// program's first screen into it: the page draws that screen itself.
function withoutfirstscreen(folder) {
    const page = path.join(folder, "index.html");
    const html = readFileSync(page, "utf8").replace(/(<div id="registro"[^>]*?) data-avvio="[^"]*">[^]*?<\/div>(\s*<form id="riga")/, "$1></div>$2");
    assert.ok(!html.includes("data-avvio"), "the first screen is taken out");
    writeFileSync(page, html);
}

// The site's page without its scripts: its first frame, as the rider sees it
// before any script has run.
function withoutscripts(folder) {
    const page = path.join(folder, "index.html");
    writeFileSync(page, readFileSync(page, "utf8").replace(/\s*<script\b[^>]*>[^]*?<\/script>/g, ""));
}

// Whether two lists of lines' places (logshape) are the same to half a pixel.
function sameplaces(one, other) {
    const numbers = (lines) => lines.flatMap((line) => line.split(" ").map(Number));
    const [a, b] = [numbers(one), numbers(other)];
    return a.length === b.length && a.every((value, i) => Math.abs(value - b[i]) <= 0.5);
}

// Runs in the page: the log's markup, its blocks' inline sizes aside (the
// stylesheet gives them in the markup the site is built with), and where
// each of its lines is within it.
function logshape() {
    const log = document.getElementById("registro");
    const copy = log.cloneNode(true);
    copy.querySelectorAll("[style]").forEach((element) => element.removeAttribute("style"));
    const box = log.getBoundingClientRect();
    const lines = [...log.querySelectorAll(".riga")].map((line) => {
        const { left, top, width, height } = line.getBoundingClientRect();
        return [left - box.left, top - box.top + log.scrollTop, width, height].map((each) => Math.round(each * 10) / 10).join(" ");
    });
    return { markup: copy.innerHTML, lines };
}

// Past the start-up pause, to the first question.
async function tofirstquestion(driver) {
    await untilwaiting(driver);
    await driver.press("Enter");
    await untilwaiting(driver);
}

// Answers question after question, each typed once the program waits for it;
// `look` is called at every question before its answer.
async function answer(driver, answers, look = async () => {}) {
    for (const text of answers) {
        await untilwaiting(driver);
        await look(await cursorline(driver));
        await typeline(driver, text);
    }
    await untilwaiting(driver);
}

// The answer field's text.
const fieldvalue = (driver) => driver.evaluate(() => document.getElementById("risposta").value);

// A pass of a metric tyre, another of an inch tyre, and the start of a third:
// each question with the answer typed there and the buttons it must offer
// meanwhile. A choice offers its answers; a number what the program last
// took for the same question, nothing the first time. The width typed with
// a comma is offered again as the program took it, with its point.
const offersrun = [
    [questions[0], "n", choicebuttons.get(questions[0])],
    [questions[1], "2", choicebuttons.get(questions[1])],
    [questions[3], "90", []],
    [questions[4], "90", []],
    [questions[5], "10", []],
    [questions[6], "14", []],
    [questions[7], "50", []],
    [questions[8], "c", choicebuttons.get(questions[8])],
    [questions[9], "s", choicebuttons.get(questions[9])],
    [questions[0], "n", choicebuttons.get(questions[0])],
    [questions[1], "1", choicebuttons.get(questions[1])],
    // The metric pass's width: the same question, whatever the notation.
    [questions[3], "3,00", asbefore("90")],
    [questions[5], "12", asbefore("10")],
    [questions[6], "13", asbefore("14")],
    [questions[7], "50", asbefore("50")],
    [questions[8], "4", choicebuttons.get(questions[8])],
    [questions[9], "s", choicebuttons.get(questions[9])],
    [questions[0], "n", choicebuttons.get(questions[0])],
    [questions[1], "1", choicebuttons.get(questions[1])],
    [questions[3], "3.00", asbefore("3.00")],
    [questions[5], "10", asbefore("12")],
    // The latest of two answers.
    [questions[6], null, asbefore("13")],
];

// The checks, in `engine` (a function that starts the browser and returns its
// driver), at every place in `places` ("http", "disk").
export function crossengine(name, engine, places) {
    let driver;
    // The site as built; with the stand-in program, which fails on the answer
    // "!" as a trap would, and on "!!" as a trap while resuming after a wait;
    // and with the program held back until window.zefrogo() is called, so
    // that keys can be typed before it starts (as on a slow phone). Each on a
    // host of its own.
    const sites = {};
    before(async () => {
        driver = await engine();
        sites.built = { folder: sitedir };
        sites.stub = sitecopy((program) => cpSync(new URL("../stub/zefro-web.js", import.meta.url), program));
        sites.held = sitecopy((program) => appendFileSync(program, heldprogram));
        sites.drawn = sitecopy((program, folder) => withoutfirstscreen(folder));
        sites.still = sitecopy((program, folder) => withoutscripts(folder));
        sites.broken = sitecopy(breakprogram);
        for (const site of Object.values(sites)) {
            site.host = await statichost(site.folder, { folder: "/zefro/", nostore: true });
        }
    });
    after(async () => {
        for (const site of Object.values(sites)) {
            await site.host?.stop();
            if (site.folder !== sitedir) {
                rmSync(site.folder, { recursive: true, force: true });
            }
        }
        await driver?.close();
    });

    for (const place of places) {
        const url = (site = sites.built) => (place === "http" ? site.host.url : siteurl(site.folder));
        describe(`${name}, the page ${place === "http" ? "served from a sub-folder" : "opened from disk"}`, () => {
            it("shows the cyan mark and waits at the pause for a key", async () => {
                await openpage(driver, url());
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), pauseprompt);
                assert.equal((await pagestate(driver)).keymode, true);
                const colours = await logcolours(driver);
                assert.notEqual(colours.cyan, colours.plain);
                const mark = (await rowcolours(driver, "******")).filter((cell) => cell.char === "*");
                assert.ok(mark.length > 0, "the mark is on screen");
                assert.ok(mark.every((cell) => cell.colour === colours.cyan), JSON.stringify(mark.slice(0, 3)));
                // The program waits at the pause, all it wrote in the log: nothing more comes before a key.
                assert.ok(!(await screenlines(driver)).some((line) => line.includes(title)), "the title waits for the key");
                await driver.press("x");
                await untilshown(driver, title);
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), questions[0]);
                const question = (await rowcolours(driver, questions[0])).filter((cell) => cell.char.trim() !== "");
                assert.ok(question.every((cell) => cell.colour === colours.plain), "the first question is in the default colour");
                assert.deepEqual(driver.errors, []);
            });

            it("shows the first screen it was built with, and keeps its very nodes and places once the program writes it", async () => {
                await openpage(driver, url(sites.held));
                // Before the program runs: the pause's prompt, the page waiting for its key.
                assert.equal(await cursorline(driver), pauseprompt);
                assert.equal((await pagestate(driver)).keymode, true);
                await driver.evaluate(() => document.fonts.ready);
                const built = await driver.evaluate(logshape);
                await driver.evaluate(() => (window.firstnodes = [...document.querySelectorAll("#registro *")]));
                await driver.evaluate(() => window.zefrogo());
                await untilwaiting(driver);
                assert.deepEqual(await driver.evaluate(logshape), built);
                assert.equal(await driver.evaluate(() => window.firstnodes.every((node) => node.isConnected)), true, "no node drawn again");
                // The page's own drawing of the program's first bytes, where
                // the page holds none, is the markup the site was built with.
                await openpage(driver, url(sites.drawn));
                await untilwaiting(driver);
                await driver.evaluate(() => document.fonts.ready);
                assert.deepEqual(await driver.evaluate(logshape), built);
                assert.deepEqual(driver.errors, []);
                // Before any script has run, the screen is where it stays:
                // nothing moves when the page and the program take it over.
                await driver.go(url(sites.still));
                await until(driver, "the page without scripts", () => driver.evaluate(() => document.readyState === "complete"));
                await driver.evaluate(() => document.fonts.ready);
                const still = await driver.evaluate(logshape);
                assert.equal(still.markup, built.markup);
                assert.ok(sameplaces(still.lines, built.lines), `${JSON.stringify(still.lines.slice(8, 10))} against ${JSON.stringify(built.lines.slice(8, 10))}`);
            });

            it("holds a key pressed at the first screen for the pause, and the answers typed after it for the questions", async () => {
                await openpage(driver, url(sites.held));
                // The pause's key at the first sight of its prompt, then two
                // whole answers and one unfinished.
                await driver.press("x");
                await typeline(driver, "s");
                await typeline(driver, "128");
                await typeline(driver, "14");
                await driver.press("5");
                await driver.evaluate(() => window.zefrogo());
                await untilwaiting(driver);
                const screen = await screenlines(driver);
                assert.ok(screen.some((line) => line.includes(title)), screen.join("\n"));
                // Each answer typed ahead shows after the question that reads it.
                for (const line of [`${questions[0]} s`, `${questions[2]} 128`, `${questions[6]} 14`]) {
                    assert.ok(screen.includes(line), `${line} in\n${screen.join("\n")}`);
                }
                // The unfinished "5" waits at the bell's question for the rest
                // of its line: "0" alone would be rejected as a tooth count.
                assert.equal(await cursorline(driver), questions[7]);
                await typeline(driver, "0");
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), questions[8]);
                await typeline(driver, "4");
                await untilshown(driver, "Hai scelto la primaria 14/50.");
                assert.deepEqual(driver.errors, []);
            });

            it("runs a whole pass typed at once after the first screen's key, its report's rows the native program's", async () => {
                const native = nativecase("inch-tyre-four-speed");
                await openpage(driver, url());
                await driver.press("Enter");
                for (const text of native.answers) {
                    await typeline(driver, text);
                }
                await untilshown(driver, lastline);
                const reports = reportsin(await screenlines(driver)).map(({ labels, rows }) => ({ labels, rows }));
                assert.deepEqual(reports, nativereports(native.name ?? "inch-tyre-four-speed").map(({ labels, rows }) => ({ labels, rows })));
                assert.deepEqual(driver.errors, []);
            });

            it("fits the log to the window, and again when the window changes size", async () => {
                await openpage(driver, url());
                await untilwaiting(driver);
                await driver.press("Enter");
                await answer(driver, nativecase("circumference-comparison-table").answers.slice(0, 5));
                await fitted(driver);
                await driver.resize(844, 390);
                try {
                    await fitted(driver);
                } finally {
                    await driver.resize(1280, 800);
                }
            });

            it("shows a typed session as the native transcript, answers echoed; Enter starts the next run", async () => {
                await openpage(driver, url());
                for (const [index, { name, slips }] of typedruns.entries()) {
                    const native = nativecase(name);
                    if (index > 0) {
                        await driver.press("Enter");
                    }
                    await untilwaiting(driver);
                    assert.equal((await pagestate(driver)).runs, index + 1);
                    await driver.press(" ");
                    for (const text of native.answers) {
                        await untilwaiting(driver);
                        const waitingat = await cursorline(driver);
                        assert.ok(questions.some((question) => waitingat.endsWith(question)), `${name}: waiting at "${waitingat}" for "${text}"`);
                        await typeline(driver, slips[text] ?? text);
                    }
                    // The closing notes, then the final pause takes a key.
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), pauseprompt);
                    await driver.press("Enter");
                    await untilended(driver);
                    assert.deepEqual(shownspan(await screenlines(driver)), typedtranscript(native), name);
                }
                assert.deepEqual(driver.errors, []);
            });

            it("runs a pasted session question after question, each answer shown after its question", async () => {
                const native = nativecase("inch-tyre-four-speed");
                await openpage(driver, url());
                await tofirstquestion(driver);
                await paste(driver, native.answers.join("\n") + "\n");
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), pauseprompt);
                await driver.press("Enter");
                await untilended(driver);
                const screen = await screenlines(driver);
                const first = screen.indexOf(`${questions[0]} ${native.answers[0]}`);
                assert.ok(first >= 0, screen.join("\n"));
                assert.deepEqual(screen.slice(first, screen.indexOf(lastline) + 1), typedtranscript(native));
                assert.deepEqual(driver.errors, []);
            });

            it("ends the run at Ctrl-D on an empty line; the new-run button starts afresh", async () => {
                await openpage(driver, url());
                await tofirstquestion(driver);
                await answer(driver, ["s", "128"]);
                assert.equal(await cursorline(driver), questions[6]);
                await driver.ctrl("d");
                await untilended(driver);
                const screen = await screenlines(driver);
                const at = screen.indexOf(questions[6]);
                assert.deepEqual(screen.slice(at, at + 3), [questions[6], "", " Le velocita' sono espresse in km/h."]);
                assert.deepEqual(screen.slice(screen.indexOf(lastline) + 1).filter((line) => line !== ""), []);
                const ended = await pagestate(driver);
                assert.match(ended.notice, /terminato/);
                assert.equal(ended.button, true);
                await driver.click("#nuova");
                await untilrun(driver, 2);
                await untilwaiting(driver);
                const state = await pagestate(driver);
                assert.deepEqual({ ended: state.ended, runs: state.runs, button: state.button }, { ended: false, runs: 2, button: false });
                assert.ok(!(await screenlines(driver)).includes(lastline), "the log was emptied");
                assert.equal(await cursorline(driver), pauseprompt);
                // The keyboard is the field's again.
                await driver.press("Enter");
                await untilshown(driver, title);
                assert.deepEqual(driver.errors, []);
            });

            // Firefox and WebKit tell the page of both failures even opened
            // from disk, where Chromium mutes the rejected promise.
            for (const failure of ["!", "!!"]) {
                if (failure === "!!" && place === "disk" && name === "Chromium") {
                    // Chromium mutes a rejected promise in a page opened from disk.
                    continue;
                }
                it(`tells the rider when the program fails (${failure}) and starts again at R`, async () => {
                    await openpage(driver, url(sites.stub));
                    await tofirstquestion(driver);
                    // The stand-in writes through one buffer it overwrites at
                    // once: the page copied each write as it was handed over.
                    assert.ok((await screenlines(driver)).includes("       Versione 1.3"));
                    await typeline(driver, failure);
                    await untilended(driver);
                    const state = await pagestate(driver);
                    assert.match(state.notice, /interrotto/);
                    assert.equal(state.button, true);
                    await driver.press("r");
                    await untilwaiting(driver);
                    assert.equal((await pagestate(driver)).runs, 2);
                });
            }

            it("tells the rider when the program cannot start, who may try again, each try failing alike", async () => {
                await openpage(driver, url(sites.broken));
                await untilended(driver);
                let state = await pagestate(driver);
                assert.equal(state.notice, "Il programma non si è avviato: Invio o R per riprovare.");
                assert.equal(state.button, true);
                await driver.press("Enter");
                await until(driver, "a second run to fail alike", async () => {
                    const now = await pagestate(driver);
                    return now.runs === 2 && now.ended;
                });
                state = await pagestate(driver);
                assert.match(state.notice, /non si è avviato/);
            });

            it("gives the answer field the keyboard each question needs", async () => {
                await openpage(driver, url());
                await untilwaiting(driver);
                // A phone's keyboard must not change what is typed: "S" would mean no.
                assert.deepEqual(await fieldmodes(driver), restingfield);
                await driver.press("Enter");
                const asked = [];
                await answer(driver, nativecase("metric-tyre-short-fourth").answers, async (line) => {
                    const { inputmode } = await fieldmodes(driver);
                    asked.push({ question: askedon(line) ?? line, inputmode });
                });
                assert.deepEqual(asked, asked.map(({ question }) => ({ question, inputmode: keyboards.get(question) })));
                assert.ok(asked.some(({ inputmode }) => inputmode === "decimal"));
                assert.equal((await fieldmodes(driver)).inputmode, "text", "the final pause");
            });

            it("after a report, draws the chart's lines through the table's speeds, named as its columns, and copies the report", async () => {
                await openpage(driver, url());
                await tofirstquestion(driver);
                const name = "circumference-comparison-table";
                const answers = nativecase(name).answers;
                // The report is out when the program asks whether to go on.
                await answer(driver, answers.slice(0, answers.indexOf("i") + 1));
                assert.equal(await cursorline(driver), questions[9]);
                const [native] = nativereports(name);
                const chart = await readchart(driver);
                assert.equal(chart.reports.length, 1);
                assertlines(chart, chart.reports[0], native);
                // The short fourth beside the four gears is drawn dashed.
                assert.deepEqual(
                    chart.reports[0].lines.map((line) => line.dashed),
                    native.labels.map((label, column) => column === 4)
                );
                const copied = await copiedtext(driver);
                assert.equal(copied.error, null);
                // Line for line, each ended by its newline as the program printed it.
                assert.equal(copied.text, native.text);
                assert.deepEqual(driver.errors, []);
            });

            describe("answers a tap away", () => {
                it("offers at each question the answers it acts on, or the number last given to it; none at the pause", async () => {
                    await openpage(driver, url());
                    await untilwaiting(driver);
                    assert.deepEqual(await shownproposals(driver), [], "the start-up pause");
                    await driver.press("Enter");
                    for (const [index, [question, answer, offered]] of offersrun.entries()) {
                        await untilwaiting(driver);
                        assert.equal(askedon(await cursorline(driver)), question, `question ${index}`);
                        assert.deepEqual(await shownproposals(driver), offered, `question ${index}`);
                        if (answer !== null) {
                            await typeline(driver, answer);
                        }
                    }
                    assert.deepEqual(driver.errors, []);
                });

                it("offers only at the question that waits, never at those a link's answers or answers sent ahead pass", async () => {
                    await driver.go("about:blank");
                    await openpage(driver, url() + "#r=n~1~3.00~10~14~50~4");
                    await untilwaiting(driver);
                    await watchproposals(driver);
                    await driver.press("x");
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), questions[9]);
                    assert.deepEqual(await watchedproposals(driver), [["s", "n"]]);
                    // Three answers on one line: the again question's, the tyre's, the notation's.
                    await typeline(driver, "s n 1");
                    await untilwaiting(driver);
                    assert.equal(askedon(await cursorline(driver)), questions[3]);
                    // The link's answers count as given.
                    assert.deepEqual(await shownproposals(driver), asbefore("3.00"));
                    await paste(driver, "3.00\n10\n14\n");
                    await untilwaiting(driver);
                    assert.equal(askedon(await cursorline(driver)), questions[7]);
                    assert.deepEqual(await shownproposals(driver), asbefore("50"));
                    assert.deepEqual(await watchedproposals(driver), [["s", "n"], ["3.00"], ["50"]]);
                    assert.deepEqual(driver.errors, []);
                });

                it("puts the answer last given to the question asked in the empty field at ArrowUp, to send or edit", async () => {
                    await driver.go("about:blank");
                    await openpage(driver, url() + "#r=s~128~14~50~4");
                    await untilwaiting(driver);
                    // At the pause ArrowUp is no key, and gives the field nothing.
                    await driver.presseach(["ArrowUp", "x"]);
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), questions[9]);
                    assert.equal(await fieldvalue(driver), "");
                    // The again question has no answer yet in this run: "s" is all the field holds.
                    await driver.presseach(["ArrowUp", "s"]);
                    await until(driver, "the field does not hold s", async () => (await fieldvalue(driver)) === "s");
                    await driver.press("Enter");
                    await untilwaiting(driver);
                    // The link's answers, as given.
                    await driver.press("ArrowUp");
                    await until(driver, "ArrowUp gives no s", async () => (await fieldvalue(driver)) === "s");
                    await driver.press("Enter");
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), questions[2]);
                    await driver.press("ArrowUp");
                    await until(driver, "ArrowUp gives no 128", async () => (await fieldvalue(driver)) === "128");
                    await driver.presseach(["Backspace", "9", "Enter"]);
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), questions[6]);
                    // A field with text keeps it: "1" is sent as it was typed.
                    await driver.presseach(["1", "ArrowUp", "Enter"]);
                    await untilwaiting(driver);
                    const screen = await screenlines(driver);
                    const at = screen.indexOf(`${questions[2]} 129`);
                    assert.ok(at >= 0, screen.join("\n"));
                    assert.deepEqual(screen.slice(at + 2, at + 4), [`${questions[6]} 1`, ""]);
                    assert.deepEqual(driver.errors, []);
                });

                it("on a phone-sized window, makes a second report with one number changed from that number typed and taps", async () => {
                    const native = nativecase("second-pass-changes-the-bell");
                    // Each answer of the first pass typed; then the again
                    // question's "s" and the second pass, from the buttons
                    // wherever they offer the answer.
                    const bytyping = native.answers.slice(0, native.answers.indexOf("s"));
                    const second = native.answers.slice(bytyping.length);
                    const typed = [];
                    const sizes = [];
                    const look = async () => {
                        const boxes = await proposalboxes(driver);
                        // A phone's width, as near 390 px as the engine's window goes (WebKit's, 447).
                        assert.ok(boxes.width <= 480, `a window ${boxes.width} px wide`);
                        sizes.push(boxes.log + boxes.row.height);
                        // Each button whole in the row and in the window: none off-screen.
                        for (const button of boxes.buttons) {
                            assert.ok(button.height >= 44, JSON.stringify(button));
                            assert.ok(button.top >= boxes.row.top && button.bottom <= boxes.row.bottom, JSON.stringify(boxes));
                            assert.ok(button.left >= 0 && button.right <= boxes.width, JSON.stringify(boxes));
                        }
                        return boxes;
                    };
                    await driver.resize(390, 844);
                    try {
                        await openpage(driver, url());
                        await untilwaiting(driver);
                        await driver.press("Enter");
                        for (const text of bytyping) {
                            await untilwaiting(driver);
                            await look();
                            await typeline(driver, text);
                        }
                        for (const text of second) {
                            await untilwaiting(driver);
                            const boxes = await look();
                            if (askedon(await cursorline(driver)) === questions[8]) {
                                // The gearbox's four answers are wider than the window: they wrap, all four shown.
                                assert.equal(boxes.buttons.length, 4);
                                assert.ok(boxes.buttons.at(-1).top > boxes.buttons[0].top, JSON.stringify(boxes));
                            }
                            if ((await shownproposals(driver)).some(({ answer }) => answer === text)) {
                                await tapproposal(driver, text);
                            } else {
                                typed.push(text);
                                await typeline(driver, text);
                            }
                        }
                        assert.deepEqual(typed, ["48"], "only the changed number is typed");
                        await untilwaiting(driver);
                        assert.equal(await cursorline(driver), pauseprompt);
                        assert.deepEqual(await shownproposals(driver), [], "the closing pause");
                        await look();
                        await driver.press("Enter");
                        await untilended(driver);
                        assert.deepEqual(await shownproposals(driver), [], "the run's end");
                        assert.deepEqual(shownspan(await screenlines(driver)), typedtranscript(native));
                        // What the row takes for a second line of answers the log gives, no more: the field and the rest keep their places.
                        assert.deepEqual(new Set(sizes.map((size) => Math.round(size))).size, 1, JSON.stringify(sizes));
                        assert.deepEqual(driver.errors, []);
                    } finally {
                        await driver.resize(1280, 800);
                    }
                });
            });

            if (place === "http") {
                it("is controlled by its service worker and reloads offline to the pause", async () => {
                    await openpage(driver, url());
                    await untilwaiting(driver);
                    assert.equal(await workercontrols(driver), true);
                    // The server stops as well where the engine has an offline
                    // mode: Firefox's takes the network from the page but not
                    // from its service worker, which could still fetch.
                    await sites.built.host.stop();
                    await driver.offline?.(true);
                    try {
                        await reloadpage(driver);
                        await untilwaiting(driver);
                        assert.equal(await cursorline(driver), pauseprompt);
                        assert.deepEqual(driver.errors, []);
                    } finally {
                        await driver.offline?.(false);
                        await sites.built.host.start();
                    }
                });
            }
        });
    }
}
