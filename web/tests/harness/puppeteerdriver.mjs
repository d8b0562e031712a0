// A puppeteer page (Chromium over DevTools, Firefox over WebDriver BiDi) behind the engines' common driver (see driver.mjs).
import { writeFileSync } from "node:fs";
import { asdriver, untilsized } from "./driver.mjs";

// In the page before any of its scripts: a breach of the page's
// Content-Security-Policy is thrown as an uncaught error, which the tests
// hear (the driver's errors, page.errors in the Chromium-only tests) and the
// page takes for the program's failure, so that no test passes with it.
const watchpolicy = `document.addEventListener("securitypolicyviolation", (event) => {
    const what = "securitypolicyviolation: " + event.effectiveDirective + " refused " + (event.blockedURI || "inline") + " (" + event.sourceFile + ":" + event.lineNumber + ")";
    (window.zefroviolations = window.zefroviolations || []).push(what);
    setTimeout(() => { throw new Error(what); });
});`;

// `page` is a page not yet loaded; `close` ends it, or the browser and all it
// left. `beforego(url)` runs before each page is loaded; `viewport` is the
// window the page opens in, as puppeteer's setViewport takes it (a phone's
// screen in the Chromium-only tests).
export async function puppeteerdriver(name, page, { close, beforego = async () => {}, viewport = { width: 1280, height: 800 } }) {
    await page.setViewport(viewport);
    const errors = [];
    // Uncaught errors, and what the page itself logs as an error.
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    // A breach of the page's Content-Security-Policy, as an uncaught error.
    await page.evaluateOnNewDocument(watchpolicy);
    const driver = asdriver({
        name,
        errors,
        async go(url) {
            errors.length = 0;
            await beforego(url);
            await page.goto(url, { waitUntil: "load" });
        },
        async reload() {
            errors.length = 0;
            await page.reload({ waitUntil: "load" });
        },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        press: (key) => press(page, key),
        async presseach(keys) {
            for (const key of keys) {
                await press(page, key);
            }
        },
        async ctrl(key) {
            await page.keyboard.down("Control");
            await page.keyboard.press(key);
            await page.keyboard.up("Control");
        },
        click: (selector) => page.click(selector),
        // A phone's screen stays a phone's, held as its new size has it.
        async resize(width, height) {
            await page.setViewport(viewport.isMobile ? { ...viewport, width, height, isLandscape: width > height } : { width, height });
            await untilsized(driver, "innerWidth", "innerHeight", width, height);
        },
        // The browser's own offline mode: the page's requests fail (in
        // Firefox its service worker's own fetches still go out).
        offline: (on) => page.setOfflineMode(on),
        async screenshot(file) {
            writeFileSync(file, await page.screenshot());
        },
        close,
    });
    return driver;
}

// A key by name, or a character no key of the US layout types ("è"), sent
// as the character a keyboard of another layout would type.
function press(page, key) {
    return Array.from(key).length === 1 && !/^[\x20-\x7e]$/.test(key) ? page.keyboard.sendCharacter(key) : page.keyboard.press(key);
}
