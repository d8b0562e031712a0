// Screenshots of the page after two reports, the second read at 6000 rpm: docs/zefro-web.png (1280×800),
// docs/zefro-web-phone.png (a 390×844 phone, on its chart), docs/zefro-phone.png (the same phone on its
// terminal) and docs/zefro-phone-keyboard.png (that phone with its keyboard open, 390×420) for the README,
// and the phone held sideways (844×390) to look at.
// Usage: node web/tools/screenshot.mjs [SITE [SIDEWAYS-PNG]]
//   SITE defaults to build/web/site, SIDEWAYS-PNG to build/web/zefro-web-phone-sideways.png.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launch, openpage, siteurl, typeline, untilwaiting } from "../tests/browser/chromium.mjs";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const sideways = path.resolve(process.argv[3] || path.join(root, "build/web/zefro-web-phone-sideways.png"));

// The README's session (a 3.00-10 tyre, primary 14/50, four speeds), then a 15-tooth pinion.
const answers = ["n", "1", "3.00", "10", "14", "50", "4", "s", "n", "1", "3.00", "10", "15", "50", "4"];

// The scroll bar shows while the text scrolls, then fades.
const settle = () => new Promise((resolve) => setTimeout(resolve, 1500));

async function shoot(browser, { width, height, phone, chart, file, keyboard }) {
    const page = await openpage(browser, { url: siteurl(site), width, height, phone });
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    for (const answer of answers) {
        await untilwaiting(page);
        await typeline(page, answer);
    }
    await untilwaiting(page);
    if (chart) {
        await page.tap("#vistagrafico");
        await page.waitForFunction(() => document.querySelector("#graficosvg polyline") !== null);
    }
    // A row read halfway across: 6000 rpm.
    const at = await page.evaluate(() => {
        const rect = document.getElementById("graficosvg").getBoundingClientRect();
        const grid = [...document.querySelectorAll("#graficosvg .assi line")].filter((l) => l.getAttribute("x1") === l.getAttribute("x2"));
        const shown = grid.length > 0 && rect.width > 0;
        return shown && { x: rect.left + Number(grid[5].getAttribute("x1")) + 2, y: rect.top + rect.height / 2 };
    });
    if (at) {
        await (phone ? page.touchscreen.tap(at.x, at.y) : page.mouse.move(at.x, at.y));
    }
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
    await shoot(browser, { width: 390, height: 844, phone: true, chart: true, file: path.join(root, "docs/zefro-web-phone.png") });
    await shoot(browser, {
        width: 390,
        height: 844,
        phone: true,
        file: path.join(root, "docs/zefro-phone.png"),
        keyboard: { height: 420, file: path.join(root, "docs/zefro-phone-keyboard.png") },
    });
    await shoot(browser, { width: 844, height: 390, phone: true, file: sideways });
} finally {
    await browser.close();
}
