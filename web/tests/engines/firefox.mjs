// Firefox ESR, driven by puppeteer-core over WebDriver BiDi, behind the engines' common driver (see driver.mjs).
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { watchpolicy } from "../browser/chromium.mjs";
import { asdriver } from "./driver.mjs";

export const firefoxpath = process.env.ZEFRO_FIREFOX || "/usr/bin/firefox-esr";

// A headless Firefox of its own, in an empty profile removed on close.
export async function firefox() {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-firefox-"));
    const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefoxpath, headless: true, userDataDir: profile });
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    await page.setViewport({ width: 1280, height: 800 });
    const errors = [];
    // Uncaught errors, and what the page itself logs as an error.
    page.on("pageerror", (error) => errors.push(String(error)));
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    // A breach of the page's Content-Security-Policy, as an uncaught error.
    await page.evaluateOnNewDocument(watchpolicy);
    return asdriver({
        name: "Firefox",
        errors,
        async go(url) {
            errors.length = 0;
            await page.goto(url, { waitUntil: "load" });
        },
        async reload() {
            errors.length = 0;
            await page.reload({ waitUntil: "load" });
        },
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        press: (key) => page.keyboard.press(key),
        async presseach(keys) {
            for (const key of keys) {
                await page.keyboard.press(key);
            }
        },
        async ctrl(key) {
            await page.keyboard.down("Control");
            await page.keyboard.press(key);
            await page.keyboard.up("Control");
        },
        click: (selector) => page.click(selector),
        resize: (width, height) => page.setViewport({ width, height }),
        // The browser's own offline mode: the page's requests fail, though its
        // service worker's own fetches still go out.
        offline: (on) => page.setOfflineMode(on),
        async screenshot(file) {
            writeFileSync(file, await page.screenshot());
        },
        async close() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    });
}
