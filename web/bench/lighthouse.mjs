// Lighthouse with its mobile defaults on the site served over http with gzip from a sub-folder: the four scores and the blocking time of each run, and their medians.
// Usage: node web/bench/lighthouse.mjs [SITE [RUNS]]   (SITE defaults to build/web/site, RUNS to 3)
import path from "node:path";
import { fileURLToPath } from "node:url";
import lighthouse from "lighthouse";
import { launch, statichost } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const runs = Number(process.argv[3] || 3);
const categories = ["performance", "accessibility", "best-practices", "seo"];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await statichost(site, { folder: "/zefro/", gzip: true });
const url = `http://127.0.0.1:${server.address().port}/zefro/`;
const results = [];
try {
    for (let run = 1; run <= runs; ++run) {
        // A browser of its own each run, so that nothing is cached between runs.
        const browser = await launch();
        try {
            const port = Number(new URL(browser.wsEndpoint()).port);
            const { lhr } = await lighthouse(url, { port, output: "json", logLevel: "error" });
            const scores = Object.fromEntries(categories.map((name) => [name, Math.round(lhr.categories[name].score * 100)]));
            const tbt = Math.round(lhr.audits["total-blocking-time"].numericValue);
            const failed = Object.values(lhr.audits)
                .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary")
                .map((audit) => audit.id);
            results.push({ ...scores, tbt });
            console.log(`run ${run}: ${categories.map((name) => `${name} ${scores[name]}`).join(", ")}, TBT ${tbt} ms` +
                (failed.length > 0 ? `; failing: ${failed.join(", ")}` : ""));
        } finally {
            await browser.close();
        }
    }
} finally {
    server.close();
}
console.log(`median of ${runs}: ${categories.map((name) => `${name} ${median(results.map((r) => r[name]))}`).join(", ")}, ` +
    `TBT ${median(results.map((r) => r.tbt))} ms`);
