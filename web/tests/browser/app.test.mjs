// The site as an app from a static host's sub-folder: installable by Chromium's own verdict, whole without network, replaced whole by a new build, and saying so when its worker is refused.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { sitecopy, sitedir } from "../harness/site.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { play, screenlines, until, untilended, untilshown, untilwaiting } from "../harness/logreader.mjs";
import { nativecase, shownspan, typedtranscript, version } from "../harness/transcripts.mjs";

const folder = "/zefro/";
const precache = new URL("../../tools/precache.mjs", import.meta.url).pathname;

// The site in a sub-folder of a host of its own, as static hosts serve it.
async function hostsite(root) {
    const server = await statichost(root, { folder, gzip: true });
    return { server, url: server.url };
}

// Once the page's worker is active and every file is in its cache; resolves to the cache names.
const untilcached = (page) =>
    page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
    });

const controlled = (page) => page.evaluate(() => navigator.serviceWorker.controller !== null);

// One whole pass with the answers of a native case, typed into the field.
async function wholepass(page, name) {
    const native = nativecase(name);
    await untilwaiting(page.driver);
    await page.keyboard.press("Enter");
    await play(page.driver, native.answers);
    await page.keyboard.press("Enter");
    await untilended(page.driver);
    assert.deepEqual(shownspan(await screenlines(page.driver)), typedtranscript(native));
}

describe("the site as an installed app", () => {
    let browser;
    let host;
    before(async () => {
        browser = await launch();
        host = await hostsite(sitedir);
    });
    after(async () => {
        host?.server.close();
        await browser?.close();
    });

    it("is installable: Chromium finds its manifest whole and nothing in the way", async () => {
        const page = await chromiumtab(browser, { url: host.url });
        await untilwaiting(page.driver);
        await untilcached(page);
        const session = await page.createCDPSession();
        const manifest = await session.send("Page.getAppManifest");
        assert.deepEqual(manifest.errors, []);
        assert.equal(manifest.url, `${host.url}manifest.webmanifest`);
        const data = JSON.parse(manifest.data);
        assert.equal(new URL(data.start_url, manifest.url).href, host.url);
        assert.equal(new URL(data.scope, manifest.url).href, host.url);
        assert.deepEqual([data.name, data.short_name, data.lang, data.display], ["zefro", "zefro", "it", "standalone"]);
        const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        assert.deepEqual(page.consoleerrors, []);
        await page.close();
    });

    it("works offline once visited: the pause, then a whole pass to its report", async () => {
        const page = await chromiumtab(browser, { url: host.url });
        await untilwaiting(page.driver);
        const [cache] = await untilcached(page);
        assert.match(cache, new RegExp(`^zefro-${version.replaceAll(".", "\\.")}-[0-9a-f]{16} ${host.url}$`));
        // What a hosted visit uses: the binary, not the base64 copy for pages opened from disk.
        const kept = await page.evaluate((name) => caches.open(name).then((c) => c.keys()).then((keys) => keys.map((key) => key.url)), cache);
        assert.ok(kept.includes(`${host.url}zefro-web.wasm`), kept.join("\n"));
        assert.ok(!kept.some((url) => url.endsWith("zefro-wasm.js")), kept.join("\n"));
        await page.reload({ waitUntil: "load" });
        assert.equal(await controlled(page), true);
        await page.setOfflineMode(true);
        const reached = host.server.requests;
        await page.reload({ waitUntil: "load" });
        await untilshown(page.driver, "Premere un tasto per continuare . . .");
        await wholepass(page, "metric-tyre-short-fourth");
        assert.equal(host.server.requests, reached, "requests reached the host");
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    // The page's console warnings, heard from before its first script.
    const hearwarnings = () => {
        window.zefrowarnings = [];
        const warn = console.warn.bind(console);
        console.warn = (...args) => {
            window.zefrowarnings.push(args.map(String).join(" "));
            warn(...args);
        };
    };

    it("says in a console warning when its worker is refused, and goes on whole", async () => {
        // A host of its own whose worker fails, in a context of its own with nothing registered yet.
        const refusing = await hostsite(sitedir);
        refusing.server.fail("serviceworker.js");
        const context = await browser.createBrowserContext();
        try {
            const page = await chromiumtab(context, { url: refusing.url, beforeload: hearwarnings });
            const warnings = await until(page.driver, "a warning that the worker was not registered", () =>
                page.evaluate(() => window.zefrowarnings.length > 0 && window.zefrowarnings)
            );
            assert.match(warnings.join("\n"), /service worker was not registered/);
            assert.equal(await controlled(page), false);
            await wholepass(page, "metric-tyre-short-fourth");
            assert.deepEqual(page.errors, []);
        } finally {
            await context.close();
            refusing.server.close();
        }
    });
});

describe("a new build on the host", () => {
    let browser;
    let root;
    let host;
    before(async () => {
        browser = await launch();
        root = sitecopy("host");
        host = await hostsite(root);
    });
    after(async () => {
        host?.server.close();
        await browser?.close();
        rmSync(root, { recursive: true, force: true });
    });

    // Which build each of two files came from: the page's title and a mark its script leaves.
    const builds = (page) =>
        page.evaluate(() => ({ page: document.title.endsWith(" (B)") ? "B" : "A", script: window.zefrobuildmark || "A" }));

    it("reaches the page within two loads, never mixed with the build before", async () => {
        const site = root;
        const page = await chromiumtab(browser, { url: host.url });
        await untilwaiting(page.driver);
        const [old] = await untilcached(page);
        await page.reload({ waitUntil: "load" });
        assert.equal(await controlled(page), true);

        // Build B: two of the site's files change, and the build writes its worker again.
        const index = path.join(site, "index.html");
        writeFileSync(index, readFileSync(index, "utf8").replace("</title>", " (B)</title>"));
        appendFileSync(path.join(site, "page.js"), '\nwindow.zefrobuildmark = "B";\n');
        execFileSync(process.execPath, [precache, site, version]);
        const worker = readFileSync(path.join(site, "serviceworker.js"), "utf8");
        const cache = `${worker.match(/"cache": "([^"]+)"/)[1]} ${host.url}`;
        assert.notEqual(cache, old);

        const seen = [];
        for (let load = 1; load <= 2; ++load) {
            await page.reload({ waitUntil: "load" });
            await untilwaiting(page.driver);
            seen.push(await builds(page));
            if (load === 1) {
                // The new build's worker takes over once the open page has all its files.
                await until(page.driver, "the new build's cache alone", () => page.evaluate((name) => caches.keys().then((names) => names.join() === name), cache));
            }
        }
        for (const build of seen) {
            assert.equal(build.page, build.script, JSON.stringify(seen));
        }
        assert.equal(seen[1].page, "B", JSON.stringify(seen));
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
