// Time from navigation to the first frame with the pause prompt on screen: opened from disk on a desktop (1280×800), and as a first visit on a mid-range phone (390×844, CPU slowed 4×, served over http from a sub-folder); each site beside the static floor (the site's own page without its scripts) and, from disk, the reference page (xterm.js 6.0.0 alone writing the same text), in the same rounds. On the phone, also the time from a key pressed at the first sight of the prompt to the title screen.
// Usage: node web/bench/loadtime.mjs [--rounds N] [SITE...]   (SITE defaults to build/web/site, N to 21; the first site named must hold a first screen: the floor is made of it)
// Budgets: a site's median at most 1.5× the floor's from disk, 1.2× on the phone.
import { rmSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launch } from "../tools/chromium.mjs";
import { statichost } from "../tools/statichost.mjs";
import { baselinesite } from "./baseline.mjs";
import { watchpause } from "./pause.mjs";
import { referencesite } from "./reference.mjs";
import { benchargs, median } from "./sites.mjs";

const budgets = { disk: 1.5, phone: 1.2 };
const { values, sites } = benchargs({ rounds: { type: "string", default: "21" } });
const rounds = Number(values.rounds);

const settings = {
    disk: { viewport: { width: 1280, height: 800 }, slowdown: 1 },
    phone: { viewport: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }, slowdown: 4 },
};

// One load in a browser context of its own (no cache shared between loads):
// the milliseconds from navigation to the prompt's first frame and, where
// `key`, from a key pressed then to the title screen's.
async function loadtime(browser, url, setting, key) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.setViewport(settings[setting].viewport);
        const session = await page.createCDPSession();
        await session.send("Emulation.setCPUThrottlingRate", { rate: settings[setting].slowdown });
        await page.evaluateOnNewDocument(watchpause);
        await page.goto(url, { waitUntil: "domcontentloaded" });
        const shown = await page.evaluate(() => window.pausepromptshown);
        if (!key) {
            return { shown };
        }
        await page.keyboard.press("Enter");
        return { shown, title: await page.evaluate(() => window.titleshown) };
    } finally {
        await context.close();
    }
}

const dirs = { floor: await baselinesite(sites[0].dir), reference: await referencesite(sites[0].dir) };
const pages = [
    { name: "floor (the page without scripts)", dir: dirs.floor, places: ["disk", "phone"] },
    { name: "reference (xterm.js 6.0.0 alone)", dir: dirs.reference, places: ["disk"] },
    ...sites.map((site) => ({ ...site, site: true, places: ["disk", "phone"] })),
];
const hosts = [];
for (const page of pages) {
    const host = await statichost(page.dir, { folder: "/zefro/" });
    hosts.push(host);
    page.urls = { disk: pathToFileURL(path.join(page.dir, "index.html")).href, phone: host.url };
    page.times = { disk: [], phone: [], title: [] };
}
const browser = await launch();
try {
    for (const setting of ["disk", "phone"]) {
        const measured = pages.filter((page) => page.places.includes(setting));
        const once = async (page) => {
            const { shown, title } = await loadtime(browser, page.urls[setting], setting, page.site && setting === "phone");
            page.times[setting].push(shown);
            if (title !== undefined) {
                page.times.title.push(title);
            }
        };
        // One round to warm up, then rounds that each start one page further on.
        for (const page of measured) {
            await loadtime(browser, page.urls[setting], setting, false);
        }
        for (let round = 0; round < rounds; ++round) {
            for (let i = 0; i < measured.length; ++i) {
                await once(measured[(round + i) % measured.length]);
            }
        }
    }
} finally {
    await browser.close();
    await Promise.all(hosts.map((host) => host.stop()));
    Object.values(dirs).forEach((dir) => rmSync(dir, { recursive: true, force: true }));
}

const ms = (value) => `${value.toFixed(1).padStart(7)} ms`;
for (const setting of ["disk", "phone"]) {
    const floor = median(pages[0].times[setting]);
    console.log(
        setting === "disk"
            ? `rounds: ${rounds}; medians from navigation to the first frame with the pause prompt, opened from disk (1280×800)`
            : `rounds: ${rounds}; the same on a phone (390×844, CPU slowed 4×), a first visit over http; then a key pressed at the prompt's first sight to the title screen's first frame`
    );
    for (const page of pages.filter((each) => each.places.includes(setting))) {
        const mid = median(page.times[setting]);
        let line = `  ${page.name.padEnd(34)} ${ms(mid)}`;
        if (page.site) {
            const ratio = mid / floor;
            line += `  ${ratio.toFixed(2)}× the floor (budget ${budgets[setting]}×: ${ratio <= budgets[setting] ? "met" : "missed"})`;
            if (setting === "phone") {
                line += `; key to title ${ms(median(page.times.title))} (max ${ms(Math.max(...page.times.title))})`;
            }
        }
        console.log(line);
    }
}
