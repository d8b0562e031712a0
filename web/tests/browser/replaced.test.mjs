// Runs replaced by a link opened in the same page end and are let go: fifty links in one page hold no more than a few.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { until, untilholds, untilwaiting } from "../harness/logreader.mjs";

// The resident memory of the browser's processes, in MB: every program
// instance holds its own WebAssembly memory, so instances kept alive by a
// run that never ended would show here.
function resident(pid) {
    const children = (id) => {
        const file = `/proc/${id}/task/${id}/children`;
        return readFileSync(file, "utf8").trim().split(/\s+/).filter(Boolean).map(Number);
    };
    let kb = 0;
    const pending = [pid];
    while (pending.length > 0) {
        const id = pending.pop();
        try {
            kb += Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${id}/status`, "utf8"))?.[1] ?? 0);
            pending.push(...children(id));
        } catch {
            // A process that ended meanwhile.
        }
    }
    return kb / 1024;
}

describe("links opened one after another in one page", () => {
    let browser;
    let page;
    before(async () => {
        browser = await launch();
        page = await chromiumtab(browser);
    });
    after(async () => browser && browser.close());

    // Each link a setup of its own, opened while the run before waits at
    // the pause; once the new run waits too and the replaced runs have
    // ended, garbage is collected.
    async function openlinks(from, to) {
        for (let n = from; n <= to; ++n) {
            await page.evaluate((teeth) => (location.hash = `#r=n~1~3.00~10~${teeth}~50~4`), 10 + (n % 40));
            await until(page.driver, `run ${n + 1} to wait`, () => page.evaluate((runs) => window.zefropage.runs === runs && window.zefropage.waiting, n + 1));
        }
        await until(page.driver, "the replaced runs to end", () => page.evaluate(() => window.zefropage.live === 1));
        const session = await page.createCDPSession();
        await session.send("HeapProfiler.collectGarbage");
        await session.detach();
    }

    it("ends every replaced run, and holds no more memory after fifty than after five", async () => {
        await untilwaiting(page.driver);
        await openlinks(1, 5);
        const afterfive = resident(browser.process().pid);
        await openlinks(6, 50);
        // The memory of collected instances goes back to the system a while
        // after the collection, in the browser's own time.
        const afterfifty = await untilholds(
            page.driver,
            "the memory of the replaced runs to be given back",
            async () => resident(browser.process().pid),
            (mb) => mb - afterfive < 200
        );
        console.log(`resident memory: ${afterfive.toFixed(1)} MB after 5 links, ${afterfifty.toFixed(1)} MB after 50`);
        assert.equal(await page.evaluate(() => window.zefropage.live), 1);
        // 45 instances kept would hold 45 WebAssembly memories of 16 MB
        // each, over 700 MB; the page's own growth (the log, the reports)
        // is some tens of MB at most.
        assert.ok(afterfifty - afterfive < 200, `${afterfive} MB after 5 links, ${afterfifty} MB after 50`);
        assert.deepEqual(page.errors, []);
    });
});
