// Screenshots of the page after a report: docs/zefro-web.png (1280×800) for the README, a phone upright (390×844) and the same phone with its keyboard open (390×420), and a phone held sideways (844×390) to look at.
// Usage: node web/tools/screenshot.mjs [SITE [PHONE-PNG]]
//   SITE defaults to build/web/site, PHONE-PNG (the sideways one) to build/web/zefro-web-phone.png.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openpage, siteurl, typeline, untilwaiting } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const phoneshot = path.resolve(process.argv[3] || path.join(root, "build/web/zefro-web-phone.png"));

// The README's session: a 3.00-10 tyre, primary 14/50, four speeds.
const answers = ["n", "1", "3.00", "10", "14", "50", "4"];

// The scroll bar shows while the text scrolls, then fades.
const settle = () => new Promise((resolve) => setTimeout(resolve, 1500));

async function shoot(browser, { width, height, phone, file, keyboard }) {
    const page = await openpage(browser, { url: siteurl(site), width, height, phone });
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    for (const answer of answers) {
        await untilwaiting(page);
        await typeline(page, answer);
    }
    await untilwaiting(page);
    await settle();
    await page.screenshot({ path: file });
    console.log(file);
    if (keyboard) {
        // A soft keyboard takes the lower half of the window.
        await page.setViewport({ width, height: keyboard.height, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
        await settle();
        await page.screenshot({ path: keyboard.file });
        console.log(keyboard.file);
    }
    await page.close();
}

const browser = await launch();
try {
    await shoot(browser, { width: 1280, height: 800, file: path.join(root, "docs/zefro-web.png") });
    await shoot(browser, {
        width: 390,
        height: 844,
        phone: true,
        file: path.join(root, "docs/zefro-phone.png"),
        keyboard: { height: 420, file: path.join(root, "docs/zefro-phone-keyboard.png") },
    });
    await shoot(browser, { width: 844, height: 390, phone: true, file: phoneshot });
} finally {
    await browser.close();
}
