// What a first visit to each hosted site transfers until the program's first pause, as the browser counts it: each request begun before the pause prompt shows, its encoded (gzip) body and headers, from resource timing. What the page asks for once the pause is up (the report panel's script) is not counted.
// Usage: node web/bench/transfer.mjs [SITE...]   (SITE defaults to build/web/site; served over http with gzip from a sub-folder, on a 412×823 phone)
// Budget: 140 KB (of 1024 bytes).
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { untilpause, watchpause } from "./pause.mjs";
import { benchargs } from "./sites.mjs";

const budget = 140 * 1024;
const { sites } = benchargs();

// Each request of a first visit until the pause: [{ name, transfer, body }].
async function firstvisit(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
        await page.evaluateOnNewDocument(watchpause);
        await page.goto(url);
        await untilpause(page);
        return await page.evaluate(async () => {
            const shown = await window.pausepromptshown;
            return [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
                .filter((entry) => entry.startTime <= shown)
                .map((entry) => ({
                    name: entry.name.split("/").pop() || "(page)",
                    transfer: entry.transferSize,
                    body: entry.encodedBodySize,
                }));
        });
    } finally {
        await context.close();
    }
}

const browser = await launch();
try {
    for (const site of sites) {
        const server = await statichost(site.dir, { folder: "/zefro/", gzip: true });
        try {
            const entries = await firstvisit(browser, `http://127.0.0.1:${server.address().port}/zefro/`);
            console.log(`${site.name}:`);
            let total = 0;
            for (const { name, transfer, body } of entries) {
                total += transfer;
                console.log(`${String(transfer).padStart(8)} ${String(body).padStart(8)}  ${name}`);
            }
            const verdict = total <= budget ? "met" : "missed";
            console.log(`${String(total).padStart(8)} bytes transferred until the first pause (${(total / 1024).toFixed(1)} KB), ${entries.length} requests (budget 140 KB: ${verdict})`);
        } finally {
            server.close();
        }
    }
} finally {
    await browser.close();
}
