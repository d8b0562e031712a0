// The floor the benches measure the page against: the program's start-up text up to its pause prompt as a static page, no script, in the page's font, log stylesheet and line layout.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { bundlestyles, pagefolder } from "./benchpage.mjs";
import { isbannerrow, linekind } from "../console/linekinds.js";
import { pauseprompt } from "./pause.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const web = path.join(root, "web");

// The program's start-up text up to its pause: cyan, the mark and its caption
// with their empty lines (the native screens hold them, up to the caption and
// the eight line breaks after it), then the pause prompt.
export function starttext() {
    const splash = readFileSync(path.join(root, "tests/e2e/splash.txt"), "latin1");
    const caption = splash.indexOf("Xilografie");
    const upto = splash.indexOf("\n", caption) + 1;
    return "\x1b[0;36m" + splash.slice(0, upto) + "\n".repeat(8) + pauseprompt;
}

const escapehtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// The log's markup for the start-up text, as the page lays out those lines:
// each line a .riga; lines in columns, and the empty lines after them, in a
// .colonne block as wide as its widest line; banner rows in a named picture.
export function loglines(text) {
    const lines = text.replace(/^\x1b\[[0-9;]*m/, "").split("\n");
    const log = [];
    let block = null;
    lines.forEach((line, index) => {
        const ended = index < lines.length - 1;
        const markup = `<div class="riga">${line === "" ? "" : `<span class="ciano">${escapehtml(line)}</span>`}${ended ? "\n" : ""}</div>`;
        const kind = linekind(line);
        if (kind === "prosa") {
            block = null;
        } else if (kind === "colonne" && block === null) {
            block = { parts: [], width: 0 };
            log.push(block);
        }
        if (block === null) {
            log.push(markup);
            return;
        }
        block.width = Math.max(block.width, line.length);
        const last = block.parts[block.parts.length - 1];
        if (kind === "colonne" && isbannerrow(line)) {
            if (Array.isArray(last)) {
                last.push(markup);
            } else {
                block.parts.push([markup]);
            }
        } else {
            block.parts.push(markup);
        }
    });
    // The start-up text holds one banner: the mark.
    const part = (p) => (Array.isArray(p) ? `<div class="striscione" role="img" aria-label="QDX">${p.join("")}</div>` : p);
    return log.map((item) => (typeof item === "string" ? item : `<div class="colonne" style="--colonne: ${item.width}">${item.parts.map(part).join("")}</div>`)).join("");
}

// The floor page in a folder of its own, beside the site's font, its
// stylesheet bundled from the page's as the site's is.
export async function baselinesite(site) {
    const dir = pagefolder(site, "baseline");
    await bundlestyles(["./console/font.css", "./console/log.css", "./bench/baseline.css"], path.join(dir, "baseline.css"));
    const page = readFileSync(path.join(web, "bench/baseline.html"), "utf8").replace("@LINES@", () => loglines(starttext()));
    writeFileSync(path.join(dir, "index.html"), page);
    return dir;
}
