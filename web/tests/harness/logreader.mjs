// The page's log (#registro) read and its field (#risposta) typed at as a rider
// would, through any engine's driver (see driver.mjs): the one set of helpers,
// the one way to open the page (openpage) and the waits with deadlines, for
// the suites every engine runs and the Chromium-only tests (page.driver).
import { pagecolours, pagecursorline, pagelines, pagelogatend, pagepaste, pagerowcolours } from "./logpage.mjs";

export const screenlines = (driver) => driver.evaluate(pagelines);

// The line the program is writing: the question it waits at, or the pause.
export const cursorline = (driver) => driver.evaluate(pagecursorline);

// Where the run stands, the page's footer, and any breach of its
// Content-Security-Policy heard (where the driver listens for them).
export const pagestate = (driver) =>
    driver.evaluate(() => ({
        runs: window.zefropage.runs,
        ended: window.zefropage.ended,
        waiting: window.zefropage.waiting,
        keymode: window.zefropage.keymode,
        violations: window.zefroviolations,
        notice: document.getElementById("avviso").textContent,
        button: !document.getElementById("nuova").disabled,
    }));

// Polls `look` (an async function of the tests) until it answers something
// true, and answers that; on timeout the error names `what` it waited for
// ("the run to end"), where the run stood and what the log showed last.
// A test waits with it for whatever the page does in a later task or frame.
export async function until(driver, what, look, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await look();
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            const state = await pagestate(driver).catch((error) => error.message);
            const screen = await screenlines(driver).catch(() => []);
            throw new Error(`${driver.name}: waited ${timeout} ms for ${what}\n${JSON.stringify(state)}\n${screen.slice(-8).join("\n")}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
}

// Polls `read` until `holds` its reading, and answers that reading; on
// timeout the error names `what` it waited for and shows the last reading.
export async function untilholds(driver, what, read, holds, timeout) {
    let reading;
    try {
        await until(driver, what, async () => holds((reading = await read())), timeout);
    } catch (error) {
        error.message += `\nlast read: ${JSON.stringify(reading)}`;
        throw error;
    }
    return reading;
}

const untilhandle = (driver) =>
    until(driver, "the page's handle", () => driver.evaluate(() => window.zefropage !== undefined));

// Opens the page, or loads it again, and waits for its handle.
export async function openpage(driver, url) {
    await driver.go(url);
    await untilhandle(driver);
}

export async function reloadpage(driver) {
    await driver.reload();
    await untilhandle(driver);
}

// Resolves once the program waits for input with all it wrote in the
// log; fails at once should the run end instead.
export async function untilwaiting(driver, timeout) {
    const look = () => driver.evaluate(() => window.zefropage.waiting || window.zefropage.ended);
    await until(driver, "the program to wait for input", look, timeout);
    const state = await pagestate(driver);
    if (state.ended) {
        throw new Error(`${driver.name}: the run has ended (${state.notice})\n${(await screenlines(driver)).slice(-8).join("\n")}`);
    }
}

export const untilended = (driver, timeout) =>
    until(driver, "the run to end", () => driver.evaluate(() => window.zefropage.ended), timeout);

// Once the page has begun its run number `runs`: a click or a tap that
// starts one is handled in a task of its own.
export const untilrun = (driver, runs) =>
    until(driver, `run ${runs} to begin`, () => driver.evaluate((runs) => window.zefropage.runs === runs, runs));

// Once the log shows its newest line: it scrolls there in the frame after
// output comes or its size changes, when the reader was at the end.
export const untillogend = (driver) => until(driver, "the log to scroll to its newest line", () => driver.evaluate(pagelogatend));

// Two of the page's frames, so that what it put off to its next frame is
// done: for a check that something did not happen. What should happen is
// waited for with until.
export const frames = (driver) => driver.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

export const untilshown = (driver, text, timeout) =>
    until(driver, `"${text}" to show`, async () => (await screenlines(driver)).join("\n").includes(text), timeout);

// Types a line key by key and presses Enter; "\b" in it stands for Backspace.
export function typeline(driver, text) {
    return driver.presseach([...Array.from(text, (c) => (c === "\b" ? "Backspace" : c)), "Enter"]);
}

// Types answers, each when the program waits for it, then waits for its next wait.
export async function play(driver, answers) {
    for (const answer of answers) {
        await untilwaiting(driver);
        await typeline(driver, answer);
    }
    await untilwaiting(driver);
}

// The colour of every character on the first line that contains `needle`.
export const rowcolours = (driver, needle) => driver.evaluate(pagerowcolours, needle);

// The log's plain and cyan colours as the page computes them.
export const logcolours = (driver) => driver.evaluate(pagecolours);

// Text pasted into the answer field, lines and all.
export const paste = (driver, text) => driver.evaluate(pagepaste, text);
