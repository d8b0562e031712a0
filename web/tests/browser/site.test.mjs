// The site wherever it is opened (from disk, from the unpacked zip, from a static host) asks only its own folder; the log and its field fit the window.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { sitedir, siteurl } from "../harness/site.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { cursorline, untilholds, untilwaiting } from "../harness/logreader.mjs";
import { questions, version } from "../harness/transcripts.mjs";
import { fitted, untilviewport } from "../harness/layout.mjs";

const zipfile = process.env.ZEFRO_ZIP || path.join(sitedir, "..", "packages", `zefro-${version}-web.zip`);

// Opens the page at `url`, plays up to the first question, and checks that
// every request stayed under `folder`.
async function playsfrom(browser, url, folder) {
    const requests = [];
    const page = await chromiumtab(browser, { url, requests });
    await untilwaiting(page.driver);
    await page.keyboard.press("Enter");
    await untilwaiting(page.driver);
    assert.equal(await cursorline(page.driver), questions[0]);
    assert.ok(requests.length > 0);
    const outside = requests.filter((request) => !request.startsWith(folder));
    assert.deepEqual(outside.map((request) => request.slice(0, 100)), []);
    assert.deepEqual(page.errors, []);
    assert.deepEqual(page.consoleerrors, []);
    await page.close();
}

describe("where the site is opened", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("from disk (file://), asking nothing outside its folder", async () => {
        await playsfrom(browser, siteurl(), pathToFileURL(sitedir).href + "/");
    });

    it("from the unpacked zip", async () => {
        const unpacked = mkdtempSync(path.join(tmpdir(), "zefro-zip-"));
        try {
            execFileSync("cmake", ["-E", "tar", "xf", zipfile], { cwd: unpacked });
            const folder = path.join(unpacked, `zefro-${version}-web`);
            await playsfrom(browser, siteurl(folder), pathToFileURL(folder).href + "/");
        } finally {
            rmSync(unpacked, { recursive: true, force: true });
        }
    });

    it("from a static host", async () => {
        const server = await statichost(sitedir);
        try {
            const origin = `http://127.0.0.1:${server.address().port}/`;
            await playsfrom(browser, origin, origin);
        } finally {
            server.close();
        }
    });
});

// How the page gets its program: hosted, the binary fetched once (the head's
// early fetch answers the page's own) and compiled as it streams in, or from
// its bytes where the host sends another MIME type, with nothing said; from
// disk, the base64 script. Each way to the first question.
describe("the program's WebAssembly", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // Which of the two compilers the page called. The service worker, which
    // fetches the whole site again once the page is idle, is kept out.
    const spy = () => {
        if (navigator.serviceWorker) {
            navigator.serviceWorker.register = () => new Promise(() => {});
        }
        window.zefrocompilers = [];
        for (const name of ["compile", "compileStreaming"]) {
            const real = WebAssembly[name];
            WebAssembly[name] = (...args) => {
                window.zefrocompilers.push(name);
                return real.apply(WebAssembly, args);
            };
        }
    };
    const places = [
        { name: "hosted, sent as application/wasm", types: {}, fetched: ["zefro-web.wasm"], compilers: ["compileStreaming"] },
        { name: "hosted, sent as application/octet-stream", types: { ".wasm": "application/octet-stream" }, fetched: ["zefro-web.wasm"], compilers: ["compile"] },
        { name: "from disk", fetched: ["zefro-wasm.js"], compilers: ["compile"] },
    ];
    for (const { name, types, fetched, compilers } of places) {
        it(name, async () => {
            const server = types && (await statichost(sitedir, { folder: "/zefro/", gzip: true, types }));
            try {
                const url = server ? `http://127.0.0.1:${server.address().port}/zefro/` : siteurl();
                const requests = [];
                const page = await chromiumtab(browser, { url, requests, beforeload: spy });
                await untilwaiting(page.driver);
                await page.keyboard.press("Enter");
                await untilwaiting(page.driver);
                assert.equal(await cursorline(page.driver), questions[0]);
                const asked = (server ? server.paths : requests.map((request) => new URL(request).pathname)).map((file) => file.split("/").pop());
                assert.deepEqual(asked.filter((file) => /^zefro-wasm\.js$|\.wasm$/.test(file)), fetched);
                assert.deepEqual(await page.evaluate(() => window.zefrocompilers), compilers);
                assert.deepEqual(page.errors, []);
                assert.deepEqual(page.consoleerrors, []);
                await page.close();
            } finally {
                server?.close();
            }
        });
    }
});

