// The chart drawn from the figures the program hands the page, held against the native tables: each layout, two reports and a rejected pass, a new run, reading a row, its engine speeds legible at any width.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { launch, chromiumtab, suitepage } from "../harness/chromium.mjs";
import { frames, play, until, untilended, untillogend, untilwaiting } from "../harness/logreader.mjs";
import { nativecase, nativereports } from "../harness/transcripts.mjs";
import { assertlines, placeon, readchart, untilchart } from "../harness/chartread.mjs";
import { pageviews, tapview } from "../harness/phonepage.mjs";

// The rows as the program handed them to the page, printed.
const printed = (page) =>
    page.evaluate(() => window.zefropage.reports.map((report) => ({
        labels: report.columns.map((column) => column.label),
        rows: report.rows.map(({ rpm, speeds }) => ({ rpm, speeds: speeds.map(({ printed }) => printed) })),
    })));

const layouts = [
    { layout: "3", name: "three-speed-decimal-ties" },
    { layout: "4", name: "inch-tyre-four-speed" },
    { layout: "c", name: "metric-tyre-short-fourth", dashed: 3 },
    { layout: "i", name: "circumference-comparison-table", dashed: 4 },
];

describe("the chart of a report", () => {
    const opened = suitepage();

    for (const [index, { layout, name, dashed }] of layouts.entries()) {
        it(`layout "${layout}" (${name}): a line per column ending on the table's speeds`, async () => {
            const { page } = opened;
            if (index > 0) {
                // The previous run waits at its final pause: a key ends it, Enter starts a new one.
                await page.keyboard.press("Enter");
                await untilended(page.driver);
                await page.keyboard.press("Enter");
            }
            await untilwaiting(page.driver);
            await page.keyboard.press("Enter");
            await play(page.driver, nativecase(name).answers);
            const [native] = nativereports(name);
            // The figures handed over are the table's: all 23 rows, digit for digit.
            assert.deepEqual(await printed(page), [{ labels: native.labels, rows: native.rows }]);
            const chart = await readchart(page.driver);
            assert.equal(chart.reports.length, 1);
            assertlines(chart, chart.reports[0], native);
            assert.deepEqual(
                chart.reports[0].lines.map((line) => line.dashed),
                native.labels.map((label, column) => column === dashed)
            );
            assert.deepEqual(page.errors, []);
        });
    }
});

