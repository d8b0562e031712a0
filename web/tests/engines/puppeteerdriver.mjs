// A puppeteer page (Chromium over DevTools, Firefox over WebDriver BiDi) behind the engines' common driver (see driver.mjs).
import { writeFileSync } from "node:fs";
import { watchpolicy } from "../browser/chromium.mjs";
import { asdriver } from "./driver.mjs";

// `page` is the browser's one page; `close` ends the browser and all it left.
// `beforego(url)` runs before each page is loaded.
export async function puppeteerdriver(name, page, { close, beforego = async () => {} }) {
    await page.setViewport({ width: 1280, height: 800 });
    const errors = [];
    // Uncaught errors, and what the page itself logs as an error.
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    // A breach of the page's Content-Security-Policy, as an uncaught error.
    await page.evaluateOnNewDocument(watchpolicy);
    return asdriver({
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
        resize: (width, height) => page.setViewport({ width, height }),
        // The browser's own offline mode: the page's requests fail (in
        // Firefox its service worker's own fetches still go out).
        offline: (on) => page.setOfflineMode(on),
        async screenshot(file) {
            writeFileSync(file, await page.screenshot());
        },
        close,
    });
}

// A key by name, or a character no key of the US layout types ("è"), sent
// as the character a keyboard of another layout would type.
function press(page, key) {
    return Array.from(key).length === 1 && !/^[\x20-\x7e]$/.test(key) ? page.keyboard.sendCharacter(key) : page.keyboard.press(key);
}
