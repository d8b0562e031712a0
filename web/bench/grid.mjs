// How long the grid of nearby primaries takes from a change to its table drawn: a change of gear, engine speed or target (no passes: the figures are held), a report of the primary next to the last (passes for the new column only), and a report of a new tyre (all 91 passes of the program on the grid's own instance); in Chromium at full speed and with the CPU slowed 4×.
// Usage: node web/bench/grid.mjs [--times N] [SITE]   (SITE defaults to build/web/site; served over http from a sub-folder)
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { benchargs, median } from "./sites.mjs";

const { values, sites } = benchargs({ times: { type: "string", default: "15" } });
const times = Number(values.times);

// The report the grid is around: an inch tyre, 14.5/50, the short fourth beside.
const link = "#r=n~1~3.00~10~14.5~50~i";

// Runs in the page: the milliseconds from `change` (a function of the page's
// document) to the grid's table laid out again, the layout forced so that it counts.
async function timedchange(kind, index) {
    const doc = document;
    const start = performance.now();
    if (kind === "target") {
        const input = doc.getElementById("grigliaobiettivo");
        input.value = String(60 + (index % 40));
        input.dispatchEvent(new Event("input"));
    } else {
        const select = doc.getElementById(kind === "gear" ? "grigliamarcia" : "grigliagiri");
        select.selectedIndex = (select.selectedIndex + 1) % select.options.length;
        select.dispatchEvent(new Event("change"));
    }
    doc.getElementById("griglia").getBoundingClientRect();
    return performance.now() - start;
}

// Runs in the page: the grid's status watched, from its passes for a new
// report begun to its table laid out; window.gridtimed resolves to the time.
function watchgrid() {
    const status = document.getElementById("grigliastato");
    const marks = {};
    window.gridtimed = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
            marks[status.dataset.stato] ??= performance.now();
            if (marks.ready !== undefined) {
                observer.disconnect();
                document.getElementById("griglia").getBoundingClientRect();
                resolve(performance.now() - marks.working);
            }
        });
        observer.observe(status, { attributes: true });
    });
}

// Runs in the page: a tap on a cell next to the report's own, which runs its pass.
function tapnext(index) {
    const own = document.querySelector('#griglia td[aria-current="true"]');
    const column = Number(own.dataset.colonna) + (index % 2 === 0 ? 1 : -1);
    document.querySelector(`#griglia td[data-riga="${own.dataset.riga}"][data-colonna="${column}"]`).click();
}

// A new report, by a tap on the next primary or by a pass of a new tyre
// typed in the field (a rim one inch larger each time): its grid's time.
async function timedreport(page, kind, index) {
    await page.evaluate(watchgrid);
    if (kind === "next") {
        await page.evaluate(tapnext, index);
    } else {
        await page.focus("#risposta");
        for (const answer of ["s", "n", "1", "3.00", String(11 + index), "14.5", "50", "i"]) {
            await page.keyboard.type(answer + "\n");
        }
    }
    const time = await page.evaluate(() => window.gridtimed);
    await untilready(page);
    return time;
}

async function untilready(page) {
    await page.waitForFunction(() => document.getElementById("grigliastato").dataset.stato === "ready" && window.zefropage.waiting, { timeout: 120000 });
}

// The figures at CPU slowdown `rate`: each kind of change, `times` times.
async function measure(browser, url, rate) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate });
    await page.goto(url + link);
    await page.waitForFunction(() => window.zefropage?.keymode, { timeout: 60000 });
    await page.keyboard.press("x");
    await page.waitForFunction(() => window.zefropage.reports.length === 1 && window.zefropage.waiting, { timeout: 60000 });
    await page.click("#vistaprimaria");
    await untilready(page);
    const figures = {};
    for (const kind of ["gear", "rpm", "target"]) {
        figures[kind] = [];
        for (let index = 0; index < times; ++index) {
            figures[kind].push(await page.evaluate(timedchange, kind, index));
        }
    }
    for (const kind of ["next", "tyre"]) {
        figures[kind] = [];
        for (let index = 0; index < times; ++index) {
            figures[kind].push(await timedreport(page, kind, index));
        }
    }
    await page.close();
    return figures;
}

const shown = (list) => `median ${median(list).toFixed(1)} ms, max ${Math.max(...list).toFixed(1)} ms`;

for (const { name, dir } of sites) {
    const host = await statichost(dir, { folder: "/zefro/" });
    const browser = await launch();
    try {
        for (const rate of [1, 4]) {
            const figures = await measure(browser, host.url, rate);
            console.log(`${name}, CPU ${rate === 1 ? "at full speed" : `slowed ${rate}×`}, ${times} changes each:`);
            for (const [kind, list] of Object.entries(figures)) {
                console.log(`  ${kind.padEnd(7)} ${shown(list)}`);
            }
        }
    } finally {
        await browser.close();
        await host.stop();
    }
}
