// The first screen written into the built page: the program, run in node as the page runs it (program/runs.js over its compiled WebAssembly and glue), up to its first pause; its bytes laid out by the page's own log code (console/logview.js, in tools/smalldocument.mjs) into the log's markup, which index.html then holds, with the bytes beside it for the page to check against; the stylesheet gives the markup's blocks their width, which the page's policy keeps out of markup.
// Usage: node tools/firstscreen.mjs SITE   (a built site: zefro-web.js, zefro-web.wasm, index.html and page.css in it)
import { appendFileSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { withsmalldocument } from "./smalldocument.mjs";
import { bytesattribute, encodebytes } from "../console/firstscreen.js";
import { LogView } from "../console/logview.js";
import { Runs } from "../program/runs.js";

// The program's glue, a classic script: its createZefro.
function glue(site) {
    return new Function(`${readFileSync(path.join(site, "zefro-web.js"), "utf8")}\nreturn createZefro;`)();
}

// The program's bytes up to its first pause and the log's markup of them,
// with the widths of its blocks of column lines.
export async function firstscreen(site) {
    const create = glue(site);
    const program = WebAssembly.compile(readFileSync(path.join(site, "zefro-web.wasm")));
    return withsmalldocument(async (document) => {
        const log = document.createElement("div");
        const view = new LogView(log);
        const written = [];
        const write = view.write.bind(view);
        view.write = (data) => {
            written.push(...(typeof data === "string" ? new TextEncoder().encode(data) : data));
            return write(data);
        };
        const runs = new Runs(() => program, view, { notice: {}, again: {} }, () => create);
        runs.start();
        await Promise.race([runs.firstwait, program.then(() => new Promise((resolve) => setTimeout(resolve, 60000)))]);
        const run = runs.current;
        if (!run.keymode) {
            throw new Error("firstscreen: the program did not stop at a pause for one key first");
        }
        run.drop();
        const widths = new Set();
        for (const element of log.querySelectorAll("*")) {
            if (element.classList.contains("colonne")) {
                widths.add(element.dataset.colonne);
            }
            element.removeAttribute("style");
        }
        return { bytes: new Uint8Array(written), markup: log.innerHTML, widths: [...widths].sort((a, b) => a - b) };
    });
}

// The site's page with its log holding the first screen, and its stylesheet
// sizing the screen's blocks as the log's code does when it draws them.
async function writefirstscreen(site) {
    const { bytes, markup, widths } = await firstscreen(site);
    const page = path.join(site, "index.html");
    const html = readFileSync(page, "utf8");
    const log = /(<div id="registro"[^>]*)><\/div>/;
    if (!log.test(html)) {
        throw new Error(`firstscreen: ${page} has no empty log element`);
    }
    writeFileSync(page, html.replace(log, (all, open) => `${open} ${bytesattribute}="${encodebytes(bytes)}">${markup}</div>`));
    appendFileSync(path.join(site, "page.css"), widths.map((width) => `.colonne[data-colonne="${width}"]{--colonne:${width}}`).join("") + "\n");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    await writefirstscreen(process.argv[2]);
    // The run dropped at its pause may still be ending: nothing more is wanted of it.
    process.exit(0);
}
