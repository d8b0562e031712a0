// The site wherever it is opened (from disk, from the unpacked zip, from a static host) asks only its own folder; the terminal fits the window.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { cursorline, launch, openpage, sitedir, siteurl, statichost, untilwaiting } from "./chromium.mjs";
import { questions } from "./transcripts.mjs";

const zipfile = process.env.ZEFRO_ZIP || path.join(sitedir, "..", "packages", "zefro-1.3-web.zip");

// Opens the page at `url`, plays up to the first question, and checks that
// every request stayed under `folder`.
async function playsfrom(browser, url, folder) {
    const requests = [];
    const page = await openpage(browser, { url, requests });
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    await untilwaiting(page);
    assert.equal(await cursorline(page), questions[0]);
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
            const folder = path.join(unpacked, "zefro-1.3-web");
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
                const page = await openpage(browser, { url, requests, beforeload: spy });
                await untilwaiting(page);
                await page.keyboard.press("Enter");
                await untilwaiting(page);
                assert.equal(await cursorline(page), questions[0]);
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

// Where the terminal's screen lies, and what the page would scroll, once the
// page has laid itself out again (the footer's notice changes as the program starts).
const layout = (page) =>
    page.evaluate(async () => {
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        const term = window.zefropage.terminal;
        const screen = term.element.querySelector(".xterm-screen").getBoundingClientRect();
        const element = document.getElementById("terminale");
        const box = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        const inside = box.bottom - parseFloat(style.paddingBottom);
        const room = box.width - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return {
            cols: term.cols,
            rows: term.rows,
            fontsize: term.options.fontSize,
            screen: { left: screen.left, right: screen.right, bottom: screen.bottom, height: screen.height },
            box: { bottom: inside, width: box.width, room },
            window: { width: window.innerWidth, height: window.innerHeight },
            scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
        };
    });

// Once the window has changed size: the terminal has taken its new shape
// (`wanted`), and its screen lies within the window again. The fit can take
// more than one frame (the columns first, then the font stepped down should
// they not fit after all), so the shape alone is not enough.
const refitted = (page, wanted, arg) =>
    page.waitForFunction(`(${wanted})(window.zefropage.terminal, ${JSON.stringify(arg)}) && (() => {
        const screen = window.zefropage.terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
        return screen.left >= 0 && screen.right <= window.innerWidth;
    })()`);

// Within the width, the rows filling the box to less than a row, nothing to
// scroll; the columns by the fit rule: 80 where they fit at 12 px or more,
// else as many as fit at 12 px, else 68 as large as they fit.
function fitted(shape, width, height) {
    const all = JSON.stringify(shape);
    assert.ok(shape.screen.left >= 0 && shape.screen.right <= width, all);
    assert.ok(shape.screen.bottom <= shape.box.bottom, all);
    assert.ok(shape.box.bottom - shape.screen.bottom < shape.screen.height / shape.rows, all);
    assert.deepEqual(shape.scroll, { width, height });
    const used = shape.screen.right - shape.screen.left;
    const cell = used / shape.cols;
    if (shape.cols === 80) {
        assert.ok(shape.fontsize >= 12, all);
    } else if (shape.fontsize >= 12) {
        assert.ok(shape.cols >= 68 && shape.cols < 80 && shape.fontsize === 12, all);
        assert.ok(used + cell > shape.box.room, `one more column would fit: ${all}`);
    } else {
        assert.equal(shape.cols, 68, all);
    }
    if (shape.cols === 80 || shape.cols === 68) {
        // The font grows with the box: the columns take most of its width.
        assert.ok(used > 0.95 * shape.box.room, all);
    }
}

describe("the terminal's size", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // The font's cell is half an em wide, and below 960 px the terminal has
    // the whole width: `fontsize` is then the largest quarter pixel at which
    // the columns fit, size ≤ width / (cols / 2).
    const windows = [
        { name: "a desktop window", width: 1280, height: 800, cols: 80 },
        // Without a viewport for phones, a phone would lay the page out 980
        // pixels wide. 844 / 40 = 21.1.
        { name: "a phone held sideways", width: 844, height: 390, phone: true, cols: 80, fontsize: 21 },
        // 80 columns would need 450 / 40 = 11.25 px; at 12 px a cell is 6 px,
        // and 450 / 6 = 75.
        { name: "a narrow window", width: 450, height: 700, cols: 75, fontsize: 12 },
        // Lighthouse's phone: 412 / 6 = 68.7, so 68 columns at 12 px.
        { name: "a 412 px phone held upright", width: 412, height: 823, phone: true, cols: 68, fontsize: 12 },
        // 390 / 34 = 11.47.
        { name: "a phone held upright", width: 390, height: 844, phone: true, cols: 68, fontsize: 11.25 },
        // 300 / 34 = 8.82.
        { name: "a very narrow window", width: 300, height: 600, cols: 68, fontsize: 8.75 },
    ];
    for (const { name, width, height, phone, cols, fontsize } of windows) {
        it(`fits ${name} (${width}×${height})`, async () => {
            const page = await openpage(browser, { width, height, phone });
            await untilwaiting(page);
            const shape = await layout(page);
            fitted(shape, width, height);
            assert.equal(shape.cols, cols, JSON.stringify(shape));
            if (fontsize !== undefined) {
                assert.equal(shape.fontsize, fontsize, JSON.stringify(shape));
            }
            assert.match(await page.evaluate(() => window.zefropage.terminal.options.fontFamily), /^"Inconsolata", /);
            await page.close();
        });
    }

    it("fits again when the window changes size", async () => {
        const page = await openpage(browser, { width: 1280, height: 800 });
        const large = await layout(page);
        // Narrower than the terminal's box beside the chart was.
        await page.setViewport({ width: 480, height: 700 });
        await refitted(page, (term, size) => term.options.fontSize < size, large.fontsize);
        fitted(await layout(page), 480, 700);
        await page.setViewport({ width: 390, height: 700 });
        await refitted(page, (term) => term.cols === 68);
        fitted(await layout(page), 390, 700);
        await page.close();
    });
});
