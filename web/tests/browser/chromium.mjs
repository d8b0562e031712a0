// Headless Debian Chromium driven by puppeteer-core for the Chromium-only tests and the benchmarks: the built site, a static host, and the page opened at a desktop's or a phone's size.
import { cpSync, createReadStream, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { createGzip } from "node:zlib";
import puppeteer from "puppeteer-core";
import { openpage as loadpage } from "../engines/logreader.mjs";
import { puppeteerdriver } from "../engines/puppeteerdriver.mjs";

export const chromiumpath = process.env.ZEFRO_CHROMIUM || "/usr/bin/chromium";

// The built site: ZEFRO_SITE, or the web preset's build tree.
export const sitedir = path.resolve(process.env.ZEFRO_SITE || new URL("../../../build/web/site", import.meta.url).pathname);

export function siteurl(dir = sitedir) {
    return pathToFileURL(path.join(dir, "index.html")).href;
}

// A copy of the built site in a new temporary folder named after `name`, for
// a test that changes its files; the caller removes it.
export function sitecopy(name) {
    const dir = mkdtempSync(path.join(tmpdir(), `zefro-${name}-`));
    cpSync(sitedir, dir, { recursive: true });
    return dir;
}

// A static host on the loopback address, serving the files under `root` as
// they are, from the sub-folder `folder` of the host (as "/zefro/"), gzipped
// when the browser takes gzip, as static hosts serve them; `types` maps
// extensions to other MIME types than the usual. `requests` counts the
// requests that reached it, `paths` lists the paths they asked for.
export function statichost(root, { folder = "/", gzip = false, types: othertypes = {} } = {}) {
    const types = {
        ".html": "text/html",
        ".js": "text/javascript",
        ".css": "text/css",
        ".webmanifest": "application/manifest+json",
        ".png": "image/png",
        ".svg": "image/svg+xml",
        ".wasm": "application/wasm",
        ...othertypes,
    };
    const server = createServer((request, response) => {
        ++server.requests;
        const wanted = decodeURIComponent(new URL(request.url, "http://host").pathname);
        server.paths.push(wanted);
        const inside = wanted.startsWith(folder) ? wanted.slice(folder.length - 1) : null;
        const file = inside === null ? "" : path.join(root, inside.endsWith("/") ? inside + "index.html" : inside);
        const exists = inside !== null && file.startsWith(root) && statSync(file, { throwIfNoEntry: false });
        if (!exists || !exists.isFile()) {
            response.writeHead(404).end();
            return;
        }
        const headers = { "Content-Type": types[path.extname(file)] || "text/plain" };
        if (gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
            response.writeHead(200, { ...headers, "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
            createReadStream(file).pipe(createGzip()).pipe(response);
        } else {
            response.writeHead(200, headers);
            createReadStream(file).pipe(response);
        }
    });
    server.requests = 0;
    server.paths = [];
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A browser of its own, in an empty profile that is removed on close.
export async function launch() {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: chromiumpath,
        headless: true,
        userDataDir: profile,
        args: [
            "--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// Opens the page at the given size (on a phone's screen when `phone`), with
// its driver as page.driver for the log's helpers (engines/logreader.mjs);
// `requests` collects every URL it asks for; `beforeload` runs in the page
// before any of its scripts.
export async function openpage(browser, { url = siteurl(), width = 1280, height = 800, phone = false, requests = [], beforeload } = {}) {
    const page = await browser.newPage();
    const viewport = phone ? { width, height, isMobile: true, hasTouch: true, isLandscape: width > height, deviceScaleFactor: 3 } : { width, height };
    page.driver = await puppeteerdriver("Chromium", page, { viewport, close: () => page.close() });
    if (beforeload) {
        await page.evaluateOnNewDocument(beforeload);
    }
    page.on("request", (request) => requests.push(request.url()));
    const errors = [];
    page.on("pageerror", (error) => errors.push(error));
    page.errors = errors;
    // What the console reports as errors: a failed request, a refused service worker.
    page.consoleerrors = [];
    page.on("console", (message) => message.type() === "error" && page.consoleerrors.push(message.text()));
    await loadpage(page.driver, url);
    return page;
}
