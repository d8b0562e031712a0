// The grid of nearby primaries in Chromium: every cell held against the independent model over a table of setups, the report's own cell, the target's nearest, a tap or Enter running that primary's pass, a run not at its last question left alone, and a phone's finger-sized cells.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { chromiumtab, suitepage } from "../harness/chromium.mjs";
import { choosegrid, modeltables, readgrid, untilgrid } from "../harness/gridread.mjs";
import { cursorline, openpage, play, typeline, until, untilended, untillogend, untilshown, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { siteurl } from "../harness/site.mjs";
import { readchart } from "../harness/chartread.mjs";

const rpms = Array.from({ length: 23 }, (_, index) => String(1000 + 500 * index));

// Each setup opened from its link. The teeth around the report's own are
// one apart, three either side for the pinion and six for the bell, never
// zero or below (a pinion of 2 starts at 1 and keeps seven rows). `own` is a
// figure of the report's own table, from the case's transcript where there
// is one: the tie that doubles at each step would print 25.7, and a speed
// printed in exponent form.
const setups = [
    {
        name: "three speeds, 91 cm, 19/56: the tie",
        link: "r=s~91~19~56~3",
        tyre: ["circ", "91"],
        layout: "3",
        pinions: ["16", "17", "18", "19", "20", "21", "22"],
        bells: ["50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62"],
        gears: ["Prima", "Seconda", "Terza"],
        top: "Terza",
        chosen: ["Seconda", "4500"],
        own: "25.6",
    },
    {
        name: "a circumference of 1000 m: figures in exponent form",
        link: "r=s~100000~14~50~4",
        tyre: ["circ", "100000"],
        layout: "4",
        pinions: ["11", "12", "13", "14", "15", "16", "17"],
        bells: ["44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56"],
        gears: ["Prima", "Seconda", "Terza", "Quarta"],
        top: "Quarta",
        chosen: ["Prima", "1000"],
        own: "2.9e+03",
    },
    {
        name: "an inch tyre, 14.5/50, the short fourth beside",
        link: "r=n~1~3.00~10~14.5~50~i",
        tyre: ["inch", "3.00", "10"],
        layout: "i",
        pinions: ["11.5", "12.5", "13.5", "14.5", "15.5", "16.5", "17.5"],
        bells: ["44", "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56"],
        gears: ["Prima", "Seconda", "Terza", "Quarta", "Quarta corta"],
        top: "Quarta",
        chosen: ["Quarta corta", "12000"],
    },
    {
        name: "a metric tyre, 2/12 with the short fourth: no tooth count of zero",
        link: "r=n~2~90~90~10~2~12~c",
        tyre: ["metric", "90", "90", "10"],
        layout: "c",
        pinions: ["1", "2", "3", "4", "5", "6", "7"],
        bells: ["6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18"],
        gears: ["Prima", "Seconda", "Terza", "Quarta"],
        top: "Quarta",
        chosen: ["Terza", "3000"],
    },
];

// Opens `link` in the tab, past the pause, to the question after its report.
async function openlink(page, link) {
    await page.goto("about:blank");
    await openpage(page.driver, `${siteurl()}#${link}`);
    await untilwaiting(page.driver);
    await page.keyboard.press("x");
    await until(page.driver, "the link's report", async () => (await cursorline(page.driver)) === questions[9]);
}

const showgrid = (page) => page.evaluate(() => document.getElementById("vistaprimaria").click());

// The grid's cells in the gear and at the engine speed chosen, as the model prints them.
const modelcells = (setup, table, gear, rpm) =>
    setup.pinions.map((pinion) => setup.bells.map((bell) => table(pinion, bell).find((row) => String(row.rpm) === rpm).speeds[setup.gears.indexOf(gear)]));

describe("the grid's figures", () => {
    const opened = suitepage();

    for (const setup of setups) {
        it(`${setup.name}: every cell the figure that primary's table prints`, async () => {
            const { page } = opened;
            await openlink(page, setup.link);
            await showgrid(page);
            const mid = setup.pinions[setup.pinions.indexOf(setup.link.split("~").at(-3))];
            const first = await untilgrid(page.driver, mid, setup.link.split("~").at(-2));
            assert.deepEqual(first.pinions, setup.pinions);
            assert.deepEqual(first.bells, setup.bells);
            assert.deepEqual(first.gear, { options: setup.gears, value: setup.top });
            assert.deepEqual(first.rpm, { options: rpms, value: "7500" });
            assert.equal(first.current.length, 1);
            const table = modeltables(setup.tyre, setup.pinions, setup.bells, setup.layout);
            assert.deepEqual(first.cells, modelcells(setup, table, setup.top, "7500"));
            const [gear, rpm] = setup.chosen;
            await choosegrid(page.driver, gear, rpm);
            const chosen = await readgrid(page.driver);
            assert.deepEqual(chosen.cells, modelcells(setup, table, gear, rpm));
            if (setup.own) {
                const { row, column } = chosen.current[0];
                assert.equal(chosen.cells[row][column], setup.own);
            }
            assert.deepEqual(page.errors, []);
        });
    }
});

// The cells nearest a target by the figures printed: the three nearest and
// every cell as near as the third.
function nearestin(cells, target) {
    const all = cells.flatMap((row, r) => row.map((text, c) => ({ row: r, column: c, distance: Math.abs(Number(text) - target) })));
    all.sort((a, b) => a.distance - b.distance);
    return all.filter(({ distance }) => distance <= all[2].distance).map(({ row, column }) => ({ row, column }));
}

const byplace = (a, b) => a.row - b.row || a.column - b.column;

describe("the target and the taps", () => {
    const opened = suitepage();

    it("marks the cells nearest a target typed with a comma, and names them", async () => {
        const { page } = opened;
        await openlink(page, setups[2].link);
        await showgrid(page);
        const grid = await untilgrid(page.driver, "14.5", "50");
        await page.click("#grigliaobiettivo");
        await page.keyboard.type("87,5");
        const marked = await until(page.driver, "the target's nearest", async () => {
            const read = await readgrid(page.driver);
            return read.near.length > 0 && read;
        });
        const expected = nearestin(grid.cells, 87.5);
        assert.ok(expected.length >= 3);
        assert.deepEqual([...marked.near].sort(byplace), expected.sort(byplace));
        for (const { row, column } of expected) {
            assert.ok(marked.nearwords.includes(`${grid.pinions[row]}/${grid.bells[column]} ${grid.cells[row][column]} km/h`), marked.nearwords);
        }
    });

    it("keeps the view and its choices in the address, so that a reload comes back to them", async () => {
        const { page } = opened;
        await openlink(page, setups[2].link);
        await showgrid(page);
        await untilgrid(page.driver, "14.5", "50");
        await choosegrid(page.driver, "Quarta corta", "6000");
        await page.click("#grigliaobiettivo");
        await page.keyboard.type("62,5");
        const hash = `#${setups[2].link}&p=5~6000~62.5`;
        await until(page.driver, "the address to hold the view", () => page.evaluate((hash) => location.hash === hash, hash));
        await page.reload();
        await untilwaiting(page.driver);
        await page.keyboard.press("x");
        const grid = await untilgrid(page.driver, "14.5", "50");
        assert.equal(grid.gear.value, "Quarta corta");
        assert.equal(grid.rpm.value, "6000");
        assert.ok(grid.near.length >= 3);
        assert.equal(await page.evaluate(() => document.getElementById("grigliaobiettivo").value), "62.5");
        // Back to the program: the view leaves the address, the run's link stays.
        await page.click("#vistaterminale");
        await until(page.driver, "the address without the view", () => page.evaluate((hash) => location.hash === hash, `#${setups[2].link}`));
    });

    it("runs a tapped primary, and one chosen with the arrows and Enter, as passes of the run", async () => {
        const { page } = opened;
        await openlink(page, setups[0].link);
        await showgrid(page);
        await untilgrid(page.driver, "19", "56");
        // One row down, two columns left: 20/54.
        await page.click('#griglia td[data-riga="4"][data-colonna="4"]');
        await untilshown(page.driver, "Hai scelto la primaria 20/54.");
        await untilgrid(page.driver, "20", "54");
        await until(page.driver, "the address to follow", () => page.evaluate(() => location.hash === "#r=s~91~19~56~3~s~s~91~20~54~3&p=0~7500"));
        await page.click("#vistagrafico");
        assert.equal((await readchart(page.driver)).reports.length, 2);
        await showgrid(page);
        // From the report's own cell (now 20/54): up and right, to 19/55.
        await page.focus('#griglia td[aria-current="true"]');
        await page.keyboard.press("ArrowUp");
        await page.keyboard.press("ArrowRight");
        await page.keyboard.press("Enter");
        await untilshown(page.driver, "Hai scelto la primaria 19/55.");
        await untilgrid(page.driver, "19", "55");
        const answers = await page.evaluate(() => window.zefropage.answers);
        assert.deepEqual(answers, ["s", "91", "20", "54", "3", "s", "s", "91", "19", "55", "3"]);
        assert.deepEqual(page.errors, []);
    });

    it("types nothing into a question the tap was not meant for, and starts a run once the run has ended", async () => {
        const { page } = opened;
        await openlink(page, setups[0].link);
        await showgrid(page);
        await untilgrid(page.driver, "19", "56");
        await page.focus("#risposta");
        await typeline(page.driver, "s");
        await until(page.driver, "the first question", async () => (await cursorline(page.driver)) === questions[0]);
        await page.click('#griglia td[data-riga="3"][data-colonna="0"]');
        await until(page.driver, "the grid to say it waits", () => page.evaluate(() => document.getElementById("grigliastato").dataset.stato === "busy"));
        assert.equal(await cursorline(page.driver), questions[0]);
        // The run ended: a tap starts a new one with that primary, as its link would.
        await page.focus("#risposta");
        await play(page.driver, ["s", "91", "19", "56", "3", "n"]);
        await page.keyboard.press("x");
        await untilended(page.driver);
        await page.click('#griglia td[data-riga="3"][data-colonna="0"]');
        await until(page.driver, "a new run", () => page.evaluate(() => window.zefropage.runs === 2 && window.zefropage.waiting));
        await page.keyboard.press("x");
        await untilshown(page.driver, "Hai scelto la primaria 19/50.");
        await untilgrid(page.driver, "19", "50");
        await until(page.driver, "the grid to name the new run's report", () =>
            page.evaluate(() => document.getElementById("grigliastato").textContent === "Fatto il prospetto della primaria 19/50, in Programma.")
        );
    });
});

// Runs in the page: each text written into the grid's status from now on, in
// window.statuswrites. The status is a live region: each write is announced.
function watchstatus() {
    window.statuswrites = [];
    new MutationObserver((records) => {
        for (const record of records) {
            if (record.addedNodes.length > 0) {
                window.statuswrites.push(record.target.textContent);
            }
        }
    }).observe(document.getElementById("grigliastato"), { childList: true, characterData: true, subtree: true });
}

describe("the grid's words", () => {
    const opened = suitepage();

    it("are written again only when they change: a gear, an engine speed, a target or the view shown again says nothing new", async () => {
        const { page } = opened;
        await openlink(page, setups[0].link);
        await showgrid(page);
        await untilgrid(page.driver, "19", "56");
        await page.evaluate(watchstatus);
        await choosegrid(page.driver, "Seconda", "4500");
        await page.click("#grigliaobiettivo");
        await page.keyboard.type("40");
        await page.click("#vistaterminale");
        await showgrid(page);
        await until(page.driver, "the target's nearest", async () => (await readgrid(page.driver)).near.length > 0);
        assert.deepEqual(await page.evaluate(() => window.statuswrites), []);
        // A tap, its report and the grid around it: each change of words written once.
        await page.click('#griglia td[data-riga="3"][data-colonna="7"]');
        await untilgrid(page.driver, "19", "57");
        const writes = await page.evaluate(() => window.statuswrites);
        assert.ok(writes.length >= 2, JSON.stringify(writes));
        assert.ok(
            writes.every((words, index) => index === 0 || words !== writes[index - 1]),
            JSON.stringify(writes)
        );
    });

    it("say so when the grid fails, and the grid is asked for again the next time it is shown", async () => {
        const { page } = opened;
        // Every instance of the program after the run's is the grid's: each
        // fails while window.gridfails holds.
        const planted = await page.evaluateOnNewDocument(() => {
            const instantiate = WebAssembly.instantiate;
            let made = 0;
            window.gridfails = true;
            WebAssembly.instantiate = function (...args) {
                return ++made > 1 && window.gridfails ? Promise.reject(new Error("planted: the grid's instance")) : instantiate.apply(this, args);
            };
        });
        try {
            await openlink(page, setups[0].link);
            await showgrid(page);
            const failed = await until(page.driver, "the grid to fail", async () => {
                const grid = await readgrid(page.driver);
                return grid.status === "failed" && grid;
            });
            assert.deepEqual(failed.cells, []);
            assert.match(await page.evaluate(() => document.getElementById("grigliastato").textContent), /non è riuscito/);
            await page.evaluate(() => (window.gridfails = false));
            await page.click("#vistaterminale");
            await showgrid(page);
            const grid = await untilgrid(page.driver, "19", "56");
            assert.equal(grid.cells[grid.current[0].row][grid.current[0].column], modelcells(setups[0], modeltables(setups[0].tyre, setups[0].pinions, setups[0].bells, setups[0].layout), "Terza", "7500")[3][6]);
        } finally {
            await page.removeScriptToEvaluateOnNewDocument(planted.identifier);
        }
    });
});

// What of the log's section a screen reader is given and Tab reaches while
// another view is shown: the names of its parts in the accessibility tree,
// and the elements in it that focus lands on over a round of the page.
async function logreached(page) {
    const names = [];
    const walk = (node) => {
        names.push(`${node.role} ${node.name ?? ""}`);
        (node.children ?? []).forEach(walk);
    };
    walk(await page.accessibility.snapshot());
    const tabbed = [];
    await page.focus("#vistaprimaria");
    for (let count = 0; count < 16; ++count) {
        await page.keyboard.press("Tab");
        const inlog = await page.evaluate(() => document.activeElement.closest("#terminale")?.id ?? null);
        if (inlog !== null) {
            tabbed.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
        }
    }
    return { read: names.filter((name) => /^(region Programma|log |textbox Risposta)/.test(name)), tabbed };
}

describe("the grid on a phone held upright", () => {
    it("has cells a finger's size, its headers in view, the report's own cell shown, the log hidden beneath", async () => {
        const { launch } = await import("../harness/chromium.mjs");
        const browser = await launch();
        try {
            const requests = [];
            const page = await chromiumtab(browser, { width: 390, height: 844, phone: true, requests });
            // A first visit asks for none of the grid's code until it is wanted.
            await untilwaiting(page.driver);
            assert.deepEqual(requests.filter((url) => /\/grid\.(js|css)$/.test(url)), []);
            await page.tap("#vistaprimaria");
            const before = await until(page.driver, "the grid's word before any report", () => page.evaluate(() => document.getElementById("grigliastato").textContent));
            assert.match(before, /^Nessun prospetto ancora/);
            await openlink(page, setups[2].link);
            await page.tap("#vistaprimaria");
            await untilgrid(page.driver, "14.5", "50");
            const sizes = await page.evaluate(() => {
                const cells = [...document.querySelectorAll("#griglia td, #griglia th")];
                const scroller = document.getElementById("grigliascorre").getBoundingClientRect();
                const own = document.querySelector('#griglia td[aria-current="true"]').getBoundingClientRect();
                const inside = own.left >= scroller.left && own.right <= scroller.right && own.top >= scroller.top && own.bottom <= scroller.bottom;
                return {
                    width: Math.min(...cells.map((cell) => cell.getBoundingClientRect().width)),
                    height: Math.min(...cells.map((cell) => cell.getBoundingClientRect().height)),
                    font: Math.min(...cells.map((cell) => parseFloat(getComputedStyle(cell).fontSize))),
                    inside,
                    page: document.documentElement.scrollWidth,
                };
            });
            assert.ok(sizes.width >= 32 && sizes.height >= 32, JSON.stringify(sizes));
            assert.ok(sizes.font >= 12, JSON.stringify(sizes));
            assert.equal(sizes.inside, true);
            assert.ok(sizes.page <= 390, JSON.stringify(sizes));
            // The log under the grid: out of a screen reader's tree and out
            // of reach of Tab. A primary tapped writes its report there; back
            // in view, the log shows its newest line, and the answer field
            // has the keyboard.
            assert.deepEqual(await logreached(page), { read: [], tabbed: [] });
            await page.tap('#griglia td[data-riga="4"][data-colonna="4"]');
            await untilgrid(page.driver, "15.5", "48");
            await page.tap("#vistaterminale");
            await untillogend(page.driver);
            await until(page.driver, "the answer field to have the keyboard", () => page.evaluate(() => document.activeElement.id === "risposta"));
            assert.deepEqual(page.errors, []);
        } finally {
            await browser.close();
        }
    });
});
