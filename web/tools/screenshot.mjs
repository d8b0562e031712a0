// Screenshots of the page after a report: docs/zefro-web.png (1280×800) for the README, and a phone held sideways (844×390) to look at.
// Usage: node web/tools/screenshot.mjs [SITE [PHONE-PNG]]
//   SITE defaults to build/web/site, PHONE-PNG to build/web/zefro-web-phone.png.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openpage, siteurl, typeline, untilwaiting } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const phoneshot = path.resolve(process.argv[3] || path.join(root, "build/web/zefro-web-phone.png"));

// The README's session: a 3.00-10 tyre, primary 14/50, four speeds.
const answers = ["n", "1", "3.00", "10", "14", "50", "4"];

async function shoot(browser, { width, height, phone, file }) {
    const page = await openpage(browser, { url: siteurl(site), width, height, phone });
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    for (const answer of answers) {
        await untilwaiting(page);
        await typeline(page, answer);
    }
    await untilwaiting(page);
    // The scroll bar shows while the text scrolls, then fades.
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await page.screenshot({ path: file });
    await page.close();
    console.log(file);
}

const browser = await launch();
try {
    await shoot(browser, { width: 1280, height: 800, file: path.join(root, "docs/zefro-web.png") });
    await shoot(browser, { width: 844, height: 390, phone: true, file: phoneshot });
} finally {
    await browser.close();
}
