// The last report on paper and as a picture: the page printed to PDF from each of its views, on a desktop and on a phone, read back line by line; the chart's PNG downloaded or shared, read back pixel by pixel.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { sitedir } from "../harness/site.mjs";
import { play, until, untilwaiting } from "../harness/logreader.mjs";
import { nativecase, nativereports, questions } from "../harness/transcripts.mjs";
import { pdfpages } from "../harness/pdfread.mjs";
import { readpng } from "../harness/pngread.mjs";
import { contrast } from "../harness/contrast.mjs";
import { execFileSync } from "node:child_process";

// Two reports: 14/50 on a 128 cm circumference, then on a 3.00-10 tyre.
const twopasses = "second-pass-keeps-three-digits";
const answers = nativecase(twopasses).answers.slice(0, -1);
const [first, last] = nativereports(twopasses);

// A line as pdftotext lays it out: the blanks between figures may differ from the program's.
const squeeze = (line) => line.trim().replace(/ +/g, " ");
const textlines = (report) => report.text.split("\n").filter((line) => line.trim() !== "").map(squeeze);
const printed = (report, what) => report.text.match(new RegExp(`${what} e' ([^c]+)cm`))[1];
// The legend's words for a report drawn: its primary, circumference and diameter as the program printed them.
const legend = (report, previous) =>
    `14/50 · ${printed(report, "rotolamento")} cm: pneumatico di ${printed(report, "pneumatico")} cm di diametro, ` +
    `${printed(report, "rotolamento")} cm di circonferenza${previous ? " (precedente)" : ""}`;

const devices = [
    { name: "a desktop", options: { width: 1280, height: 800 } },
    { name: "a 390×844 phone", options: { phone: true, width: 390, height: 844 } },
];
const views = { terminale: "#vistaterminale", grafico: "#vistagrafico", primaria: "#vistaprimaria" };

// Once the sheet holds the last report's text and the chart of the page's last `count` reports.
const untilsheet = (page, count) =>
    until(page.driver, "the sheet to hold the last report and its chart", () =>
        page.evaluate(
            (count) =>
                document.querySelectorAll("#foglio g.prospetto").length === count &&
                document.querySelector("#foglio .testo").textContent.includes(`primaria ${window.zefropage.reports.at(-1).pinion}/${window.zefropage.reports.at(-1).bell}.`),
            count
        )
    );

async function showview(page, view) {
    await page.click(views[view]);
    await until(page.driver, `the ${view} view`, () => page.evaluate((id) => document.getElementById(id).getBoundingClientRect().width > 0, view));
}

// What the page's controls say, and the questions the log holds around the report.
const controltexts = (page) =>
    page.evaluate(() => [...document.querySelectorAll("nav button, #riga button, #proposte button, #azioni button, footer button")].map((button) => button.textContent.trim()));

// A browser and the site on a loopback host, for the tests of a suite.
function hostedsite() {
    const hosted = {};
    before(async () => {
        hosted.browser = await launch();
        hosted.server = await statichost(sitedir);
        hosted.origin = `http://127.0.0.1:${hosted.server.address().port}/`;
    });
    after(async () => {
        hosted.server?.close();
        await hosted.browser?.close();
    });
    return hosted;
}

// A tab (chromiumtab's options) past the pause, the passes `typed` answered, and the sheet drawn.
async function reported(hosted, options, typed = answers, count = 2) {
    const page = await chromiumtab(hosted.browser, { url: hosted.origin, ...options });
    await untilwaiting(page.driver);
    await page.keyboard.press("Enter");
    await play(page.driver, typed);
    await untilsheet(page, count);
    return page;
}

