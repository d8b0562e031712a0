// Headless Chromium for the page's tests: as one engine among three behind the common driver (see driver.mjs), and as tabs of the Chromium-only tests.
import { after, before } from "node:test";
import { launch } from "../../tools/chromium.mjs";
import { openpage } from "./logreader.mjs";
import { puppeteerdriver } from "./puppeteerdriver.mjs";
import { siteurl } from "./site.mjs";

export { launch };

// A Chromium of its own; the clipboard is let in for every http origin it
// opens, as a rider's click lets it in (a file:// page has it already).
export async function chromium() {
    const browser = await launch();
    const page = await browser.newPage();
    return puppeteerdriver("Chromium", page, {
        close: () => browser.close(),
        async beforego(url) {
            const { protocol, origin } = new URL(url);
            if (/^https?:$/.test(protocol)) {
                await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
            }
        },
    });
}

// A new tab of `browser` (or of one of its contexts) at the given size (on a
// phone's screen when `phone`) with the page opened in it, as a puppeteer
// page for what only Chromium offers (touch, the keyboard, the viewport) and
// its driver as page.driver for the log's helpers (logreader.mjs);
// `requests` collects every URL it asks for; `beforeload` runs in the page
// before any of its scripts.
export async function chromiumtab(browser, { url = siteurl(), width = 1280, height = 800, phone = false, requests = [], beforeload } = {}) {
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
    await openpage(page.driver, url);
    return page;
}

// One browser and one page for the tests of a suite, opened before them and closed after.
export function suitepage(options) {
    const opened = {};
    before(async () => {
        opened.browser = await launch();
        opened.page = await chromiumtab(opened.browser, options);
    });
    after(async () => opened.browser && opened.browser.close());
    return opened;
}
