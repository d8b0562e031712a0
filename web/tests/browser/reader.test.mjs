// The log as a screen reader has it: each report's table a table of gears by engine speeds in the accessibility tree, its fields parted as printed, and what the live regions are given as the program writes brief, every question and message and no table row.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { cutat, tablecuts } from "../../console/linekinds.js";
import { chromiumtab, launch, suitepage } from "../harness/chromium.mjs";
import { lastline, nativecase, nativereports, questions } from "../harness/transcripts.mjs";
import { play, typeline, until, untilwaiting } from "../harness/logreader.mjs";

// Installed in the page: every change made inside a live region, recorded
// as the text it adds (a node's added with what it holds, or a text node's
// new data), with the region's name. A region is live by its own aria-live, or by its role
// where it has none: a log or a status polite, an alert assertive.
function listentoregions() {
    const live = (element) => {
        const region = element?.closest("[aria-live], [role=log], [role=status], [role=alert]");
        if (!region) {
            return null;
        }
        const politeness = region.getAttribute("aria-live") ?? (region.getAttribute("role") === "alert" ? "assertive" : "polite");
        return politeness === "off" ? null : region;
    };
    window.zefroheard = [];
    const heard = (region, text) => text.trim() !== "" && window.zefroheard.push({ region: region.id || region.getAttribute("role"), text });
    new MutationObserver((records) => {
        // A node added with others inside it is given once, with them; one
        // added and taken away again before anyone heard is not given.
        const added = new Set(records.flatMap((record) => [...record.addedNodes]));
        for (const record of records) {
            const region = record.type === "characterData" && live(record.target.parentElement);
            if (region) {
                heard(region, record.target.data);
            }
        }
        for (const node of added) {
            let inside = false;
            for (let up = node.parentNode; up && !inside; up = up.parentNode) {
                inside = added.has(up);
            }
            const region = node.isConnected && !inside && live(node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement);
            if (region) {
                heard(region, node.textContent);
            }
        }
    }).observe(document, { subtree: true, childList: true, characterData: true });
}

// What the live regions have been given since listening began, from the
// `from`th change on.
const heard = (page, from = 0) => page.evaluate((from) => window.zefroheard.slice(from), from);

// Chromium's accessibility tree, as a screen reader gets it: the nodes it
// does not ignore, each with its role, name, live setting and children.
async function axtree(page) {
    const session = await page.createCDPSession();
    await session.send("Accessibility.enable");
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    await session.detach();
    const byid = new Map(nodes.map((node) => [node.nodeId, node]));
    const shown = (node) =>
        (node.childIds ?? []).flatMap((id) => {
            const child = byid.get(id);
            return child === undefined ? [] : child.ignored ? shown(child) : [child];
        });
    const live = (node) => node.properties?.find((property) => property.name === "live")?.value.value ?? "off";
    const tree = (node) => ({ role: node.role?.value, name: node.name?.value ?? "", live: live(node), children: shown(node).map(tree) });
    return tree(nodes.find((node) => !node.parentId));
}

// Every node of the tree, depth first.
const everynode = (node) => [node, ...node.children.flatMap(everynode)];

// A table of the tree as rows of [role, name] pairs, its header row first.
const tablerows = (table) => table.children.filter((row) => row.role === "row").map((row) => row.children.map((cell) => [cell.role, cell.name]));

// The native case's answers up to its first report's gearbox: the program
// then prints the report and asks whether to go on.
function topass(name) {
    const { answers } = nativecase(name);
    return answers.slice(0, answers.findIndex((answer) => /^[34ci]$/i.test(answer)) + 1);
}

// A page of its own, opened in `browser` and past its start-up pause, at
// the first question; `listen` runs in it before the page's scripts.
async function atfirstquestion(browser, listen) {
    const page = await chromiumtab(browser, { beforeload: listen });
    await untilwaiting(page.driver);
    await page.keyboard.press("Enter");
    await untilwaiting(page.driver);
    return page;
}

// The lines of a native report's table as printed: its header and rows.
const tablelines = (report) => report.text.split("\n").filter((line) => /^ {8,}\S/.test(line) || /^ *\d+: /.test(line));

describe("where the fields of a table's lines part", () => {
    // A header and a row as printed, and the fields each is cut into: the
    // engine speed's with its colon (blanks over it in the header), then a
    // figure a gear, right-aligned under its label.
    const tables = [
        {
            what: "four speeds beside the short fourth, one label of two words",
            header: "             Prima   Seconda     Terza    Quarta  Quarta corta ",
            row: "  1000:       3.66      5.51      7.65      10.2           9.1",
            labels: ["       ", "      Prima", "   Seconda", "     Terza", "    Quarta", "  Quarta corta "],
            fields: ["  1000:", "       3.66", "      5.51", "      7.65", "      10.2", "           9.1"],
        },
        {
            what: "figures that fill their fields, no blank between them",
            header: "             Prima   Seconda ",
            row: " 10000: -1.23e+100-1.23e+100",
            labels: ["       ", "      Prima", "   Seconda "],
            fields: [" 10000:", " -1.23e+100", "-1.23e+100"],
        },
    ];
    for (const { what, header, row, labels, fields } of tables) {
        it(what, () => {
            const cuts = tablecuts(header, row);
            assert.deepEqual(cutat(header, cuts), labels);
            assert.deepEqual(cutat(row, cuts), fields);
        });
    }

    it("finds no fields in a row that does not fit its header's labels", () => {
        // The second figure ends two columns short of "Seconda": a field
        // would hold the end of one figure and the start of the next.
        assert.equal(tablecuts("             Prima   Seconda ", "  1000:        3.7    5.56  "), null);
    });
});