describe("the printed sheet", () => {
    const hosted = hostedsite();

    for (const { name, options } of devices) {
        it(`from ${name}, in each view, is one A4 page: the last report whole, the chart of both setups, no control and no other line of the log`, async () => {
            const page = await reported(hosted, options);
            // Laid out out of sight, the sheet gives the page nothing to scroll.
            assert.deepEqual(
                await page.evaluate(() => [document.documentElement.scrollHeight, document.documentElement.scrollWidth]),
                [options.height, options.width]
            );
            const controls = await controltexts(page);
            assert.ok(controls.includes("Stampa") && controls.includes("Immagine"), controls.join(", "));
            const earlier = textlines(first).filter((line) => !textlines(last).includes(line));
            for (const view of Object.keys(views)) {
                await showview(page, view);
                const pages = pdfpages(await page.pdf({ format: "A4" }));
                // From the grid's view the grid follows, once drawn, on a page of its own (gridpaper.test.mjs).
                assert.ok(pages.length === 1 || (view === "primaria" && pages.length === 2), `${view}: ${pages.length} pages`);
                const lines = pages[0].map(squeeze);
                // Each line whole, in the program's order.
                const at = textlines(last).map((line) => lines.indexOf(line));
                assert.ok(at.every((index, i) => index >= 0 && (i === 0 || index > at[i - 1])), `${view}: ${textlines(last).filter((_, i) => at[i] < 0).join(" | ")}`);
                assert.equal(lines.filter((line) => /^\d+: /.test(line)).length, 23, view);
                assert.ok(lines.includes(legend(first, true)) && lines.includes(legend(last, false)), `${view}: ${lines.join("\n")}`);
                assert.ok(lines.some((line) => line.includes("giri/min")), `${view}: the chart's axis`);
                const whole = lines.join("\n");
                for (const text of [...controls, ...earlier, questions[0], questions[9], "Risposta"]) {
                    assert.ok(!whole.includes(squeeze(text)), `${view}: "${text}" printed`);
                }
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }

    it("holds a table of five columns, the short fourth beside the fourth, as wide as the program printed it", async () => {
        const comparison = "circumference-comparison-table";
        const [report] = nativereports(comparison);
        const page = await reported(hosted, { width: 390, height: 844, phone: true }, nativecase(comparison).answers.slice(0, -1), 1);
        const pages = pdfpages(await page.pdf({ format: "A4" }));
        assert.equal(pages.length, 1);
        const lines = pages[0].map(squeeze);
        for (const line of textlines(report)) {
            assert.ok(lines.includes(line), `"${line}" in\n${lines.join("\n")}`);
        }
        await page.close();
    });
});

// The first page of a PDF as pixels, rasterised by poppler at 100 dpi.
function pdfpixels(bytes) {
    const folder = mkdtempSync(path.join(tmpdir(), "zefro-sheet-"));
    try {
        execFileSync("pdftoppm", ["-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", "-", path.join(folder, "sheet")], { input: Buffer.from(bytes) });
        return readpng(readFileSync(path.join(folder, "sheet.png")));
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

describe("the printed chart's inks", () => {
    const hosted = hostedsite();

    // Two comparison tables, four gears and the short fourth each: 128 cm, then 140 behind it.
    it("on paper as drawn: each line of both reports in its ink, at least 3:1 on white, the earlier report's too", async () => {
        const typed = ["s", "128", "14", "50", "i", "s", "s", "140", "14", "50", "i"];
        const page = await reported(hosted, {}, typed);
        const inks = await page.evaluate(() =>
            [...document.querySelectorAll("#foglio g.prospetto")].map((group) => [...group.querySelectorAll("polyline")].map((line) => line.getAttribute("stroke")))
        );
        assert.deepEqual(inks.map((report) => report.length), [5, 5]);
        const { pixels } = pdfpixels(await page.pdf({ format: "A4" }));
        const counts = new Map(inks.flat().map((colour) => [colour, 0]));
        for (let i = 0; i < pixels.length; i += 4) {
            const hex = "#" + [0, 1, 2].map((k) => pixels[i + k].toString(16).padStart(2, "0")).join("");
            if (counts.has(hex)) {
                counts.set(hex, counts.get(hex) + 1);
            }
        }
        // At 100 dpi a line across the sheet's chart is some 600 px long:
        // the earlier report's, dotted and thin, still shows a hundred.
        for (const [colour, count] of counts) {
            assert.ok(count > 100, `${colour}: ${count} pixels`);
            assert.ok(contrast(colour, "#ffffff") >= 3, `${colour}: ${contrast(colour, "#ffffff")}`);
        }
        await page.close();
    });
});

// The picture's checks: 1128 px wide, white behind with a white margin all
// round (nothing cut at an edge), and each line of the last report in the
// ink the sheet's chart draws it.
async function checkpicture(page, bytes) {
    // Kept to look at, where asked for.
    if (process.env.ZEFRO_PICTURE) {
        writeFileSync(process.env.ZEFRO_PICTURE, bytes);
    }
    const { width, height, pixels } = readpng(bytes);
    assert.equal(width, 1128);
    const inks = await page.evaluate(() =>
        [...document.querySelectorAll("#foglio g.prospetto")].map((group) => [...group.querySelectorAll("polyline")].map((line) => line.getAttribute("stroke")))
    );
    assert.equal(inks.length, 2);
    assert.ok(inks.every((report) => report.length >= 4), JSON.stringify(inks));
    const counts = new Map(inks.flat().map((colour) => [colour, 0]));
    let white = 0;
    const edge = [];
    for (let i = 0; i < pixels.length; i += 4) {
        const hex = "#" + [0, 1, 2].map((k) => pixels[i + k].toString(16).padStart(2, "0")).join("");
        if (counts.has(hex)) {
            counts.set(hex, counts.get(hex) + 1);
        }
        white += hex === "#ffffff" ? 1 : 0;
        const [x, y] = [(i / 4) % width, Math.floor(i / 4 / width)];
        if ((x < 16 || x >= width - 16 || y < 12 || y >= height - 16) && hex !== "#ffffff") {
            edge.push(`${x},${y} ${hex}`);
        }
    }
    assert.ok(white > (width * height) / 2, `white behind: ${white} of ${width * height}`);
    assert.deepEqual(edge.slice(0, 10), [], `${edge.length} pixels inked at the edges`);
    // A line across the chart is hundreds of pixels long and two or three
    // wide. The earlier report's lie under the last's (both setups roll
    // 128 cm): their inks are held by the node tests of the scene.
    for (const colour of inks[1]) {
        assert.ok(counts.get(colour) > 300, `${colour}: ${counts.get(colour)} pixels`);
    }
}

describe("the chart as a picture", () => {
    const hosted = hostedsite();

    it("is downloaded as zefro-PINION-BELL.png where the browser cannot share files", async () => {
        const folder = mkdtempSync(path.join(tmpdir(), "zefro-picture-"));
        try {
            const page = await reported(hosted, {});
            const client = await page.createCDPSession();
            await client.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
            await page.click("#immagine");
            await until(page.driver, "the picture to be downloaded", () => readdirSync(folder).includes("zefro-14-50.png"));
            await checkpicture(page, readFileSync(path.join(folder, "zefro-14-50.png")));
            assert.equal(await page.evaluate(() => document.getElementById("esito").textContent), "Immagine scaricata: zefro-14-50.png.");
            assert.deepEqual(page.errors, []);
            await page.close();
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });

    it("is shared as a PNG file where the browser can share files", async () => {
        const page = await reported(hosted, {
            phone: true,
            width: 390,
            height: 844,
            beforeload: () => {
                navigator.canShare = (data) => Array.isArray(data?.files);
                navigator.share = async ({ files }) => {
                    const [file] = files;
                    window.sharedpicture = { name: file.name, type: file.type, bytes: [...new Uint8Array(await file.arrayBuffer())] };
                };
            },
        });
        await page.click("#vistagrafico");
        await page.tap("#immagine");
        await until(page.driver, "the share sheet to take the picture", () => page.evaluate(() => window.sharedpicture !== undefined));
        const shared = await page.evaluate(() => window.sharedpicture);
        assert.equal(shared.name, "zefro-14-50.png");
        assert.equal(shared.type, "image/png");
        await checkpicture(page, Uint8Array.from(shared.bytes));
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
