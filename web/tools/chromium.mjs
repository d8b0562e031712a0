// Headless Debian Chromium through puppeteer-core, in a profile of its own: for the page's tests, the benchmarks, the icons and the screenshots.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const chromiumpath = process.env.ZEFRO_CHROMIUM || "/usr/bin/chromium";

// A browser of its own, in an empty profile that is removed on close: no
// cache, worker or permission of an earlier run is left to change this one.
// Its scroll bars are hidden, as a phone's overlay ones take no room; with
// `scrollbars: "classic"` they take their width from what they scroll, as
// Chromium and Firefox draw them on Linux and Windows desktops.
export async function launch({ scrollbars = "overlay" } = {}) {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: chromiumpath,
        headless: true,
        userDataDir: profile,
        ignoreDefaultArgs: scrollbars === "classic" ? ["--hide-scrollbars"] : [],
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
