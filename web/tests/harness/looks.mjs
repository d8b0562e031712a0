// The page's look as a rider sees it, read in the page: colours as computed and their contrast, focus rings, targets' boxes, what of the log lies within its visible box; Chromium with the scroll bars a desktop draws; axe-core's checks.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { launch } from "../../tools/chromium.mjs";

// Chromium as a desktop draws it: scroll bars that take their width from
// the page beside them (puppeteer hides them unless told not to).
export const classicchromium = () => launch({ scrollbars: "classic" });

// Firefox ESR through WebDriver BiDi, in the colour scheme given ("dark" or
// "light") and with the scroll bars a desktop draws, which take their width
// from the page beside them; closed with the profile it made.
export async function firefoxin(scheme) {
    const profile = mkdtempSync(path.join(tmpdir(), "zefro-firefox-"));
    const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.ZEFRO_FIREFOX || "/usr/bin/firefox-esr",
        headless: true,
        userDataDir: profile,
        extraPrefsFirefox: {
            "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
            "widget.gtk.overlay-scrollbars.enabled": false,
            "widget.non-native-theme.scrollbar.style": 4,
        },
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// The relative luminance of an sRGB colour as getComputedStyle gives it.
function luminance(colour) {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map(Number).map((c) => c / 255).map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The contrast ratio of two colours, 1 to 21.
export function contrast(one, other) {
    const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

// In the page: for each selector, the first matching element's colour, the
// colour of what is behind it (its own background, or the first one up its
// ancestors that is not transparent) and its border's colour.
export function pagepaints(selectors) {
    const behind = (element) => {
        for (let up = element; up; up = up.parentElement) {
            const background = getComputedStyle(up).backgroundColor;
            if (!/rgba\(.*, 0\)$|transparent/.test(background)) {
                return background;
            }
        }
        return getComputedStyle(document.documentElement).backgroundColor;
    };
    return Object.fromEntries(
        selectors.map((selector) => {
            const element = document.querySelector(selector);
            if (!element) {
                return [selector, null];
            }
            const style = getComputedStyle(element);
            return [selector, { colour: style.color, background: behind(element), around: behind(element.parentElement), border: style.borderTopColor }];
        })
    );
}

// In the page: the element that has the focus, named by its id or its tag and
// text, its focus ring as computed (style, width, colour) and the colour of
// what the ring is drawn on: where it lies outside the element, what is
// behind the element's parent, else the element's own background.
export function pagefocusring() {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const behind = (from) => {
        for (let up = from; up; up = up.parentElement) {
            const background = getComputedStyle(up).backgroundColor;
            if (!/rgba\(.*, 0\)$|transparent/.test(background)) {
                return background;
            }
        }
        return getComputedStyle(document.documentElement).backgroundColor;
    };
    const outside = parseFloat(style.outlineOffset) >= 0;
    return {
        name: element.id || `${element.tagName.toLowerCase()} ${element.textContent.trim().slice(0, 20)}`,
        style: style.outlineStyle,
        width: parseFloat(style.outlineWidth),
        colour: style.outlineColor,
        on: outside ? behind(element.parentElement) : behind(element),
    };
}

// In the page: each element matching `selector` that is shown, as its name
// and its box.
export function pageboxes(selector) {
    return Array.from(document.querySelectorAll(selector))
        .filter((element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible")
        .map((element) => {
            const { left, right, top, bottom, width, height } = element.getBoundingClientRect();
            return { name: element.id || element.textContent.trim().slice(0, 24), left, right, top, bottom, width, height };
        });
}

// In the page: the log's lines in columns that do not lie whole within the
// log's visible box (inside its scroll bars) even with the log scrolled as far
// sideways as the rider can scroll it; whether it scrolls sideways, and its
// widths.
export function pagehiddencolumns() {
    const log = document.getElementById("registro");
    const scrolls = !["hidden", "clip"].includes(getComputedStyle(log).overflowX);
    const lines = Array.from(log.querySelectorAll(".colonne .riga"));
    const range = document.createRange();
    // For each line, its characters not yet seen whole, by their place.
    const unseen = lines.map((line) => new Set([...line.textContent].flatMap((c, at) => (/\s/.test(c) ? [] : [at]))));
    const before = log.scrollLeft;
    for (const left of scrolls ? [0, log.scrollWidth] : [0]) {
        log.scrollLeft = left;
        const box = log.getBoundingClientRect();
        const inner = { left: box.left + log.clientLeft - 0.5, right: box.left + log.clientLeft + log.clientWidth + 0.5 };
        lines.forEach((line, index) => {
            const walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
            let at = 0;
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                for (let i = 0; i < node.data.length; ++i, ++at) {
                    if (unseen[index].has(at)) {
                        range.setStart(node, i);
                        range.setEnd(node, i + 1);
                        const rect = range.getBoundingClientRect();
                        if (rect.left >= inner.left && rect.right <= inner.right) {
                            unseen[index].delete(at);
                        }
                    }
                }
            }
        });
    }
    log.scrollLeft = before;
    return {
        hidden: lines.filter((line, index) => unseen[index].size > 0).map((line) => line.textContent.trimEnd()),
        scrolls,
        clientwidth: log.clientWidth,
        scrollwidth: log.scrollWidth,
        offsetwidth: log.offsetWidth,
    };
}

// The rider's own text spacing, as WCAG's check of it sets it: line height
// 1.5, paragraphs 2 em apart, letters 0.12 em and words 0.16 em.
// A sheet made in script, as a rider's extension would add it: the page's
// policy refuses a <style> element.
export function pagetextspacing() {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync("* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }");
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

const axesource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe-core's checks of the page as it is now, to WCAG 2.2 AA and its own best
// practice: each violation as its rule, impact and the elements it found.
// The source is run as the tests' own script, past the page's policy, which
// lets in none but the site's files.
export async function axeviolations(page) {
    await page.evaluate(axesource);
    const violations = await page.evaluate(async () => {
        const result = await window.axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] } });
        return result.violations.map(({ id, impact, nodes }) => ({ id, impact, nodes: nodes.map((node) => node.target.join(" ")) }));
    });
    return violations;
}
