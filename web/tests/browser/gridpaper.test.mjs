// The grid on paper, in Chromium: printed from its view, the report's sheet then the grid as shown (its gear and engine speed named, every figure in its row, the own cell framed and the nearest underlined and named in words) on at most two A4 pages, on a desktop and a phone; printed from the other views, no grid.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { chromiumtab, launch } from "../harness/chromium.mjs";
import { choosegrid, readgrid, untilgrid } from "../harness/gridread.mjs";
import { cursorline, until, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { siteurl } from "../harness/site.mjs";
import { pdfpages } from "../harness/pdfread.mjs";

const squeeze = (line) => line.trim().replace(/ +/g, " ");

// Runs in the page, printed: how the paper's grid marks its cells.
function papermarks() {
    const style = (selector) => {
        const computed = getComputedStyle(document.querySelector(`#grigliafoglio ${selector}`));
        return { border: parseFloat(computed.borderTopWidth), borderstyle: computed.borderTopStyle, line: computed.textDecorationLine, weight: computed.fontWeight };
    };
    return { own: style("td.propria"), near: style("td.vicina:not(.propria)"), plain: style("td:not(.vicina):not(.propria)") };
}

describe("the grid on paper", () => {
    const opened = {};
    before(async () => {
        opened.browser = await launch();
    });
    after(async () => opened.browser?.close());

    for (const { name, options } of [
        { name: "a desktop", options: { width: 1280, height: 800 } },
        { name: "a 390×844 phone", options: { phone: true, width: 390, height: 844 } },
    ]) {
        it(`printed from ${name}'s grid: the sheet, then the grid as shown, on two A4 pages at most; from the other views, no grid`, async () => {
            const page = await chromiumtab(opened.browser, { url: `${siteurl()}#r=s~91~19~56~3`, ...options });
            await untilwaiting(page.driver);
            await page.keyboard.press("x");
            await until(page.driver, "the link's report", async () => (await cursorline(page.driver)) === questions[9]);
            await page.click("#vistaprimaria");
            await untilgrid(page.driver, "19", "56");
            await choosegrid(page.driver, "Seconda", "4500");
            await page.click("#grigliaobiettivo");
            await page.keyboard.type("25");
            const grid = await until(page.driver, "the target's nearest", async () => {
                const read = await readgrid(page.driver);
                return read.near.length > 0 && read;
            });
            const pages = pdfpages(await page.pdf({ format: "A4" }));
            assert.ok(pages.length <= 2, `${pages.length} pages`);
            const lines = pages.flat().map(squeeze);
            // The report's sheet first, its table's last row among its lines.
            const sheetend = lines.findIndex((line) => line.startsWith("12000: "));
            const title = lines.indexOf("Primarie vicine a 19/56: km/h in Seconda a 4500 giri/min");
            assert.ok(sheetend >= 0 && title > sheetend, lines.join("\n"));
            // Each of the grid's rows whole, in order, as shown.
            assert.equal(lines[title + 1], `P \\ C ${grid.bells.join(" ")}`);
            grid.pinions.forEach((pinion, row) => assert.equal(lines[title + 2 + row], `${pinion} ${grid.cells[row].join(" ")}`));
            // Prose wraps on paper: read as one run of words.
            const whole = lines.join(" ");
            assert.ok(whole.includes("Riquadrata: la primaria del prospetto. Sottolineate: le più vicine all'obiettivo."), whole);
            assert.ok(whole.includes(squeeze(await page.evaluate(() => document.getElementById("grigliavicine").textContent))));
            // The marks, as printed: a frame and a line, not a colour alone.
            await page.emulateMediaType("print");
            const marks = await page.evaluate(papermarks);
            await page.emulateMediaType(null);
            assert.ok(marks.own.border >= 2 * marks.plain.border && marks.own.borderstyle === "solid", JSON.stringify(marks));
            assert.ok(Number(marks.own.weight) >= 700, JSON.stringify(marks));
            assert.equal(marks.near.line, "underline");
            assert.equal(marks.plain.line, "none");
            for (const view of ["#vistaterminale", "#vistagrafico"]) {
                await page.click(view);
                const other = pdfpages(await page.pdf({ format: "A4" }));
                assert.equal(other.length, 1, view);
                assert.ok(!other[0].some((line) => line.includes("Primarie vicine")), `${view}: the grid printed`);
            }
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});
