// Where the page's blocking time goes: a trace of its load on a mid-range phone (412×823, CPU slowed 4×), each main-thread task over 50 ms with what took most of it.
// Usage: node web/bench/longtasks.mjs [SITE]   (SITE defaults to build/web/site; served over http with gzip from a sub-folder)
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch, statichost } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));

const server = await statichost(site, { folder: "/zefro/", gzip: true });
const browser = await launch();
let events;
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true, deviceScaleFactor: 1.75 });
    const session = await page.createCDPSession();
    await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.tracing.start({ categories: ["devtools.timeline", "v8.execute", "disabled-by-default-devtools.timeline"] });
    await page.goto(`http://127.0.0.1:${server.address().port}/zefro/`, { waitUntil: "load" });
    await page.waitForFunction(() => window.zefropage && window.zefropage.waiting, { timeout: 60000 });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    events = JSON.parse(new TextDecoder().decode(await page.tracing.stop())).traceEvents;
} finally {
    await browser.close();
    server.close();
}

// The page's main thread: of the renderers' main threads, the busiest.
const renderers = new Set(events.filter((e) => e.name === "thread_name" && e.args.name === "CrRendererMain").map((e) => e.tid));
const busy = new Map();
for (const e of events.filter((e) => e.name === "RunTask" && renderers.has(e.tid))) {
    busy.set(e.tid, (busy.get(e.tid) || 0) + e.dur);
}
const main = [...busy].sort((a, b) => b[1] - a[1])[0][0];
const onmain = events.filter((e) => e.tid === main && e.dur);
const tasks = onmain.filter((e) => e.name === "RunTask" && e.dur > 50000);
let blocking = 0;
for (const task of tasks) {
    blocking += task.dur / 1000 - 50;
    const parts = new Map();
    for (const e of onmain.filter((e) => e.ts >= task.ts && e.ts < task.ts + task.dur && e.name !== "RunTask")) {
        const url = e.args?.data?.url ? " " + e.args.data.url.split("/").pop() : "";
        parts.set(e.name + url, (parts.get(e.name + url) || 0) + e.dur / 1000);
    }
    const top = [...parts].sort((a, b) => b[1] - a[1]).slice(0, 5).map(([name, ms]) => `${name} ${ms.toFixed(0)}`);
    console.log(`${(task.dur / 1000).toFixed(0).padStart(5)} ms at ${((task.ts - tasks[0].ts) / 1000).toFixed(0).padStart(5)}: ${top.join(" | ")}`);
}
console.log(`blocking time (each task's part over 50 ms), load to first wait: ${blocking.toFixed(0)} ms`);
