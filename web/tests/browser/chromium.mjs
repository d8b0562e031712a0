// Headless Debian Chromium driven by puppeteer-core, and the page's terminal read and typed at as a rider would.
import { cpSync, createReadStream, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { createGzip } from "node:zlib";
import puppeteer from "puppeteer-core";
import { pagecursorline, pagelines } from "./logpage.mjs";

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

// In the page before any of its scripts: a breach of the page's
// Content-Security-Policy is thrown as an uncaught error, which the tests
// hear (page.errors) and the page takes for the program's failure, so that no
// test passes with it. Shared by the engines' drivers.
export const watchpolicy = `document.addEventListener("securitypolicyviolation", (event) => {
    const what = "securitypolicyviolation: " + event.effectiveDirective + " refused " + (event.blockedURI || "inline") + " (" + event.sourceFile + ":" + event.lineNumber + ")";
    (window.zefroviolations = window.zefroviolations || []).push(what);
    setTimeout(() => { throw new Error(what); });
});`;

// Opens the page at the given size (on a phone's screen when `phone`);
// `requests` collects every URL it asks for; `beforeload` runs in the page
// before any of its scripts.
export async function openpage(browser, { url = siteurl(), width = 1280, height = 800, phone = false, requests = [], beforeload } = {}) {
    const page = await browser.newPage();
    await page.setViewport(
        phone ? { width, height, isMobile: true, hasTouch: true, isLandscape: width > height, deviceScaleFactor: 3 } : { width, height }
    );
    await installreader(page);
    await page.evaluateOnNewDocument(watchpolicy);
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
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => window.zefropage !== undefined);
    return page;
}

// Waits for a condition in the page; on timeout the error tells where the run
// stood and what the terminal showed last.
async function until(page, what, condition, timeout, ...args) {
    try {
        await page.waitForFunction(condition, { timeout, polling: 20 }, ...args);
    } catch (error) {
        const state = await page.evaluate(() => ({
            runs: window.zefropage.runs,
            ended: window.zefropage.ended,
            waiting: window.zefropage.waiting,
            keymode: window.zefropage.keymode,
            violations: window.zefroviolations,
            screen: window.zefropagetext().trimEnd().split("\n").slice(-8),
        }));
        throw new Error(`${what}: ${error.message}\n${JSON.stringify(state, null, 1)}`);
    }
}

// Resolves once the program waits for input with all it wrote in the terminal;
// fails at once should the run end instead.
export async function untilwaiting(page, timeout = 30000) {
    const what = "the program does not wait for input";
    await until(page, what, () => window.zefropage.waiting || window.zefropage.ended, timeout);
    if (await page.evaluate(() => window.zefropage.ended)) {
        const notice = await page.evaluate(() => document.getElementById("avviso").textContent);
        const screen = await page.evaluate(() => window.zefropagetext().trimEnd().split("\n").slice(-8));
        throw new Error(`${what}: the run has ended (${notice})\n${screen.join("\n")}`);
    }
}

// Resolves once the page has heard that the run ended (the program's onExit).
export async function untilended(page, timeout = 30000) {
    await until(page, "the run does not end", () => window.zefropage.ended, timeout);
}

// Until the terminal's text contains `text`.
export async function untilshown(page, text, timeout = 30000) {
    await until(page, `"${text}" does not show`, (wanted) => window.zefropagetext().includes(wanted), timeout, text);
}

// The terminal's buffer as logical lines: rows that xterm.js wrapped are
// joined again, and trailing spaces trimmed, as translateToString(true) would.
export async function screenlines(page) {
    return page.evaluate(() => window.zefropagetext().split("\n"));
}

// The page function behind screenlines and untilshown, installed on every page.
async function installreader(page) {
    await page.evaluateOnNewDocument(`window.zefropagetext = () => (${pagelines})().join("\\n");`);
}

// The line the cursor is on, rows that xterm.js wrapped joined, trailing spaces trimmed.
export async function cursorline(page) {
    return page.evaluate(pagecursorline);
}

// Types a line key by key and presses Enter; "\b" in it stands for Backspace.
export async function typeline(page, text) {
    for (const c of text) {
        if (c === "\b") {
            await page.keyboard.press("Backspace");
        } else {
            await page.keyboard.type(c);
        }
    }
    await page.keyboard.press("Enter");
}

export async function ctrl(page, key) {
    await page.keyboard.down("Control");
    await page.keyboard.press(key);
    await page.keyboard.up("Control");
}