describe("a report's table to a screen reader", () => {
    const desk = suitepage();
    // Three speeds, then in a second pass the four beside the short fourth
    // (five columns, one label of two words); the primary as each case's
    // answers give it.
    const layouts = [
        { gearbox: "3", name: "three-speed-decimal-ties", primary: "19/56" },
        { gearbox: "i", name: "circumference-comparison-table", primary: "13/47" },
    ];
    for (const [index, { gearbox, name, primary }] of layouts.entries()) {
        it(`is a table of the gears by the engine speeds, each cell the figure printed (gearbox ${gearbox})`, async () => {
            const { page } = desk;
            if (index === 0) {
                await untilwaiting(page.driver);
                await page.keyboard.press("Enter");
            }
            await play(page.driver, [...(index > 0 ? ["s"] : []), ...topass(name)]);
            // Named once the report has reached the page, each table after its own report.
            const names = layouts.slice(0, index + 1).map((layout) => `Velocità in km/h, primaria ${layout.primary}`);
            const tables = await until(page.driver, "the table to be named after its report", async () => {
                const tables = everynode(await axtree(page)).filter((node) => node.role === "table");
                return String(tables.map((table) => table.name)) === String(names) && tables;
            });
            const table = tables.at(-1);
            const [report] = nativereports(name);
            const [header, ...rows] = tablerows(table);
            assert.deepEqual(header, [["cell", "giri/min"], ...report.labels.map((label) => ["columnheader", label])]);
            assert.deepEqual(
                rows,
                report.rows.map(({ rpm, speeds }) => [["rowheader", String(rpm)], ...speeds.map((speed) => ["cell", speed])])
            );
            // No empty line between rows is a row, nor anything else in the table.
            assert.deepEqual(
                table.children.map((child) => child.role),
                Array(report.rows.length + 1).fill("row")
            );
            assert.equal(await page.evaluate(() => document.activeElement.id), "risposta", "the field keeps the focus");
            assert.deepEqual(page.errors, []);
        });
    }

    it("is browsed in a log that is not live, its banners pictures named after them; a selected table copies as printed", async () => {
        const { page } = desk;
        const log = everynode(await axtree(page)).find((node) => node.name === "Uscita del programma");
        assert.deepEqual([log.role, log.live], ["log", "off"]);
        const pictures = everynode(log).filter((node) => node.role === "image" || node.role === "img");
        assert.deepEqual(
            pictures.map((picture) => picture.name),
            ["QDX", "zefro"]
        );
        const [report] = nativereports(layouts.at(-1).name);
        const selected = await page.evaluate(() => {
            const table = [...document.querySelectorAll("#registro [role=table]")].at(-1);
            document.getSelection().selectAllChildren(table);
            const text = String(document.getSelection());
            document.getSelection().removeAllRanges();
            return text;
        });
        // The empty lines between rows, drawn low, are copied too; the rows are the program's.
        assert.deepEqual(
            selected.split("\n").filter((line) => line.trim() !== "").map((line) => line.trimEnd()),
            tablelines(report).map((line) => line.trimEnd())
        );
    });
});

describe("what the live regions are given", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("tells a report by its summary and the question after it, never its table's rows", async () => {
        const name = "inch-tyre-four-speed";
        const page = await atfirstquestion(browser, listentoregions);
        const answers = topass(name);
        await play(page.driver, answers.slice(0, -1));
        const from = (await heard(page)).length;
        await typeline(page.driver, answers.at(-1));
        await untilwaiting(page.driver);
        const given = await until(page.driver, "the again question to be given to a live region", async () => {
            const given = await heard(page, from);
            return given.some(({ text }) => text.includes(questions[9])) && given;
        });
        const text = given.map(({ text }) => text).join("\n");
        assert.ok(text.length <= 600, `${text.length} characters: ${text}`);
        const [report] = nativereports(name);
        assert.ok(text.includes(report.text.split("\n")[0].trim()), `no primary in: ${text}`);
        for (const line of tablelines(report)) {
            assert.ok(!text.includes(line.trim()), `a line of the table was given: ${line}`);
        }
        await page.close();
    });

    // Whole runs without a report's table (rejections, errors, the closing
    // notes) and with one: each line the program writes, from the first
    // question to the contact line, is given once, in order, but the table.
    for (const name of ["every-rejection", "circumference-comparison-table"]) {
        it(`gives every question and message as it comes (${name})`, async () => {
            const page = await chromiumtab(browser, { beforeload: listentoregions });
            await untilwaiting(page.driver);
            const from = (await heard(page)).length;
            await page.keyboard.press("Enter");
            const { answers, output } = nativecase(name);
            await play(page.driver, answers);
            await until(page.driver, "the contact line to be given", async () =>
                (await heard(page, from)).some(({ text }) => text.split("\n").includes(lastline.trim()))
            );
            const table = nativereports(name).flatMap(tablelines).map((line) => line.trimEnd());
            const expected = output
                .slice(0, output.indexOf(lastline) + 1)
                .filter((line) => line.trim() !== "" && !table.includes(line))
                .map((line) => line.trim());
            // The title screen comes after the pause: its picture is given by its name.
            const given = (await heard(page, from)).filter(({ region }) => region === "annunci").flatMap(({ text }) => text.split("\n"));
            assert.deepEqual(given.slice(0, expected.length + 1), ["zefro", ...expected]);
            await page.close();
        });
    }
});
