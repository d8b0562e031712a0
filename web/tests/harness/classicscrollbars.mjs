// Headless Chromium drawing classic scrollbars, that take room from what they scroll, as Chromium and Firefox draw them on Linux and Windows desktops: the page's other tests run with scrollbars hidden, as a phone's overlay ones.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { chromiumpath } from "../../tools/chromium.mjs";

export async function launchclassic() {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: chromiumpath,
        headless: true,
        userDataDir: profile,
        ignoreDefaultArgs: ["--hide-scrollbars"],
        args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}
