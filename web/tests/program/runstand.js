// The page's runs driven in node: the program's stand-in, a log that keeps the plain text it is given, the footer's notice and button, and a wait with a deadline.
import { readFileSync } from "node:fs";
import { AnsiText } from "../../console/ansitext.js";
import { Runs } from "../../program/runs.js";

// The stand-in program's createZefro (web/tests/stub/zefro-web.js), a classic script.
export const stubprogram = new Function(`${readFileSync(new URL("../stub/zefro-web.js", import.meta.url), "utf8")}\nreturn createZefro;`)();

// A log with the page's reading of the program's output (ansitext.js): its
// plain text, the rider's echo included, and what write hands back.
export function logstand() {
    const ansi = new AnsiText();
    const log = {
        text: "",
        write(data) {
            const added = ansi.feed(data).map(({ text }) => text).join("");
            log.text += added;
            return added;
        },
        echo(text) {
            log.text += `${text}\n`;
        },
        reset() {
            ansi.reset();
            log.text = "";
        },
    };
    return log;
}

// The page's runs over stand-ins, with every handler they call recorded.
// `create` makes the instance (the stand-in program by default); `compile`
// answers the compiled program.
export function pagestand({ create = stubprogram, compile = () => Promise.resolve(null) } = {}) {
    const page = { log: logstand(), notice: { textContent: "" }, again: { disabled: false }, told: [], expected: [], waits: [] };
    page.runs = new Runs(compile, page.log, page, () => create);
    page.runs.hear("expect", (kind) => page.expected.push(kind));
    page.runs.hear("waiting", (what) => page.waits.push(what));
    page.runs.listen((run) => page.told.push({ run, reports: run.reports, text: run.lasttext, lines: run.linklines }));
    return page;
}

// Polls `look` until it answers something true, and answers that; fails
// naming `what` it waited for after `timeout` milliseconds.
export async function until(what, look, timeout = 10000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = look();
        if (value) {
            return value;
        }
        if (Date.now() > end) {
            throw new Error(`waited ${timeout} ms for ${what}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 5));
    }
}