// Where the log, the answer form and the footer lie, what the page would
// scroll, and the log's font, once the page's height follows the window and
// the log's font has come (the page never waits for it).
async function layout(page) {
    await untilviewport(page.driver);
    return untilholds(page.driver, "the log's font to come", () => page.evaluate(pageboxes), (shape) => shape.inconsolata);
}

function pageboxes() {
    const box = (selector) => {
        const { left, right, top, bottom } = document.querySelector(selector).getBoundingClientRect();
        return { left, right, top, bottom };
    };
    return {
        log: box("#registro"),
        form: box("#riga"),
        footer: box("footer"),
        window: { width: window.innerWidth, height: window.innerHeight },
        scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
        font: getComputedStyle(document.getElementById("registro")).fontFamily,
        inconsolata: Array.from(document.fonts).some((face) => face.family.replace(/"/g, "") === "Inconsolata" && face.status === "loaded"),
    };
}

// The chart's column beside the log on a window 960 px wide or more:
// clamp(320px, 36vw, 600px), as the page's layout sets it.
const chartwidth = (width) => Math.min(600, Math.max(320, 0.36 * width));

// Nothing to scroll; the log as wide as the window, but for the chart's
// column beside it on a wide one; the answer form right under the log and
// above the footer; the log's text in Inconsolata, come and used; prose at
// 16 px, no word broken, column lines whole inside the log.
async function fits(page, width, height) {
    const shape = await layout(page);
    const all = JSON.stringify(shape);
    assert.deepEqual(shape.scroll, { width, height }, all);
    assert.equal(shape.log.left, 0, all);
    assert.ok(Math.abs(shape.log.right - (width >= 960 ? width - chartwidth(width) : width)) <= 1, all);
    assert.ok(Math.abs(shape.form.top - shape.log.bottom) <= 1 && shape.form.bottom <= shape.footer.top + 1, all);
    assert.ok(shape.footer.bottom <= height + 0.5, all);
    assert.match(shape.font, /^"?Inconsolata"?, /, all);
    assert.equal(shape.inconsolata, true, all);
    const text = await fitted({ ...page.driver, name: `${width}×${height}` });
    assert.equal(text.prosesize, 16, all);
}

describe("the log's size", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // Phones are measured in phone.test.mjs.
    const windows = [
        { name: "a desktop window", width: 1280, height: 800 },
        { name: "a window just wide enough for the chart beside the log", width: 960, height: 700 },
        { name: "a narrow window", width: 450, height: 700 },
        { name: "a very narrow window", width: 300, height: 600 },
    ];
    for (const { name, width, height } of windows) {
        it(`fits ${name} (${width}×${height})`, async () => {
            const page = await chromiumtab(browser, { width, height });
            await untilwaiting(page.driver);
            await page.keyboard.press("Enter");
            await untilwaiting(page.driver);
            await fits(page, width, height);
            await page.close();
        });
    }

    it("fits again when the window changes size", async () => {
        const page = await chromiumtab(browser, { width: 1280, height: 800 });
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await untilwaiting(page.driver);
        for (const [width, height] of [
            [480, 700],
            [390, 700],
            [1280, 800],
        ]) {
            await page.driver.resize(width, height);
            await fits(page, width, height);
        }
        await page.close();
    });
});
