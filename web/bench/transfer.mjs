// What a first visit to each hosted site transfers until the program's first pause, as the browser counts it: each request begun before the first frame with the pause prompt, its encoded (gzip) body and headers, from resource timing; then until a key pressed at that moment is answered, the title screen drawn. What the page asks for once the pause is up (the report panel's script) is not counted.
// Usage: node web/bench/transfer.mjs [SITE...]   (SITE defaults to build/web/site; served over http with gzip from a sub-folder, on a 412×823 phone)
// Budget: 140 KB (of 1024 bytes).
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { untilpause, watchpause } from "./pause.mjs";
import { benchargs } from "./sites.mjs";

const budget = 140 * 1024;
const { sites } = benchargs();

// Each request of a first visit until the pause's first frame, then until
// the title screen that a key pressed at that moment brings (the first key
// answered): { pause: [{ name, transfer, body }], key: [...] }.
async function firstvisit(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
        await page.evaluateOnNewDocument(watchpause);
        await page.goto(url);
        await untilpause(page);
        const shown = await page.evaluate(() => window.pausepromptshown);
        await page.keyboard.press("Enter");
        const answered = await page.evaluate(() => window.titledrawn);
        return await page.evaluate(
            (limits) => {
                const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
                const until = (limit) =>
                    entries
                        .filter((entry) => entry.startTime <= limit)
                        .map((entry) => ({
                            name: entry.name.split("/").pop() || "(page)",
                            transfer: entry.transferSize,
                            body: entry.encodedBodySize,
                        }));
                return { pause: until(limits.shown), key: until(limits.answered) };
            },
            { shown, answered }
        );
    } finally {
        await context.close();
    }
}

const browser = await launch();
try {
    for (const site of sites) {
        const server = await statichost(site.dir, { folder: "/zefro/", gzip: true });
        try {
            const { pause, key } = await firstvisit(browser, `http://127.0.0.1:${server.address().port}/zefro/`);
            console.log(`${site.name}:`);
            const total = (entries) => entries.reduce((sum, { transfer }) => sum + transfer, 0);
            for (const { name, transfer, body } of key) {
                const late = pause.some((entry) => entry.name === name) ? "" : "   (after the pause's first frame)";
                console.log(`${String(transfer).padStart(8)} ${String(body).padStart(8)}  ${name}${late}`);
            }
            const verdict = total(pause) <= budget ? "met" : "missed";
            console.log(`${String(total(pause)).padStart(8)} bytes transferred until the first pause (${(total(pause) / 1024).toFixed(1)} KB), ${pause.length} requests (budget 140 KB: ${verdict})`);
            console.log(`${String(total(key)).padStart(8)} bytes transferred until a key pressed then is answered (${(total(key) / 1024).toFixed(1)} KB), ${key.length} requests`);
        } finally {
            server.close();
        }
    }
} finally {
    await browser.close();
}
