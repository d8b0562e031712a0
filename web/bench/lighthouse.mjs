// Lighthouse with its mobile defaults on the site served over http with gzip from a sub-folder, run after run beside the xterm.js-only baseline: the four scores, the blocking time, and their medians.
// Usage: node web/bench/lighthouse.mjs [SITE [RUNS]]   (SITE defaults to build/web/site, RUNS to 3)
// The machine's other load slows both pages alike; the baseline shows how much.
import { rmSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import lighthouse from "lighthouse";
import { launch, statichost } from "../tests/browser/chromium.mjs";
import { baselinesite } from "./baseline.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const runs = Number(process.argv[3] || 3);
const categories = ["performance", "accessibility", "best-practices", "seo"];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One run in a browser of its own, so that nothing is cached between runs.
async function audit(url) {
    const browser = await launch();
    try {
        const port = Number(new URL(browser.wsEndpoint()).port);
        const { lhr } = await lighthouse(url, { port, output: "json", logLevel: "error" });
        const scores = Object.fromEntries(categories.map((name) => [name, Math.round(lhr.categories[name].score * 100)]));
        const failing = Object.values(lhr.audits)
            .filter((item) => item.score !== null && item.score < 0.9 && item.scoreDisplayMode !== "informative")
            .map((item) => `${item.id} ${item.displayValue ?? item.score}`);
        return { ...scores, tbt: Math.round(lhr.audits["total-blocking-time"].numericValue), failing };
    } finally {
        await browser.close();
    }
}

const summary = (r) => `${categories.map((name) => `${name} ${r[name]}`).join(", ")}, TBT ${r.tbt} ms`;

const baseline = await baselinesite(site);
const hosts = {
    zefro: await statichost(site, { folder: "/zefro/", gzip: true }),
    baseline: await statichost(baseline, { folder: "/zefro/", gzip: true }),
};
const results = { zefro: [], baseline: [] };
try {
    for (let run = 1; run <= runs; ++run) {
        for (const which of ["zefro", "baseline"]) {
            const result = await audit(`http://127.0.0.1:${hosts[which].address().port}/zefro/`);
            results[which].push(result);
            console.log(`run ${run} ${which}: ${summary(result)}` + (result.failing.length ? `\n    below 0.9: ${result.failing.join("; ")}` : ""));
        }
    }
} finally {
    Object.values(hosts).forEach((server) => server.close());
    rmSync(baseline, { recursive: true, force: true });
}
for (const which of ["zefro", "baseline"]) {
    const all = results[which];
    const mid = Object.fromEntries([...categories, "tbt"].map((name) => [name, median(all.map((r) => r[name]))]));
    console.log(`median of ${runs}, ${which}: ${summary(mid)}`);
}
