// Time from navigation to the first pause prompt on screen, opened from disk: each site beside the reference page (xterm.js 6.0.0 alone writing the same text) and the static floor, in the same rounds.
// Usage: node web/bench/loadtime.mjs [--rounds N] [SITE...]   (SITE defaults to build/web/site, N to 21)
// Budget: a site's median no more than 0.8 times the reference's.
import { rmSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launch } from "../tools/chromium.mjs";
import { baselinesite } from "./baseline.mjs";
import { watchpause } from "./pause.mjs";
import { referencesite } from "./reference.mjs";
import { benchargs, median } from "./sites.mjs";

const budget = 0.8;
const { values, sites } = benchargs({ rounds: { type: "string", default: "21" } });
const rounds = Number(values.rounds);

// Milliseconds from navigation until the pause prompt is in the page's text,
// in a browser context of its own (no cache shared between loads).
async function loadtime(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument(watchpause);
    await page.goto(url);
    const shown = await page.evaluate(() => window.pausepromptshown);
    await context.close();
    return shown;
}

const dirs = { reference: await referencesite(sites[0].dir), floor: await baselinesite(sites[0].dir) };
const pages = [
    { name: "reference (xterm.js 6.0.0 alone)", dir: dirs.reference },
    { name: "floor (static text)", dir: dirs.floor },
    ...sites.map((site) => ({ ...site, site: true })),
].map((page) => ({ ...page, url: pathToFileURL(path.join(page.dir, "index.html")).href, times: [] }));
const browser = await launch();
try {
    // One round to warm up, then rounds that each start one page further on.
    for (const page of pages) {
        await loadtime(browser, page.url);
    }
    for (let round = 0; round < rounds; ++round) {
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[(round + i) % pages.length];
            page.times.push(await loadtime(browser, page.url));
        }
    }
} finally {
    await browser.close();
    Object.values(dirs).forEach((dir) => rmSync(dir, { recursive: true, force: true }));
}

const [reference, floor] = pages.map((page) => median(page.times));
console.log(`rounds: ${rounds}, medians from navigation to the pause prompt (from disk, 1280×800)`);
for (const page of pages) {
    const mid = median(page.times);
    let line = `${page.name.padEnd(34)} ${mid.toFixed(1).padStart(8)} ms`;
    if (page.site) {
        const ratio = mid / reference;
        line += `  ${ratio.toFixed(2)}× the reference (budget ${budget}×: ${ratio <= budget ? "met" : "missed"}), ${(mid / floor).toFixed(2)}× the floor`;
    }
    console.log(line);
}
