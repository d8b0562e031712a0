// Screenshots of the page to look at, and the README's pictures.
// In FOLDER: a 390×844 phone at the start-up pause (phone-pause.png), at the
// first question (phone-first.png), at the second pass's first number, its
// earlier answer offered under the field (phone-second-number.png), after the
// README's two reports, at the again question (phone-report.png), with its keyboard open
// (phone-keyboard.png, 390×420), on its chart read at 6000 rpm
// (phone-chart.png), held sideways (phone-sideways.png, 844×390), with the
// four-speed table beside the short fourth (phone-comparison.png), and a
// 1280×800 desktop after the two reports, its chart read at 6000 rpm
// (desktop.png). The README's pictures are three of them: docs/zefro-web.png
// (the desktop), docs/zefro-web-phone.png (the chart) and docs/zefro-phone.png
// (the report).
// Usage: node web/tools/screenshot.mjs [SITE [FOLDER]]
//   SITE defaults to build/web/site, FOLDER to /tmp/shots.
import { copyFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { launch } from "./chromium.mjs";

if (["-h", "--help"].includes(process.argv[2])) {
    console.log("usage: node web/tools/screenshot.mjs [SITE [FOLDER]]   (SITE: build/web/site, FOLDER: /tmp/shots)");
    process.exit(0);
}

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const site = path.resolve(process.argv[2] || path.join(root, "build/web/site"));
const folder = path.resolve(process.argv[3] || "/tmp/shots");
mkdirSync(folder, { recursive: true });

// The README's session (a 3.00-10 tyre, primary 14/50, four speeds), then a 15-tooth pinion.
const readme = ["n", "1", "3.00", "10", "14", "50", "4", "s", "n", "1", "3.00", "10", "15", "50", "4"];
// A 128 cm circumference, primary 13/47, the four speeds beside the short fourth.
const comparison = ["s", "128", "13", "47", "i"];

const phone = (width, height) => ({ width, height, isMobile: true, hasTouch: true, isLandscape: width > height, deviceScaleFactor: 3 });

// A new tab at the given size with the page opened from disk in it.
async function opentab(browser, url, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(url, { waitUntil: "load" });
    return page;
}

// Once the program waits for the rider; a run that ends instead, or a page
// that never gets there, stops the tool with the log's last lines.
async function untilwaiting(page) {
    await page.waitForFunction(() => window.zefropage && (window.zefropage.waiting || window.zefropage.ended), { timeout: 60000 });
    if (await page.evaluate(() => window.zefropage.ended)) {
        throw new Error(`the run ended:\n${await page.evaluate(() => document.getElementById("registro").innerText.split("\n").slice(-8).join("\n"))}`);
    }
}

// Types each answer once the program asks for it, then waits for its next question.
async function play(page, answers) {
    for (const answer of answers) {
        await untilwaiting(page);
        await page.keyboard.type(answer);
        await page.keyboard.press("Enter");
    }
    await untilwaiting(page);
}

// The scroll bar shows while the text scrolls, then fades.
const settle = () => new Promise((resolve) => setTimeout(resolve, 1500));

// A picture of the page as it is now, in FOLDER and, for the README, in docs/ too.
async function shoot(page, name, docs) {
    await settle();
    const file = path.join(folder, name);
    await page.screenshot({ path: file });
    console.log(file);
    if (docs) {
        copyFileSync(file, path.join(root, "docs", docs));
        console.log(path.join(root, "docs", docs));
    }
}

// The page past its start-up pause, each answer typed once the program asks for it.
async function answered(page, answers) {
    await untilwaiting(page);
    await page.keyboard.press("Enter");
    await play(page, answers);
}

// Reads the chart's row at 6000 rpm, halfway across: with a tap on a phone,
// under the mouse pointer elsewhere.
async function readat6000(page, { tap }) {
    await page.waitForFunction(() => document.querySelector("#graficosvg polyline") !== null);
    const at = await page.evaluate(() => {
        const rect = document.getElementById("graficosvg").getBoundingClientRect();
        const grid = [...document.querySelectorAll("#graficosvg .assi line")].filter((l) => l.getAttribute("x1") === l.getAttribute("x2"));
        return { x: rect.left + Number(grid[5].getAttribute("x1")) + 2, y: rect.top + rect.height / 2 };
    });
    await (tap ? page.touchscreen.tap(at.x, at.y) : page.mouse.move(at.x, at.y));
    await page.waitForFunction(() => document.querySelector("#lettura .giri") !== null);
}

const browser = await launch();
try {
    const url = pathToFileURL(path.join(site, "index.html")).href;

    const upright = await opentab(browser, url, phone(390, 844));
    await untilwaiting(upright);
    await shoot(upright, "phone-pause.png");
    await upright.keyboard.press("Enter");
    await untilwaiting(upright);
    await shoot(upright, "phone-first.png");
    // The first pass, then the second up to its tread width.
    await play(upright, readme.slice(0, 10));
    await shoot(upright, "phone-second-number.png");
    await play(upright, readme.slice(10));
    await shoot(upright, "phone-report.png", "zefro-phone.png");
    // A soft keyboard takes the lower half of the window.
    await upright.setViewport(phone(390, 420));
    await shoot(upright, "phone-keyboard.png");
    await upright.setViewport(phone(390, 844));
    await upright.tap("#vistagrafico");
    await readat6000(upright, { tap: true });
    await shoot(upright, "phone-chart.png", "zefro-web-phone.png");
    await upright.tap("#vistaterminale");
    await upright.setViewport(phone(844, 390));
    await shoot(upright, "phone-sideways.png");
    await upright.close();

    const table = await opentab(browser, url, phone(390, 844));
    await answered(table, comparison);
    await shoot(table, "phone-comparison.png");
    await table.close();

    const desktop = await opentab(browser, url, { width: 1280, height: 800 });
    await answered(desktop, readme);
    await readat6000(desktop, { tap: false });
    await shoot(desktop, "desktop.png", "zefro-web.png");
    await desktop.close();
} finally {
    await browser.close();
}
