// The grid of nearby primaries in every engine, served and from disk: its cells held against the independent model (the tie that doubles at each step would get wrong, a figure in exponent form), the report's own cell, a target's nearest, and a tap running that primary's pass.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { sitedir, siteurl } from "../harness/site.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { choosegrid, modeltables, readgrid, untilgrid } from "../harness/gridread.mjs";
import { cursorline, openpage, until, untilshown, untilwaiting } from "../harness/logreader.mjs";
import { questions } from "../harness/transcripts.mjs";
import { gridseen, pagegridseen, scrollgrid } from "../harness/gridseen.mjs";
import { untilholds } from "../harness/logreader.mjs";

const teeth = (from, count) => Array.from({ length: count }, (_, index) => String(from + index));

// Each setup's link, the model's arguments, the gear and engine speed chosen
// and, from the case's transcript, the report's own figure there.
const setups = [
    { link: "r=s~91~19~56~3", tyre: ["circ", "91"], layout: "3", pinions: teeth(16, 7), bells: teeth(50, 13), gears: ["Prima", "Seconda", "Terza"], chosen: ["Seconda", "4500"], own: "25.6" },
    { link: "r=s~100000~14~50~4", tyre: ["circ", "100000"], layout: "4", pinions: teeth(11, 7), bells: teeth(44, 13), gears: ["Prima", "Seconda", "Terza", "Quarta"], chosen: ["Prima", "1000"], own: "2.9e+03" },
];

// The cells the model gives in the gear and at the engine speed chosen.
const modelcells = (setup, gear, rpm) => {
    const table = modeltables(setup.tyre, setup.pinions, setup.bells, setup.layout);
    return setup.pinions.map((pinion) => setup.bells.map((bell) => table(pinion, bell).find((row) => String(row.rpm) === rpm).speeds[setup.gears.indexOf(gear)]));
};

// The cells nearest a target by their printed figures: the three nearest and every one as near as the third.
function nearestin(cells, target) {
    const all = cells.flatMap((row, r) => row.map((text, c) => ({ row: r, column: c, distance: Math.abs(Number(text) - target) })));
    all.sort((a, b) => a.distance - b.distance);
    return all.filter(({ distance }) => distance <= all[2].distance).map(({ row, column }) => `${row},${column}`).sort();
}

// The link opened as a new page, past its pause, the grid shown around its report.
async function opengrid(driver, url, setup) {
    await driver.go("about:blank");
    await openpage(driver, `${url}#${setup.link}`);
    await untilwaiting(driver);
    await driver.press("x");
    await until(driver, "the link's report", async () => (await cursorline(driver)) === questions[9]);
    await driver.click("#vistaprimaria");
    const [pinion, bell] = setup.link.split("~").slice(-3, -1);
    return untilgrid(driver, pinion, bell);
}

