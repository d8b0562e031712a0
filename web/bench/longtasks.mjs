// Where a page's blocking time goes: a trace of its load on a mid-range phone (412×823, CPU slowed 4×), each main-thread task over 50 ms with what took most of it, until the program's first pause.
// Usage: node web/bench/longtasks.mjs [SITE...]   (SITE defaults to build/web/site; served over http with gzip from a sub-folder)
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { untilpause } from "./pause.mjs";
import { benchargs } from "./sites.mjs";
import { mainthread } from "./maintasks.mjs";

const { sites } = benchargs();

// The trace's events of a load of the site in `dir`, up to a while after the pause.
async function trace(dir) {
    const server = await statichost(dir, { folder: "/zefro/", gzip: true });
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true, deviceScaleFactor: 1.75 });
        const session = await page.createCDPSession();
        await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
        await page.tracing.start({ categories: ["devtools.timeline", "v8.execute", "disabled-by-default-devtools.timeline"] });
        await page.goto(`http://127.0.0.1:${server.address().port}/zefro/`, { waitUntil: "load" });
        await untilpause(page);
        await new Promise((resolve) => setTimeout(resolve, 1500));
        return JSON.parse(new TextDecoder().decode(await page.tracing.stop())).traceEvents;
    } finally {
        await browser.close();
        server.close();
    }
}

// Each long task of the trace, and the blocking time they add up to.
function report(events) {
    const onmain = mainthread(events);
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
    console.log(`blocking time (each task's part over 50 ms), load to a while after the first pause: ${blocking.toFixed(0)} ms`);
}

for (const site of sites) {
    console.log(`${site.name}:`);
    report(await trace(site.dir));
}
