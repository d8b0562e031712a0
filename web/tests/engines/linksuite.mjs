// Links to a setup in every engine: a pass typed and its link copied, the link of 100 passes, links opened in a new
// page, from a changed fragment, offline and from disk, fragments that are not links, and the run's link kept in the
// address for a reload.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { sitedir, siteurl } from "../harness/site.mjs";
import { assertlines, readchart } from "../harness/chartread.mjs";
import { nativecase, nativereports, questions, reportsin, typedtranscript } from "../harness/transcripts.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { workercontrols } from "../harness/phoneapp.mjs";
import { copiedtext, untilpanel } from "../harness/reportpanel.mjs";
import { cursorline, openpage, pagestate, paste, play, reloadpage, screenlines, typeline, until, untilended, untilrun, untilshown, untilwaiting } from "../harness/logreader.mjs";

const pauseprompt = "Premere un tasto per continuare . . .";
const badlink = "Link non valido: il programma parte senza risposte.";

// Two passes, the first with the short fourth beside the four speeds ("i"),
// the second with three speeds: two native cases' answers, "s" between.
const firstcase = "circumference-comparison-table";
const secondcase = "three-speed-decimal-ties";
const twopasses = "r=s~128~13~47~i~s~s~91~19~56~3";

// Where `hash` leads, loaded as a new page (not a change of this one's fragment).
async function opennew(driver, url) {
    await driver.go("about:blank");
    await openpage(driver, url);
}

// Past the pause with one key, to where the link leaves the rider.
async function pastpause(driver) {
    await untilwaiting(driver);
    assert.equal(await cursorline(driver), pauseprompt);
    await driver.press("x");
    await untilwaiting(driver);
}

// The log from the first question on, its empty lines at the end left out.
async function fromfirstquestion(driver) {
    const screen = await screenlines(driver);
    while (screen.at(-1) === "") {
        screen.pop();
    }
    return screen.slice(screen.findIndex((line) => line.startsWith(questions[0])));
}

// The chart, once it draws the page's reports: `count` of them.
async function drawnchart(driver, count) {
    const chart = await readchart(driver);
    assert.equal(chart.reports.length, count);
    return chart;
}

// The figures of the current run's reports as the program handed them over,
// but for the summary's ratios and diameter: a link brings a report back as
// its run's first, whose summary prints more digits.
const reportfigures = (driver) =>
    driver.evaluate(() =>
        window.zefropage.reports.map(({ diameter, columns, ...figures }) => ({ ...figures, columns: columns.map(({ label, shortfourth }) => ({ label, shortfourth })) }))
    );

// The report tables the log shows: each one's column labels and rows.
const tables = (reports) => reports.map(({ labels, rows }) => ({ labels, rows }));
const shownreports = async (driver) => tables(reportsin(await screenlines(driver)));

// The page's address, and how many entries its tab's history holds.
const address = (driver) => driver.evaluate(() => ({ href: location.href, entries: history.length }));

// Until the page's address is `href`: the page keeps it as a report comes out, or a run starts.
const untiladdress = (driver, href) =>
    until(driver, `the address to be ${href}`, async () => (await address(driver)).href === href);

// The page loaded again, past its pause: the log at the question after a
// report shows `reports`' tables, and the address still holds `href`.
async function reloadshows(driver, href, reports) {
    await reloadpage(driver);
    await pastpause(driver);
    assert.equal(await cursorline(driver), questions[9]);
    assert.deepEqual(await shownreports(driver), tables(reports));
    assert.equal((await address(driver)).href, href);
}

// The elements of the page outside the log's box (#terminale), by tag, id and class.
const pageelements = (driver) =>
    driver.evaluate(() =>
        [...document.body.querySelectorAll("*")]
            .filter((element) => !element.closest("#terminale"))
            .map((element) => `${element.tagName}#${element.id}.${element.getAttribute("class") ?? ""}`)
    );