describe("reports of one run", () => {
    const opened = suitepage();

    const [first, second] = nativereports("second-pass-keeps-three-digits");
    // Each legend names the circumference as its summary printed it: the
    // second report's at three digits, not the figure's six.
    const inchcircumference = second.text.match(/rotolamento e' ([\d.]+)cm/)[1];

    it("the earlier report is drawn faint, dotted and thin behind, both named in the legend", async () => {
        const { page } = opened;
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await play(page.driver, ["s", "128", "14", "50", "4"]);
        const one = await readchart(page.driver);
        assert.deepEqual(one.legend, ["14/50 · 128 cm"]);
        await play(page.driver, ["s", "n", "1", "3.00", "10", "14", "50", "4"]);
        const two = await readchart(page.driver);
        assert.deepEqual(two.legend, ["14/50 · 128 cm (precedente)", `14/50 · ${inchcircumference} cm`]);
        assert.deepEqual(two.reports.map((report) => report.previous), [true, false]);
        // Set apart by more than a fainter ink (chartinks.test.mjs): dotted and thinner.
        assert.deepEqual(two.reports.map((report) => report.lines.map((line) => line.dashed)), [[true, true, true, true], [false, false, false, false]]);
        assert.ok(two.reports[0].lines.every((line, i) => line.width < two.reports[1].lines[i].width));
        assertlines(two, two.reports[0], first);
        assertlines(two, two.reports[1], second);
    });

    it("a pass rejected before its report leaves the chart as it was", async () => {
        const { page } = opened;
        const drawn = await page.evaluate(() => document.getElementById("grafico").innerHTML);
        // Teeth that are not positive, then a gearbox answer that names no layout.
        await play(page.driver, ["s", "s", "128", "0", "50", "s", "s", "128", "14", "50", "x"]);
        // Were it to draw again, the chart would in the frame after.
        await frames(page.driver);
        assert.equal(await page.evaluate(() => document.getElementById("grafico").innerHTML), drawn);
        assert.equal(await page.evaluate(() => window.zefropage.reports.length), 2);
    });

    it("a new run starts with an empty chart", async () => {
        const { page } = opened;
        await play(page.driver, ["n"]);
        await page.keyboard.press("Enter"); // the final pause
        await untilended(page.driver);
        assert.equal((await readchart(page.driver)).reports.length, 2, "the ended run's chart stays");
        await page.keyboard.press("Enter");
        await untilwaiting(page.driver);
        const chart = await readchart(page.driver);
        assert.deepEqual([chart.reports, chart.legend], [[], []]);
        assert.equal(await page.evaluate(() => document.getElementById("copia").disabled), true);
        assert.deepEqual(page.errors, []);
    });
});

describe("the engine speeds under the chart", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    // Phones upright (the chart one tap away), a desktop, a wide screen.
    const sizes = [
        { width: 320, height: 640, phone: true },
        { width: 390, height: 844, phone: true },
        { width: 1400, height: 900 },
        { width: 2560, height: 1440 },
    ];
    for (const size of sizes) {
        it(`stand apart at ${size.width}×${size.height}, from 1000 to 12000`, async () => {
            const page = await chromiumtab(browser, size);
            await untilwaiting(page.driver);
            await page.keyboard.press("Enter");
            // Five columns: the chart keeps room on its right for their names.
            await play(page.driver, nativecase("circumference-comparison-table").answers);
            await page.evaluate(() => document.getElementById("vistagrafico").click());
            await untilchart(page.driver);
            const { chart, labels } = await page.evaluate(() => {
                const box = (node) => {
                    const { left, right } = node.getBoundingClientRect();
                    return { left, right };
                };
                return {
                    chart: box(document.getElementById("graficosvg")),
                    labels: [...document.querySelectorAll("#graficosvg .tacca-x")]
                        .map((label) => ({ rpm: Number(label.textContent), ...box(label) }))
                        .sort((p, q) => p.rpm - q.rpm),
                };
            });
            const shown = JSON.stringify(labels.map(({ rpm, left, right }) => [rpm, Math.round(left), Math.round(right)]));
            assert.deepEqual([labels[0].rpm, labels.at(-1).rpm], [1000, 12000], shown);
            // Some between the ends even on the narrowest phone: its plot
            // is over 150 px wide, room for three five-digit labels.
            assert.ok(labels.length >= 3, shown);
            // Neighbours at least a digit apart (a fifth of "12000"), and all within the chart.
            const digit = (labels.at(-1).right - labels.at(-1).left) / 5;
            labels.slice(1).forEach((label, i) => assert.ok(label.left - labels[i].right >= digit, `${labels[i].rpm} and ${label.rpm}: ${shown}`));
            assert.ok(labels[0].left >= chart.left && labels.at(-1).right <= chart.right, `${JSON.stringify(chart)} ${shown}`);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }
});

// The figures shown for the row under the pointer: its engine speed and each gear's km/h.
const readout = (page) =>
    page.evaluate(() => ({
        rpm: document.querySelector("#lettura .giri")?.textContent,
        gears: [...document.querySelectorAll("#lettura .marcia")].map((gear) => [gear.dataset.marcia, gear.querySelector("b").textContent]),
    }));

// The readout once it shows a row, another than the one at `after` (its
// engine speed as shown) if given: the chart draws it as it handles the
// pointer or the key, which may come in a task after the driver's call.
const shownreadout = (page, after) =>
    until(page.driver, after === undefined ? "the readout to show a row" : `the readout to move on from ${after}`, async () => {
        const now = await readout(page);
        return now.rpm !== undefined && now.rpm !== after && now;
    });

// Where 6000 rpm lies on the screen, halfway up the plot.
async function at6000(page) {
    const chart = await readchart(page.driver);
    const box = await page.evaluate(() => {
        const rect = document.getElementById("graficosvg").getBoundingClientRect();
        return { left: rect.left, top: rect.top };
    });
    return { x: box.left + placeon(chart.rpm, 6000) + 3, y: box.top + placeon(chart.kmh, chart.kmh.values.at(-1) / 2) };
}

// The log's text, and whether its newest line lies inside it, in view.
const logend = (page) =>
    page.evaluate(() => {
        const log = document.getElementById("registro");
        const rows = log.querySelectorAll(".riga");
        const newest = rows[rows.length - 1].getBoundingClientRect();
        const box = log.getBoundingClientRect();
        return { text: log.textContent, newestinview: newest.top >= box.top && newest.bottom <= box.bottom + 1 };
    });

describe("reading a row", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    const name = "circumference-comparison-table";
    const [native] = nativereports(name);
    const row = native.rows.find((r) => r.rpm === 6000);
    const expected = { rpm: "6000 giri/min", gears: native.labels.map((label, i) => [label, row.speeds[i]]) };

    it("under the mouse pointer, as the table prints it", async () => {
        const page = await chromiumtab(browser);
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await play(page.driver, nativecase(name).answers);
        const { x, y } = await at6000(page);
        await page.mouse.move(x, y);
        assert.deepEqual(await shownreadout(page), expected);
        await page.close();
    });

    // The readout and the chart's description show the table's figures, not
    // a rounding of the chart's own: tables whose exact speeds lie on a tie
    // at three digits (Seconda's 25.6 at 4500 rpm), and tables of speeds so
    // high that they print with an exponent (a 1000 m circumference).
    const tables = [
        { table: "three-speed-decimal-ties", rpm: 4500, column: 1, figure: "25.6" },
        { table: "huge-circumference", rpm: 6000, column: 0, figure: "1.74e+04" },
    ];
    for (const { table: shown, rpm, column, figure } of tables) {
        it(`row by row from the arrow keys, each as the table printed it (${shown})`, async () => {
            const page = await chromiumtab(browser);
            await untilwaiting(page.driver);
            await page.keyboard.press("Enter");
            await play(page.driver, nativecase(shown).answers);
            const [table] = nativereports(shown);
            assert.equal(table.rows.find((r) => r.rpm === rpm).speeds[column], figure);
            await untilchart(page.driver);
            await page.evaluate(() => document.getElementById("graficosvg").focus());
            const read = [];
            for (let row = 0; row < table.rows.length; ++row) {
                await page.keyboard.press("ArrowRight");
                read.push(await shownreadout(page, read.at(-1)?.rpm));
            }
            assert.deepEqual(read, table.rows.map((r) => ({ rpm: `${r.rpm} giri/min`, gears: table.labels.map((label, i) => [label, r.speeds[i]]) })));
            const top = table.rows.at(-1);
            const description = await page.evaluate(() => document.getElementById("graficodescrizione").textContent);
            assert.ok(description.includes(`A ${top.rpm} giri/min, in km/h: ${table.labels.map((label, i) => `${label} ${top.speeds[i]}`).join(", ")}.`), description);
            assert.deepEqual(page.errors, []);
            await page.close();
        });
    }

    it("under a finger on a phone, the chart one tap away from the log", async () => {
        const page = await chromiumtab(browser, { width: 390, height: 844, phone: true });
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await play(page.driver, nativecase(name).answers);
        // The log scrolls to its newest line in the frame after the output.
        await untillogend(page.driver);
        const before = await logend(page);
        assert.equal(before.newestinview, true, JSON.stringify(before));
        assert.deepEqual(await page.evaluate(pageviews), { terminale: true, grafico: false });
        assert.deepEqual(await tapview(page, "grafico"), { terminale: false, grafico: true });
        const { x, y } = await at6000(page);
        await page.touchscreen.tap(x, y);
        assert.deepEqual(await shownreadout(page), expected);
        assert.deepEqual(await tapview(page, "terminale"), { terminale: true, grafico: false });
        // Back in view, the log shows what it showed: its text, down to the
        // newest line, once it has scrolled there again.
        await untillogend(page.driver);
        assert.deepEqual(await logend(page), before);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});
