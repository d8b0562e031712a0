// How quickly each answer is answered on a slowed phone (390×844, CPU slowed 4×): from the Enter that sends it to the first frame drawn with what it brings (the next question, or the report's table and the question after it), and the longest main-thread task from that Enter until the page is idle again, all it feeds (chart, sheet, grid) included. Each site named is measured in the same run, the previous build's beside the new one's.
// Usage: node web/bench/reporttime.mjs [--times N] [SITE...]   (SITE defaults to build/web/site; served over http from a sub-folder)
// Budget: the report shown within 100 ms, no task over 50 ms.
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { benchargs, median } from "./sites.mjs";
import { mainthread } from "./maintasks.mjs";

const { values, sites } = benchargs({ times: { type: "string", default: "5" } });
const times = Number(values.times);

// One pass: a circumference, 14/50, four speeds; the last answer brings the report.
const pass = ["s", "128", "14", "50", "4"];

// Runs in the page before an answer's Enter: window.answered resolves to the
// milliseconds from that Enter's keydown to the first frame drawn once the
// log holds `reads` prompts more than now (each question ends its line
// waiting), and window.settled once the browser is then idle twice over.
function watchanswer() {
    const log = document.getElementById("registro");
    const waits = () => window.zefropage.waiting && !window.zefropage.keymode;
    const before = log.textContent.length;
    let pressed = null;
    addEventListener("keydown", (event) => (pressed ??= event.timeStamp), { capture: true, once: true });
    window.answered = new Promise((resolve) => {
        const check = () => {
            if (pressed !== null && log.textContent.length > before && waits()) {
                observer.disconnect();
                requestAnimationFrame(() => resolve(performance.now() - pressed));
                return true;
            }
            return false;
        };
        const observer = new MutationObserver(check);
        observer.observe(log, { childList: true, subtree: true, characterData: true });
    });
    const idle = () => new Promise((resolve) => requestIdleCallback(resolve, { timeout: 10000 }));
    window.settled = window.answered.then(idle).then(idle);
}

// The longest main-thread task, in ms, among a trace's events.
const longest = (events) => Math.max(0, ...mainthread(events).filter((e) => e.name === "RunTask").map((e) => e.dur / 1000));

async function measure(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.goto(url);
    await page.waitForFunction(() => window.zefropage?.keymode, { timeout: 60000 });
    await page.keyboard.press("x");
    await page.waitForFunction(() => window.zefropage.waiting && !window.zefropage.keymode, { timeout: 60000 });
    // The report panel's and the grid's scripts come once the browser is
    // idle at the first question: let them arrive before timing answers.
    await page.evaluate(() => new Promise((resolve) => setTimeout(() => requestIdleCallback(resolve), 2000)));
    await page.focus("#risposta");
    const figures = { question: [], questiontask: [], report: [], reporttask: [] };
    for (const [index, answer] of pass.entries()) {
        await page.keyboard.type(answer);
        await page.evaluate(watchanswer);
        await page.tracing.start({ categories: ["-*", "disabled-by-default-devtools.timeline"] });
        await page.keyboard.press("Enter");
        const time = await page.evaluate(() => window.answered);
        await page.evaluate(() => window.settled);
        const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
        const kind = index === pass.length - 1 ? "report" : "question";
        figures[kind].push(time);
        figures[kind + "task"].push(longest(trace.traceEvents));
    }
    await page.close();
    return figures;
}

const shown = (list) => `median ${median(list).toFixed(1)} ms, max ${Math.max(...list).toFixed(1)} ms`;
const named = {
    question: "answer to its next question",
    questiontask: "  longest task, Enter to idle",
    report: "answer to its report",
    reporttask: "  longest task, Enter to idle",
};

const host = await Promise.all(sites.map(({ dir }) => statichost(dir, { folder: "/zefro/" })));
const browser = await launch();
try {
    const all = sites.map(() => ({ question: [], questiontask: [], report: [], reporttask: [] }));
    // Sites in turn, round by round, so that a busy moment of the machine
    // falls on each alike.
    for (let round = 0; round < times; ++round) {
        for (const [index] of sites.entries()) {
            const figures = await measure(browser, host[index].url);
            for (const kind of Object.keys(figures)) {
                all[index][kind].push(...figures[kind]);
            }
        }
    }
    for (const [index, { name }] of sites.entries()) {
        console.log(`${name}, 390×844, CPU slowed 4×, ${times} passes:`);
        for (const [kind, list] of Object.entries(all[index])) {
            console.log(`  ${named[kind].padEnd(30)} ${shown(list)}`);
        }
    }
} finally {
    await browser.close();
    await Promise.all(host.map((each) => each.stop()));
}
