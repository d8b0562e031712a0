// Firefox ESR, driven by puppeteer-core over WebDriver BiDi, behind the engines' common driver (see driver.mjs).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { puppeteerdriver } from "./puppeteerdriver.mjs";

export const firefoxpath = process.env.ZEFRO_FIREFOX || "/usr/bin/firefox-esr";

// A headless Firefox of its own, in an empty profile removed on close.
export async function firefox() {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-firefox-"));
    const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefoxpath, headless: true, userDataDir: profile });
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    return puppeteerdriver("Firefox", page, {
        async close() {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    });
}
