// The chart's inks as drawn in each colour scheme (dark, light, and the system's forced colours), read back as the browser computes them: every line at least 3:1 against what is behind it, the earlier report's too and set apart by more than its ink, every text 4.5:1, the focus 2 px and 3:1; under forced colours all in the system's colours, the gears told apart by dash.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { play, untilwaiting } from "../harness/logreader.mjs";
import { untilchart } from "../harness/chartread.mjs";
import { contrast, over } from "../harness/contrast.mjs";

// Two comparison tables, each four gears and the short fourth: 128 cm, then 130.
const answers = ["s", "128", "14", "50", "i", "s", "s", "130", "14", "50", "i"];

// What the chart shows as the browser styles it: each line's ink, weight and
// dash; each text's ink; the focus ring; and what lies behind them, the first
// opaque background up from the chart (the system's own colours as probes).
function drawn() {
    const css = (node) => getComputedStyle(node);
    const svg = document.getElementById("graficosvg");
    let behind = "rgba(0, 0, 0, 0)";
    for (let node = svg; node !== null && /rgba\(.*, 0\)$/.test(behind); node = node.parentElement) {
        behind = css(node).backgroundColor;
    }
    const probe = (colour) => {
        const span = document.body.appendChild(document.createElement("span"));
        span.style.color = colour;
        const value = css(span).color;
        span.remove();
        return value;
    };
    // Each text's ink, and its opacity with its ancestors' up to the chart's panel.
    const opacity = (node) => (node === null || node.id === "grafico" ? 1 : Number(css(node).opacity) * opacity(node.parentElement));
    const texts = (selector) =>
        [...document.querySelectorAll(selector)].map((node) => ({ what: `${selector} "${node.textContent.slice(0, 20)}"`, colour: node instanceof SVGElement ? css(node).fill : css(node).color, opacity: opacity(node) }));
    svg.focus();
    const focus = { colour: css(svg).outlineColor, width: parseFloat(css(svg).outlineWidth), style: css(svg).outlineStyle };
    return {
        behind,
        canvastext: probe("CanvasText"),
        highlight: probe("Highlight"),
        reports: [...svg.querySelectorAll("g.prospetto")].map((group) =>
            [...group.querySelectorAll("polyline")].map((line) => ({
                what: `${group.getAttribute("aria-label")} ${line.getAttribute("aria-label")}`,
                colour: css(line).stroke,
                opacity: Number(css(group).opacity) * Number(css(line).opacity),
                width: parseFloat(css(line).strokeWidth),
                dash: css(line).strokeDasharray,
            }))
        ),
        texts: [...texts("#graficosvg .tacca-x"), ...texts("#graficosvg .tacca-y"), ...texts("#graficosvg .titolo-asse"), ...texts("#graficosvg .nomi text"), ...texts("#legenda li"), ...texts("#lettura .marcia")],
        focus,
    };
}

const schemes = [
    { name: "dark", media: [{ name: "prefers-color-scheme", value: "dark" }, { name: "forced-colors", value: "none" }] },
    { name: "light", media: [{ name: "prefers-color-scheme", value: "light" }, { name: "forced-colors", value: "none" }] },
    { name: "forced colours", media: [{ name: "prefers-color-scheme", value: "dark" }, { name: "forced-colors", value: "active" }], forced: true },
];

describe("the chart's inks", () => {
    let browser;
    let page;
    let devtools; // the tab's DevTools session: puppeteer's own emulation knows no forced colours
    before(async () => {
        browser = await launch();
        page = await chromiumtab(browser);
        devtools = await page.createCDPSession();
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await play(page.driver, answers);
        await untilchart(page.driver);
        // A row read, for the readout's marks.
        await page.evaluate(() => document.getElementById("graficosvg").focus());
        await page.keyboard.press("ArrowRight");
    });
    after(async () => browser?.close());

    for (const { name, media, forced } of schemes) {
        it(`${name}: every line 3:1 against the chart, the earlier report's too and thinner and dashed apart; every text 4.5:1; the focus 2 px and 3:1`, async (t) => {
            await devtools.send("Emulation.setEmulatedMedia", { features: media });
            const chart = await page.evaluate(drawn);
            const ratio = (colour, opacity = 1) => contrast(over(colour, chart.behind, opacity), chart.behind);
            const [earlier, last] = chart.reports;
            assert.equal(earlier.length, 5);
            assert.equal(last.length, 5);
            const table = [];
            for (const line of [...earlier, ...last]) {
                table.push(`${line.what}: ${line.colour} ${ratio(line.colour, line.opacity).toFixed(2)}:1, ${line.width} px, dash ${line.dash}`);
                assert.ok(ratio(line.colour, line.opacity) >= 3, `${line.what}: ${line.colour} on ${chart.behind}`);
            }
            earlier.forEach((line, i) => {
                assert.ok(line.width < last[i].width, `${line.what}: ${line.width} px`);
                assert.notEqual(line.dash, last[i].dash, line.what);
            });
            assert.ok(chart.texts.length > 10);
            for (const text of chart.texts) {
                assert.ok(ratio(text.colour, text.opacity) >= 4.5, `${text.what}: ${text.colour} at ${text.opacity} on ${chart.behind}: ${ratio(text.colour, text.opacity).toFixed(2)}`);
            }
            table.push(`text: from ${Math.min(...chart.texts.map((text) => ratio(text.colour, text.opacity))).toFixed(2)}:1`);
            assert.ok(chart.focus.width >= 2 && chart.focus.style !== "none", JSON.stringify(chart.focus));
            assert.ok(ratio(chart.focus.colour) >= 3, `focus ${chart.focus.colour} on ${chart.behind}`);
            table.push(`focus: ${chart.focus.colour} ${chart.focus.width} px ${ratio(chart.focus.colour).toFixed(2)}:1`);
            if (forced) {
                // The system's own colours, and each of the last report's gears its own dash.
                assert.ok([...earlier, ...last].every((line) => line.colour === chart.canvastext), JSON.stringify(last));
                assert.ok(chart.texts.every((text) => text.colour === chart.canvastext), JSON.stringify(chart.texts));
                assert.equal(chart.focus.colour, chart.highlight);
                assert.equal(new Set(last.map((line) => line.dash)).size, 5, last.map((line) => line.dash).join(" | "));
            }
            t.diagnostic(`${name} on ${chart.behind}:\n${table.join("\n")}`);
            assert.deepEqual(page.errors, []);
        });
    }
});
