// Failures that mend, in every engine: a program that could not be fetched is fetched again on a retry, its link's answers
// and all, and an error of the page's own ends no run.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { sitecopy } from "../harness/site.mjs";
import { nativecase, questions } from "../harness/transcripts.mjs";
import { statichost } from "../../tools/statichost.mjs";
import { cursorline, openpage, pagestate, play, until, untilended, untilshown, untilwaiting } from "../harness/logreader.mjs";

const pauseprompt = "Premere un tasto per continuare . . .";

// Errors the page may meet that are not the program's, each from a script of
// the site's own (a script a test sends in is muted in some engines): thrown
// in a task of their own, or a promise rejected with no one to hear it.
const pageerrors = [
    { what: "an uncaught error", file: "prova-errore.js", text: 'setTimeout(() => { throw new Error("prova: errore della pagina"); });' },
    { what: "a rejected promise", file: "prova-promessa.js", text: 'Promise.reject(new Error("prova: promessa della pagina"));' },
];

// Loads one of the site's scripts into the page, as the page loads its own.
function loadscript(file) {
    const script = document.createElement("script");
    script.src = file;
    document.head.append(script);
}

// The checks, in `engine` (a function that starts the browser and returns its driver).
export function mendingchecks(name, engine) {
    let driver;
    let host;
    let folder;
    before(async () => {
        driver = await engine();
        folder = sitecopy("mending");
        for (const { file, text } of pageerrors) {
            writeFileSync(path.join(folder, file), text + "\n");
        }
        // A host of its own: an origin no service worker has seen yet.
        host = await statichost(folder, { folder: "/zefro/", nostore: true });
    });
    after(async () => {
        await host?.stop();
        await driver?.close();
        rmSync(folder, { recursive: true, force: true });
    });

    describe(`${name}, failures that mend`, () => {
        it("fetches and compiles the program again on a retry once the network is back, and opens the link it was opened with", async () => {
            // Every request for the program fails (the head's early fetch
            // and the page's own, which some engines do not share) until
            // the network is back.
            const link = `${host.url}#r=n~1~3.00~10~14~50~4`;
            host.fail("zefro-web.wasm");
            await openpage(driver, link);
            await untilended(driver);
            assert.equal((await pagestate(driver)).notice, "Il programma non si è avviato: Invio o R per riprovare.");
            host.serve("zefro-web.wasm");
            await driver.press("Enter");
            await untilwaiting(driver);
            assert.equal(await cursorline(driver), pauseprompt);
            const state = await pagestate(driver);
            assert.deepEqual({ runs: state.runs, ended: state.ended }, { runs: 2, ended: false });
            // The try again is the same run: the link's report after the key, the link still in the address.
            await driver.press("x");
            await untilshown(driver, "Hai scelto la primaria 14/50.");
            await untilwaiting(driver);
            assert.equal(await cursorline(driver), questions[9]);
            assert.equal(await driver.evaluate(() => location.href), link);
        });

        for (const { what, file } of pageerrors) {
            it(`tells of ${what} in the page and goes on with the run`, async () => {
                await openpage(driver, host.url);
                await untilwaiting(driver);
                await driver.press("Enter");
                await untilwaiting(driver);
                await driver.evaluate(loadscript, file);
                await until(driver, `the notice to tell of ${what}`, async () => /Errore nella pagina/.test((await pagestate(driver)).notice));
                const state = await pagestate(driver);
                assert.equal(state.ended, false, state.notice);
                assert.equal(await cursorline(driver), questions[0]);
                // The run answers as before: a whole pass to its report.
                await play(driver, nativecase("inch-tyre-four-speed").answers.slice(0, 7));
                await untilshown(driver, "Hai scelto la primaria 14/50.");
                assert.equal((await pagestate(driver)).ended, false);
            });
        }
    });
}
