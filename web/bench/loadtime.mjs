// Time from navigation to the first pause prompt on screen: the page beside a baseline that only loads xterm.js and writes the same text.
// Usage: node web/bench/loadtime.mjs [SITE [PAIRS]]   (SITE defaults to build/web/site, PAIRS to 21)
import { rmSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { launch } from "../tests/browser/chromium.mjs";
import { baselinesite } from "./baseline.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const pairs = Number(process.argv[3] || 21);
const pauseprompt = "Premere un tasto per continuare . . . ";

// Milliseconds from navigation until the pause prompt is in the terminal's
// rows, in a browser context of its own (no cache shared between loads).
async function loadtime(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.evaluateOnNewDocument((prompt) => {
        window.pausepromptshown = new Promise((resolve) => {
            const observer = new MutationObserver(() => {
                const rows = document.querySelector(".xterm-rows");
                if (rows && rows.textContent.includes(prompt.trim())) {
                    observer.disconnect();
                    resolve(performance.now());
                }
            });
            observer.observe(document, { childList: true, subtree: true, characterData: true });
        });
    }, pauseprompt);
    await page.goto(url);
    const shown = await page.evaluate(() => window.pausepromptshown);
    await context.close();
    return shown;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};

const baseline = await baselinesite(site);
const browser = await launch();
try {
    const pages = { baseline: pathToFileURL(path.join(baseline, "index.html")).href, zefro: pathToFileURL(path.join(site, "index.html")).href };
    const times = { baseline: [], zefro: [] };
    // One pair to warm up, then pairs in alternating order.
    await loadtime(browser, pages.baseline);
    await loadtime(browser, pages.zefro);
    for (let i = 0; i < pairs; ++i) {
        const order = i % 2 === 0 ? ["baseline", "zefro"] : ["zefro", "baseline"];
        for (const which of order) {
            times[which].push(await loadtime(browser, pages[which]));
        }
    }
    const b = median(times.baseline);
    const z = median(times.zefro);
    console.log(`pairs: ${pairs}`);
    console.log(`baseline (xterm.js alone): median ${b.toFixed(1)} ms`);
    console.log(`zefro page:                median ${z.toFixed(1)} ms`);
    console.log(`ratio: ${(z / b).toFixed(2)}`);
} finally {
    await browser.close();
    rmSync(baseline, { recursive: true, force: true });
}