export function gridchecks(name, engine, places) {
    let driver;
    let host;
    before(async () => {
        driver = await engine();
        host = await statichost(sitedir, { folder: "/zefro/", nostore: true });
    });
    after(async () => {
        await host?.stop();
        await driver?.close();
    });

    for (const place of places) {
        const url = () => (place === "http" ? host.url : siteurl());
        describe(`${name}, the grid ${place === "http" ? "served from a sub-folder" : "opened from disk"}`, () => {
            it("has in each cell the figure that primary's table prints, in the gear and at the engine speed chosen", async () => {
                for (const setup of setups) {
                    const grid = await opengrid(driver, url(), setup);
                    assert.deepEqual([grid.pinions, grid.bells], [setup.pinions, setup.bells]);
                    assert.equal(grid.current.length, 1);
                    const [gear, rpm] = setup.chosen;
                    await choosegrid(driver, gear, rpm);
                    const chosen = await readgrid(driver);
                    assert.deepEqual(chosen.cells, modelcells(setup, gear, rpm), setup.link);
                    assert.equal(chosen.cells[chosen.current[0].row][chosen.current[0].column], setup.own);
                }
                assert.deepEqual(driver.errors, []);
            });

            it("shows every figure whole or wholly out of view at 320, 390 and 1280 px: opened, scrolled across and down, at its far ends", async () => {
                const cutwords = (seen) => seen.cut.map(({ text, row, column }) => `${text} (${row},${column})`).join(", ");
                for (const [width, height] of [[320, 640], [390, 844], [1280, 800]]) {
                    await driver.resize(width, height);
                    await opengrid(driver, url(), setups[0]);
                    const opening = await untilholds(driver, `the grid to rest at ${width} px`, () => driver.evaluate(pagegridseen), (seen) => seen.cut.length === 0);
                    assert.equal(opening.figures.find(({ row, column }) => row === 3 && column === 6).seen, "whole", `${width} px: the own cell`);
                    for (let left = 0; left <= opening.scroll.maxleft + 20; left += 20) {
                        await scrollgrid(driver, left, left);
                        const seen = await gridseen(driver);
                        assert.deepEqual(seen.cut, [], `${width} px, scrolled to ${left}: ${cutwords(seen)}`);
                    }
                    await scrollgrid(driver, "end", "end");
                    const far = await gridseen(driver);
                    assert.deepEqual(far.cut, [], `${width} px, far right: ${cutwords(far)}`);
                    assert.equal(far.scroll.left, far.scroll.maxleft);
                }
                assert.deepEqual(driver.errors, []);
            });

            it("has cells a grid's, named by figure, pinion and bell; Enter on one names its primary, keeps it under the focus, framed and ringed", async () => {
                await opengrid(driver, url(), setups[0]);
                const named = await driver.evaluate(() => {
                    const cell = document.querySelector('#griglia td[data-pignone="19"][data-campana="55"]');
                    return { role: document.getElementById("griglia").getAttribute("role"), name: cell.getAttribute("aria-label"), figure: cell.textContent };
                });
                assert.equal(named.role, "grid");
                assert.equal(named.name, `${named.figure} km/h, pignone 19, campana 55`);
                await driver.evaluate(() => document.querySelector('#griglia td[aria-current="true"]').focus());
                // Up a row (the keys every engine's driver presses): 18/56.
                await driver.presseach(["ArrowUp", "Enter"]);
                await untilgrid(driver, "18", "56");
                await until(driver, "the grid to name the report", () => driver.evaluate(() => document.getElementById("grigliastato").textContent === "Fatto il prospetto della primaria 18/56, in Programma."));
                const chosen = await driver.evaluate(() => {
                    const cell = document.activeElement;
                    const style = getComputedStyle(cell);
                    const frame = getComputedStyle(cell, "::before");
                    const shown = { ring: parseFloat(style.outlineWidth), ringstyle: style.outlineStyle, frame: parseFloat(frame.borderTopWidth) };
                    return { teeth: [cell.dataset.pignone, cell.dataset.campana], current: cell.getAttribute("aria-current"), focused: document.hasFocus(), ...shown };
                });
                assert.deepEqual(chosen.teeth, ["18", "56"]);
                assert.equal(chosen.current, "true");
                assert.ok(chosen.frame >= 2, JSON.stringify(chosen));
                // A headless Firefox's window never has the system's focus,
                // and no element matches :focus there: the ring is seen
                // where the window has it.
                assert.ok(!chosen.focused || (chosen.ring >= 2 && chosen.ringstyle !== "none"), JSON.stringify(chosen));
                assert.deepEqual(driver.errors, []);
            });

            it("marks a target's nearest cells, and runs a tapped primary's pass in the run", async () => {
                const setup = setups[0];
                const grid = await opengrid(driver, url(), setup);
                await driver.click("#grigliaobiettivo");
                await driver.presseach(["4", "0", ",", "5"]);
                const expected = nearestin(grid.cells, 40.5);
                const marked = await until(driver, "the target's nearest", async () => {
                    const read = await readgrid(driver);
                    return read.near.length > 0 && read;
                });
                assert.deepEqual(marked.near.map(({ row, column }) => `${row},${column}`).sort(), expected);
                await driver.click('#griglia td[data-riga="4"][data-colonna="4"]');
                await untilshown(driver, "Hai scelto la primaria 20/54.");
                await untilgrid(driver, "20", "54");
                const answers = await driver.evaluate(() => window.zefropage.answers);
                assert.deepEqual(answers, ["s", "91", "19", "56", "3", "s", "s", "91", "20", "54", "3"]);
                assert.deepEqual(driver.errors, []);
            });
        });
    }
}
