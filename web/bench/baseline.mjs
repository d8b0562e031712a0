// The floor the benches measure the page against: the site's own page with its scripts taken out, its log holding the first screen the site was built with (the program's start-up text up to its pause prompt), in the site's stylesheet and font.
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { bytesattribute, decodebytes } from "../console/firstscreen.js";

const page = (site) => readFileSync(path.join(site, "index.html"), "utf8");

// The program's start-up text up to its pause, as the site was built with it.
export function starttext(site) {
    const kept = new RegExp(`${bytesattribute}="([^"]*)"`).exec(page(site))?.[1];
    const bytes = kept === undefined ? null : decodebytes(kept);
    if (bytes === null) {
        throw new Error(`${site}/index.html holds no first screen: name first a site built with one`);
    }
    return new TextDecoder().decode(bytes);
}

// The floor page in a folder of its own: the site without its scripts.
export async function baselinesite(site) {
    starttext(site);
    const dir = mkdtempSync(path.join(tmpdir(), "zefro-baseline-"));
    cpSync(site, dir, { recursive: true, filter: (file) => !/\.(js|wasm)$/.test(file) });
    writeFileSync(path.join(dir, "index.html"), page(site).replace(/\s*<script\b[^>]*>[^]*?<\/script>/g, ""));
    return dir;
}
