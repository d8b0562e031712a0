// What a first visit to the hosted site transfers until the program's first pause, as the browser counts it: each request's encoded (gzip) body and headers, from resource timing.
// Usage: node web/bench/transfer.mjs [SITE]   (SITE defaults to build/web/site; served over http with gzip from a sub-folder, on a 412×823 phone)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openpage, statichost, untilwaiting } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));

const server = await statichost(site, { folder: "/zefro/", gzip: true });
const browser = await launch();
try {
    const page = await openpage(browser, { url: `http://127.0.0.1:${server.address().port}/zefro/`, width: 412, height: 823, phone: true });
    await untilwaiting(page);
    const entries = await page.evaluate(() =>
        [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")].map((entry) => ({
            name: entry.name.split("/").pop() || "(page)",
            transfer: entry.transferSize,
            body: entry.encodedBodySize,
        }))
    );
    let total = 0;
    for (const { name, transfer, body } of entries) {
        total += transfer;
        console.log(`${String(transfer).padStart(8)} ${String(body).padStart(8)}  ${name}`);
    }
    console.log(`${String(total).padStart(8)} bytes transferred until the first pause (${(total / 1024).toFixed(1)} KiB), ${entries.length} requests`);
} finally {
    await browser.close();
    server.close();
}
