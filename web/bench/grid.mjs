// How long a tap on "Primaria" takes to show the grid of nearby primaries after a report with a new tyre, on a phone held upright (390×844) at full speed and with the CPU slowed 4×, and the longest main-thread task from the tap to the grid shown; then a change of gear, engine speed or target with the grid in view. Each site named is measured in the same run, the previous build's beside the new one's.
// Usage: node web/bench/grid.mjs [--times N] [SITE...]   (SITE defaults to build/web/site; served over http from a sub-folder)
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { benchargs, median } from "./sites.mjs";
import { longesttask } from "./maintasks.mjs";

const { values, sites } = benchargs({ times: { type: "string", default: "10" } });
const times = Number(values.times);

// The report the grid is around: an inch tyre, 14.5/50, the short fourth
// beside; each new tyre is this pass with a rim one inch larger. The grid
// opens in the top gear, the fourth, at 7500 rpm.
const link = "#r=n~1~3.00~10~14.5~50~i";
const tyre = (index) => ["s", "n", "1", "3.00", String(11 + index), "14.5", "50", "i"];
const top = 3;
const cruising = 7500;

// Runs in the page before the tap: window.gridshown resolves to the
// milliseconds from the tap's first event to the grid in view, drawn around
// the last report (its own cell the figure that report's table prints in the
// top gear at cruising speed) and laid out.
function watchtap(column, rpm) {
    const report = window.zefropage.reports.at(-1);
    const row = report.rows.find((each) => each.rpm === rpm);
    const own = row.printed?.[column] ?? row.speeds[column].printed;
    let start = null;
    document.getElementById("vistaprimaria").addEventListener("pointerdown", () => (start ??= performance.now()), { capture: true, once: true });
    window.gridshown = new Promise((resolve) => {
        const shown = () => {
            const cell = document.querySelector('#griglia td[aria-current="true"]');
            return (
                start !== null &&
                document.querySelector("main").classList.contains("mostraprimaria") &&
                document.getElementById("grigliastato").dataset.stato === "ready" &&
                cell !== null &&
                cell.textContent === own
            );
        };
        const observer = new MutationObserver(() => {
            if (shown()) {
                observer.disconnect();
                document.getElementById("griglia").getBoundingClientRect();
                resolve(performance.now() - start);
            }
        });
        observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    });
}

// Runs in the page: the milliseconds from a change of gear, engine speed or
// target to the grid's table laid out again.
function timedchange(kind, index) {
    const start = performance.now();
    if (kind === "target") {
        const input = document.getElementById("grigliaobiettivo");
        input.value = String(60 + (index % 40));
        input.dispatchEvent(new Event("input"));
    } else {
        const select = document.getElementById(kind === "gear" ? "grigliamarcia" : "grigliagiri");
        select.selectedIndex = (select.selectedIndex + 1) % select.options.length;
        select.dispatchEvent(new Event("change"));
    }
    document.getElementById("griglia").getBoundingClientRect();
    return performance.now() - start;
}

const untilwaiting = (page, reports) =>
    page.waitForFunction((reports) => window.zefropage?.waiting && !window.zefropage.keymode && window.zefropage.reports.length === reports, { timeout: 120000 }, reports);

// A new tyre's pass typed in the log, then a tap on "Primaria" as soon as
// its report is in: the time to the grid shown, and the longest main-thread
// task meanwhile (from a trace of the tap).
async function taponreport(page, index) {
    await page.tap("#vistaterminale");
    await page.focus("#risposta");
    for (const answer of tyre(index)) {
        await page.keyboard.type(answer + "\n");
    }
    await untilwaiting(page, index + 2);
    await page.evaluate(watchtap, top, cruising);
    // The tasks alone: the timeline's default category would also trace each
    // layout with a count of every box on the page, a walk of the whole
    // layout tree the rider's phone never makes, and one that grows with
    // whatever the page keeps laid out.
    await page.tracing.start({ categories: ["-*", "disabled-by-default-devtools.timeline"] });
    await page.tap("#vistaprimaria");
    const time = await page.evaluate(() => window.gridshown);
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    return { time, task: longesttask(trace.traceEvents) };
}

// The figures at CPU slowdown `rate`.
async function measure(browser, url, rate) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate });
    await page.goto(url + link);
    await page.waitForFunction(() => window.zefropage?.keymode, { timeout: 60000 });
    await page.keyboard.press("x");
    await untilwaiting(page, 1);
    const figures = { tap: [], task: [] };
    for (let index = 0; index < times; ++index) {
        const { time, task } = await taponreport(page, index);
        figures.tap.push(time);
        figures.task.push(task);
    }
    for (const kind of ["gear", "rpm", "target"]) {
        figures[kind] = [];
        for (let index = 0; index < times; ++index) {
            figures[kind].push(await page.evaluate(timedchange, kind, index));
        }
    }
    await page.close();
    return figures;
}

const shown = (list) => `median ${median(list).toFixed(1)} ms, max ${Math.max(...list).toFixed(1)} ms`;
const named = { tap: "tap on Primaria after a new tyre's report", task: "longest main-thread task, tap to grid", gear: "gear changed", rpm: "engine speed changed", target: "target typed" };

const host = await Promise.all(sites.map(({ dir }) => statichost(dir, { folder: "/zefro/" })));
const browser = await launch();
try {
    for (const rate of [1, 4]) {
        for (const [index, { name }] of sites.entries()) {
            const figures = await measure(browser, host[index].url, rate);
            console.log(`${name}, 390×844, CPU ${rate === 1 ? "at full speed" : `slowed ${rate}×`}, ${times} times each:`);
            for (const [kind, list] of Object.entries(figures)) {
                console.log(`  ${named[kind].padEnd(42)} ${shown(list)}`);
            }
        }
    }
} finally {
    await browser.close();
    await Promise.all(host.map((each) => each.stop()));
}
