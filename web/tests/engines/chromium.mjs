// Headless Chromium behind the engines' common driver (see driver.mjs), for the suites every engine runs.
import { launch } from "../browser/chromium.mjs";
import { puppeteerdriver } from "./puppeteerdriver.mjs";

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