// The checks, in `engine` (a function that starts the browser and returns its
// driver), at every place in `places` ("http", "disk").
export function linkchecks(name, engine, places) {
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
        describe(`${name}, links to the page ${place === "http" ? "served from a sub-folder" : "opened from disk"}`, () => {
            it("copies a typed pass's link, which opened in a new page shows the same rows and chart after one key", async () => {
                const native = nativecase("inch-tyre-four-speed");
                const answers = native.answers.slice(0, native.answers.indexOf("4") + 1);
                await opennew(driver, url());
                await pastpause(driver);
                await play(driver, answers);
                const copied = await copiedtext(driver, "Copia link");
                assert.equal(copied.error, null);
                assert.equal(copied.text, `${url()}#r=${answers.join("~")}`);

                await opennew(driver, copied.text);
                await untilwaiting(driver);
                // The title waits for the key, the answers for the title.
                assert.ok(!(await screenlines(driver)).some((line) => line.startsWith(questions[0])), "no question before the key");
                await pastpause(driver);
                // The native transcript, typed, up to the question after the report.
                const typed = typedtranscript(native);
                const shown = typed.slice(0, typed.indexOf(`${questions[9]} n`)).concat(questions[9]);
                assert.deepEqual(await fromfirstquestion(driver), shown);
                const chart = await drawnchart(driver, 1);
                assertlines(chart, chart.reports[0], nativereports("inch-tyre-four-speed")[0]);
                // The rider goes on from there.
                await typeline(driver, "s");
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), questions[0]);
                assert.deepEqual(driver.errors, []);
            });

            it("starts a new run when the fragment changes to a link of two passes: both reports, the earlier faint", async () => {
                await opennew(driver, url());
                await untilwaiting(driver);
                await driver.evaluate((fragment) => (location.hash = fragment), twopasses);
                // The fragment's change is told to the page in a task of its own.
                await untilrun(driver, 2);
                await pastpause(driver);
                assert.equal((await pagestate(driver)).runs, 2);
                assert.equal(await cursorline(driver), questions[9]);
                const [first] = nativereports(firstcase);
                const [second] = nativereports(secondcase);
                // A later report's summary has three digits; its table is the same as a first one's.
                const shown = reportsin(await screenlines(driver));
                assert.deepEqual(
                    shown.map(({ labels, rows }) => ({ labels, rows })),
                    [first, second].map(({ labels, rows }) => ({ labels, rows }))
                );
                const chart = await drawnchart(driver, 2);
                assert.deepEqual(chart.legend, ["13/47 · 128 cm (precedente)", "19/56 · 91 cm"]);
                assert.deepEqual(chart.reports.map((report) => report.previous), [true, false]);
                // The earlier report thinner and dotted behind the last.
                assert.ok(chart.reports[0].lines.every((line) => line.dashed && chart.reports[1].lines.every((own) => line.width < own.width)), JSON.stringify(chart.reports));
                assertlines(chart, chart.reports[0], first);
                assertlines(chart, chart.reports[1], second);
                // Its link is the one it was opened with.
                assert.equal((await copiedtext(driver, "Copia link")).text, `${url()}#${twopasses}`);
                assert.deepEqual(driver.errors, []);
            });

            it("copies, after 100 passes pasted, a link as short as two passes' that brings back the last two reports", async (t) => {
                const inch = nativecase("inch-tyre-four-speed").answers.slice(0, 7);
                // The last two passes: the first's two answers on one line, as the program reads them.
                const passes = [...Array(98).fill(inch), ["s 128", "13", "47", "i"], ["s", "91", "19", "56", "3"]];
                await opennew(driver, url());
                await pastpause(driver);
                await paste(driver, passes.map((pass) => pass.join("\n")).join("\ns\n") + "\n");
                await untilwaiting(driver, 120000);
                assert.equal(await cursorline(driver), questions[9]);
                const earlier = await reportfigures(driver);
                assert.equal(earlier.length, 100);
                // The log keeps the newest lines: the last two reports among them.
                const reports = reportsin(await screenlines(driver)).slice(-2);
                const chart = await drawnchart(driver, 2);
                const copied = await copiedtext(driver, "Copia link");
                assert.equal(copied.error, null);
                assert.equal(copied.text, `${url()}#${twopasses}`);
                t.diagnostic(`link after 100 passes: ${copied.text.length} characters, ${twopasses.length} after the "#"`);

                await opennew(driver, copied.text);
                await pastpause(driver);
                assert.equal(await cursorline(driver), questions[9]);
                const shown = reportsin(await screenlines(driver));
                assert.deepEqual(tables(shown), tables(reports));
                assert.deepEqual(await reportfigures(driver), earlier.slice(-2));
                const reopened = await drawnchart(driver, 2);
                assert.deepEqual(reopened.legend, chart.legend);
                assert.deepEqual(reopened.reports, chart.reports);
                assert.deepEqual(driver.errors, []);
            });

            it("keeps the run's link in the address, with no history entry, for a reload after one report and after two; a new run takes it away", async () => {
                const [first] = nativereports(firstcase);
                const [second] = nativereports(secondcase);
                await opennew(driver, url());
                await pastpause(driver);
                const { entries } = await address(driver);

                await play(driver, ["s", "128", "13", "47", "i"]);
                const onepass = `${url()}#r=s~128~13~47~i`;
                await untiladdress(driver, onepass);
                await reloadshows(driver, onepass, [first]);

                // The rider goes on in the page loaded again.
                await play(driver, ["s", "s", "91", "19", "56", "3"]);
                await untiladdress(driver, `${url()}#${twopasses}`);
                assert.equal((await copiedtext(driver, "Copia link")).text, `${url()}#${twopasses}`);
                await reloadshows(driver, `${url()}#${twopasses}`, [first, second]);
                assert.equal((await address(driver)).entries, entries);

                // The run ends; R starts a new one, with no link.
                await typeline(driver, "n");
                await untilwaiting(driver);
                assert.equal(await cursorline(driver), pauseprompt);
                await driver.press("Enter");
                await untilended(driver);
                await driver.press("r");
                await untilwaiting(driver);
                assert.equal((await pagestate(driver)).runs, 2);
                await untiladdress(driver, url());
                assert.equal((await address(driver)).entries, entries);
                assert.deepEqual(driver.errors, []);
            });

            // Fragments that are not links of this page, as a link in a message
            // could carry them: none may reach the page but as the notice's
            // line, and the program starts as it does with none.
            const fragments = [
                { name: "markup", hash: '#r=<img src=x onerror="window.zefromarkup=1"><b>s</b>', bad: true },
                { name: "control characters", hash: "#r=n%1B%5B2J~1%00~3.00", bad: true },
                { name: "100 KB", hash: "#r=" + "1~".repeat(51200), bad: true },
                { name: "an unknown format", hash: "#v=2&n=1&g=4", bad: true },
                { name: "an empty answer list", hash: "#r=", bad: true },
                { name: "an empty fragment", hash: "#", bad: false },
            ];
            it("starts as usual, saying so in the notice's one line, for fragments that are not links", async () => {
                await opennew(driver, url());
                await untilwaiting(driver);
                await driver.press("x");
                await untilwaiting(driver);
                // The chart draws its empty axes at the first question, once
                // the browser is idle: the plain page has them.
                await untilpanel(driver);
                const plain = await pageelements(driver);
                for (const { name: fragment, hash, bad } of fragments) {
                    await opennew(driver, url() + hash);
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), pauseprompt, fragment);
                    const { notice } = await pagestate(driver);
                    assert.equal(notice.split("\n")[0] === badlink, bad, `${fragment}: ${notice}`);
                    assert.equal(notice.split("\n").length, bad ? 2 : 1, `${fragment}: ${notice}`);
                    await driver.press("x");
                    await untilwaiting(driver);
                    assert.equal(await cursorline(driver), questions[0], fragment);
                    await untilpanel(driver);
                    assert.deepEqual(await pageelements(driver), plain, fragment);
                    assert.equal(await driver.evaluate(() => window.zefromarkup === undefined), true, fragment);
                    assert.deepEqual(driver.errors, [], fragment);
                }
            });

            if (place === "http") {
                it("opens a link with the network off, from the service worker", async () => {
                    await opennew(driver, url());
                    await untilwaiting(driver);
                    assert.equal(await workercontrols(driver), true);
                    await host.stop();
                    await driver.offline?.(true);
                    try {
                        await opennew(driver, `${url()}#${twopasses}`);
                        await pastpause(driver);
                        await untilshown(driver, "Hai scelto la primaria 19/56.");
                        await drawnchart(driver, 2);
                        // Loaded again, still offline, from the link the address keeps.
                        await reloadshows(driver, `${url()}#${twopasses}`, [nativereports(firstcase)[0], nativereports(secondcase)[0]]);
                        assert.deepEqual(driver.errors, []);
                    } finally {
                        await driver.offline?.(false);
                        await host.start();
                    }
                });
            }
        });
    }
}
