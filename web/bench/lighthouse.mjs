// Lighthouse 12.2.3 with its mobile defaults on each site served over http with gzip from a sub-folder, run after run beside the static floor: the four scores, the blocking time, and their medians.
// Usage: node web/bench/lighthouse.mjs [--runs N] [SITE...]   (SITE defaults to build/web/site, N to 5)
// Lighthouse is installed for the benches on first use (ondemand.mjs). The
// machine's other load slows every page alike; the floor shows how much.
// Budgets, on the medians: Performance at least 98, the other three 100.
import { rmSync } from "node:fs";
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { baselinesite } from "./baseline.mjs";
import { importondemand } from "./ondemand.mjs";
import { benchargs, median } from "./sites.mjs";

const { values, sites } = benchargs({ runs: { type: "string", default: "5" } });
const runs = Number(values.runs);
const categories = ["performance", "accessibility", "best-practices", "seo"];
const budgets = { performance: 98, accessibility: 100, "best-practices": 100, seo: 100 };
const { default: lighthouse } = await importondemand("lighthouse", "12.2.3");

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

const floor = await baselinesite(sites[0].dir);
const pages = [{ name: "floor (the page without scripts)", dir: floor }, ...sites.map((site) => ({ ...site, site: true }))];
for (const page of pages) {
    page.host = await statichost(page.dir, { folder: "/zefro/", gzip: true });
    page.results = [];
}
try {
    for (let run = 1; run <= runs; ++run) {
        for (const page of pages) {
            const result = await audit(`http://127.0.0.1:${page.host.address().port}/zefro/`);
            page.results.push(result);
            console.log(`run ${run} ${page.name}: ${summary(result)}` + (result.failing.length ? `\n    below 0.9: ${result.failing.join("; ")}` : ""));
        }
    }
} finally {
    pages.forEach((page) => page.host.close());
    rmSync(floor, { recursive: true, force: true });
}
for (const page of pages) {
    const mid = Object.fromEntries([...categories, "tbt"].map((name) => [name, median(page.results.map((r) => r[name]))]));
    const missed = categories.filter((name) => mid[name] < budgets[name]);
    const verdict = page.site ? ` (budgets ${missed.length === 0 ? "met" : `missed: ${missed.join(", ")}`})` : "";
    console.log(`median of ${runs}, ${page.name}: ${summary(mid)}${verdict}`);
}
