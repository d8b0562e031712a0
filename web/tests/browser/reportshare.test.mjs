// The last report copied and shared as the program printed it; the chart's name and description as a screen reader meets them.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { launch, chromiumtab } from "../harness/chromium.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { sitedir } from "../harness/site.mjs";
import { play, until, untilwaiting } from "../harness/logreader.mjs";
import { untilpanel } from "../harness/reportpanel.mjs";
import { nativereports } from "../harness/transcripts.mjs";
import { untilchart } from "../harness/chartread.mjs";
import { tapview } from "../harness/phonepage.mjs";

const buttons = (page) =>
    page.evaluate(() =>
        ["copia", "condividi"].map((id) => {
            const button = document.getElementById(id);
            return { id, disabled: button.disabled, shown: button.getBoundingClientRect().width > 0 };
        })
    );

// Two reports: the second is the one copied, each of its lines with its own spaces.
const answers = ["s", "128", "14", "50", "4", "s", "n", "1", "3.00", "10", "14", "50", "4"];
const [, last] = nativereports("second-pass-keeps-three-digits");

describe("copying and sharing the last report", () => {
    let browser;
    let server;
    let origin;
    before(async () => {
        browser = await launch();
        // The clipboard's API is for secure origins: the loopback host is one.
        server = await statichost(sitedir);
        origin = `http://127.0.0.1:${server.address().port}`;
        await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    });
    after(async () => {
        server?.close();
        await browser?.close();
    });

    it("copies the text the program printed, from the primary to the last row", async () => {
        const page = await chromiumtab(browser, { url: origin + "/" });
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await untilwaiting(page.driver);
        // The share button is kept or hidden with the chart's set-up, once
        // the program waits for its first answer and the browser is idle.
        await untilpanel(page.driver);
        // Without navigator.share (a desktop Chromium) there is nothing to share with.
        assert.deepEqual(await buttons(page), [
            { id: "copia", disabled: true, shown: true },
            { id: "condividi", disabled: true, shown: false },
        ]);
        await play(page.driver, answers);
        assert.equal((await buttons(page))[0].disabled, false);
        await page.click("#copia");
        await until(page.driver, "the copy's outcome", () => page.evaluate(() => document.getElementById("esito").textContent !== ""));
        assert.equal(await page.evaluate(() => document.getElementById("esito").textContent), "Prospetto copiato.");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), last.text);
        assert.deepEqual(page.errors, []);
        await page.close();
    });

    it("shares the same text, with the run's link, where the browser has a share sheet", async () => {
        const page = await chromiumtab(browser, {
            url: origin + "/",
            phone: true,
            width: 390,
            height: 844,
            beforeload: () => {
                navigator.share = async (data) => {
                    window.shared = data;
                };
            },
        });
        await untilwaiting(page.driver);
        await tapview(page, "grafico");
        // The share button is kept or hidden with the chart's set-up, once the browser is idle.
        await untilpanel(page.driver);
        assert.deepEqual((await buttons(page))[1], { id: "condividi", disabled: true, shown: true });
        // Back at the log, the keyboard is the answer field's again.
        await tapview(page, "terminale");
        await page.keyboard.press("Enter");
        await play(page.driver, answers);
        await tapview(page, "grafico");
        await page.tap("#condividi");
        await until(page.driver, "the share sheet to take the text", () => page.evaluate(() => window.shared !== undefined));
        // The link: the page's address, and every answer typed, one a line.
        assert.equal(await page.evaluate(() => window.shared.text), `${last.text}\n${origin}/#r=${answers.join("~")}`);
        assert.deepEqual(page.errors, []);
        await page.close();
    });
});

describe("the chart for a screen reader", () => {
    let browser;
    before(async () => (browser = await launch()));
    after(async () => browser && browser.close());

    it("has a name and a description of the setup and the speeds at 12000 rpm", async () => {
        const page = await chromiumtab(browser);
        await untilwaiting(page.driver);
        await page.keyboard.press("Enter");
        await play(page.driver, ["n", "1", "3.00", "10", "14", "50", "4"]);
        await untilchart(page.driver);
        const [native] = nativereports("inch-tyre-four-speed");
        const circumference = native.text.match(/rotolamento e' ([\d.]+)cm/)[1];
        const top = native.rows.at(-1);
        const client = await page.createCDPSession();
        const { nodes } = await client.send("Accessibility.getFullAXTree");
        const value = (node, key) => node[key]?.value ?? "";
        const chart = nodes.find((node) => value(node, "name").startsWith("Velocità in ogni marcia"));
        assert.ok(chart, "the chart is in the tree, named");
        const description = value(chart, "description");
        assert.ok(description.includes(`14/50 · ${circumference} cm`), description);
        assert.ok(description.includes(`A ${top.rpm} giri/min, in km/h: ${native.labels.map((label, i) => `${label} ${top.speeds[i]}`).join(", ")}.`), description);
        // Its lines are in the tree under their gears' names.
        const names = nodes.filter((node) => node.parentId !== undefined && !node.ignored).map((node) => value(node, "name"));
        for (const label of native.labels) {
            assert.ok(names.includes(label), `${label} in ${JSON.stringify(names)}`);
        }
        await page.close();
    });
});
