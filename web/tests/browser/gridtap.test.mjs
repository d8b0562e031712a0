// The grid's cells as controls in Chromium: a grid of gridcells each named by its figure, pinion and bell; a tap that tells which primary runs and names it once its report is made, the grid not moving under the finger; the keyboard's cell keeping the focus as the grid is drawn again.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { chromiumtab, launch } from "../harness/chromium.mjs";
import { readgrid, untilgrid } from "../harness/gridread.mjs";
import { cursorline, frames, until, untilshown, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { siteurl } from "../harness/site.mjs";

// Three speeds, 91 cm, 19/56: pinions 16 to 22, bells 50 to 62, the own cell
// at row 3, column 6.
const link = "r=s~91~19~56~3";

async function opengrid(browser, options) {
    const page = await chromiumtab(browser, { url: `${siteurl()}#${link}`, ...options });
    await untilwaiting(page.driver);
    await page.keyboard.press("x");
    await until(page.driver, "the link's report", async () => (await cursorline(page.driver)) === questions[9]);
    await (options.phone ? page.tap("#vistaprimaria") : page.click("#vistaprimaria"));
    await untilgrid(page.driver, "19", "56");
    await frames(page.driver);
    return page;
}

// Runs in the page: each text the grid's status takes from now on, in
// window.statuswords; its status is a live region, each text announced.
function watchstatus() {
    window.statuswords = [];
    const status = document.getElementById("grigliastato");
    new MutationObserver(() => window.statuswords.push(status.textContent)).observe(status, { childList: true, characterData: true, subtree: true });
}

// Runs in the page: the cell of `pinion`/`bell`, where it is on the screen and whether it has the focus.
function cellof(pinion, bell) {
    const cell = document.querySelector(`#griglia td[data-pignone="${pinion}"][data-campana="${bell}"]`);
    const { left, top } = cell.getBoundingClientRect();
    return { left, top, focused: document.activeElement === cell, current: cell.getAttribute("aria-current") === "true", ring: getComputedStyle(cell).outlineStyle !== "none" };
}

// Every node of the accessibility tree with `role`.
function nodes(tree, role, found = []) {
    if (tree.role === role) {
        found.push(tree);
    }
    (tree.children ?? []).forEach((child) => nodes(child, role, found));
    return found;
}

describe("the grid's cells as controls", () => {
    const opened = {};
    before(async () => {
        opened.browser = await launch();
    });
    after(async () => opened.browser?.close());

    it("are a grid's cells, each named by its figure, its pinion and its bell, the report's own among them", async () => {
        const page = await opengrid(opened.browser, {});
        const grid = await readgrid(page.driver);
        const tree = await page.accessibility.snapshot({ interestingOnly: false });
        const [table] = nodes(tree, "grid");
        assert.ok(table, "a grid in the accessibility tree");
        const cells = nodes(table, "gridcell").filter(({ name }) => /km\/h/.test(name ?? ""));
        const expected = grid.pinions.flatMap((pinion, row) => grid.bells.map((bell, column) => `${grid.cells[row][column]} km/h, pignone ${pinion}, campana ${bell}`));
        assert.deepEqual(
            cells.map(({ name }) => name),
            expected
        );
        assert.equal(nodes(table, "columnheader").length, 13);
        assert.equal(nodes(table, "rowheader").length, 7);
        await page.close();
    });

    it("on a phone, tell at the tap which primary runs and name it once its report is made, the grid still under the finger", async () => {
        const page = await opengrid(opened.browser, { phone: true, width: 390, height: 844 });
        await page.evaluate(watchstatus);
        // One column left of the own cell, in its row: 19/55.
        const before = await page.evaluate(cellof, "19", "55");
        await page.tap('#griglia td[data-pignone="19"][data-campana="55"]');
        await untilgrid(page.driver, "19", "55");
        await untilshown(page.driver, "Hai scelto la primaria 19/55.");
        await until(page.driver, "the grid to name the report", () => page.evaluate(() => /Fatto/.test(document.getElementById("grigliastato").textContent)));
        const words = await page.evaluate(() => window.statuswords);
        assert.equal(words[0], "Calcolo il prospetto della primaria 19/55…");
        assert.equal(words.at(-1), "Fatto il prospetto della primaria 19/55, in Programma.");
        await frames(page.driver);
        const now = await page.evaluate(cellof, "19", "55");
        assert.equal(now.current, true);
        assert.ok(Math.abs(now.left - before.left) < 1 && Math.abs(now.top - before.top) < 1, `moved from ${JSON.stringify(before)} to ${JSON.stringify(now)}`);
        assert.equal(now.ring, false, "a tap rings nothing");
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    it("chosen with the arrows and Enter, keep the focus on the cell chosen as the grid is drawn again around it", async () => {
        const page = await opengrid(opened.browser, {});
        await page.focus('#griglia td[aria-current="true"]');
        await page.keyboard.press("ArrowLeft");
        await page.keyboard.press("ArrowLeft");
        const before = await page.evaluate(cellof, "19", "54");
        await page.keyboard.press("Enter");
        await untilgrid(page.driver, "19", "54");
        await frames(page.driver);
        const now = await page.evaluate(cellof, "19", "54");
        assert.deepEqual([now.focused, now.current, now.ring], [true, true, true]);
        assert.ok(Math.abs(now.left - before.left) < 1 && Math.abs(now.top - before.top) < 1, `moved from ${JSON.stringify(before)} to ${JSON.stringify(now)}`);
        const focused = nodes(await page.accessibility.snapshot({ interestingOnly: false }), "gridcell").find((node) => node.focused);
        assert.match(focused?.name ?? "", /^[\d.]+ km\/h, pignone 19, campana 54$/);
        // The arrows go on from there, and Tab leaves the grid from it.
        await page.keyboard.press("ArrowDown");
        assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.pignone, document.activeElement.dataset.campana]), ["20", "54"]);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
