// The page's runs driven through the program's stand-in: a report handed to the listeners with its text, a replaced run cut off, a program that cannot start, faults heard of.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { pagestand, until } from "./runstand.js";

const bytes = (text) => new TextEncoder().encode(text);

// The stand-in's report is the worked example, 14/50 with four speeds and a
// 3.00-10 tyre, cut to its first and last rows. Its text as a rider would
// paste it: the program's empty lines kept, none after the last row.
const workedtext = [
    "Hai scelto la primaria 14/50. ",
    "Ecco i rapporti delle singole marce: ",
    "Prima: 20.7",
    "Seconda: 13.8",
    "Terza: 9.92",
    "Quarta: 7.47",
    "Il diametro del pneumatico e' 40.6cm.",
    "La circonferenza di rotolamento e' 128cm.",
    "",
    "             Prima   Seconda     Terza  Quarta ",
    "",
    "  1000:        3.7      5.56      7.72      10.3",
    "",
    " 12000:       44.4      66.7      92.7       123",
    "",
].join("\n");

// Past the stand-in's pause to its question, then "s" for its report.
async function toreport(page) {
    const { runs } = page;
    await until("the pause", () => runs.current.waiting && runs.current.keymode);
    runs.rider.key("\n");
    await until("the question", () => runs.current.waiting && !runs.current.keymode);
    runs.rider.line("s");
    await until("the report", () => runs.current.reports.length > 0);
}

describe("a run's report", () => {
    it("reaches the listeners once, as the program made it, with its text and the link's answers already up to date", async () => {
        const page = pagestand();
        // What the log holds when the report is heard of: the program has
        // gone on to write what follows its report and to wait again, since
        // what a report feeds comes in tasks after the program's own.
        const heard = [];
        page.runs.listen(() => heard.push(page.log.text));
        page.runs.start();
        await toreport(page);
        await until("the listeners", () => page.told.length === 2);
        assert.ok(heard.at(-1).includes("Risposta: s"), heard.at(-1));
        assert.ok(page.runs.current.waiting);
        const [started, reported, ...more] = page.told;
        assert.deepEqual(more, []);
        assert.deepEqual({ reports: started.reports, text: started.text, lines: started.lines }, { reports: [], text: null, lines: [] });
        assert.equal(reported.run, page.runs.current);
        const [report] = reported.reports;
        assert.deepEqual(report.columns.map(({ label, ratio }) => `${label} ${ratio}`), ["Prima 20.7", "Seconda 13.8", "Terza 9.92", "Quarta 7.47"]);
        assert.deepEqual(
            report.rows.map(({ rpm, speeds }) => [rpm, ...speeds.map(({ printed }) => printed)]),
            [
                [1000, "3.7", "5.56", "7.72", "10.3"],
                [12000, "44.4", "66.7", "92.7", "123"],
            ]
        );
        assert.equal(typeof report.rows[0].speeds[0].kmh, "number");
        assert.equal(reported.text, workedtext);
        // The address is written from these as the listeners hear of the report.
        assert.deepEqual(reported.lines, ["s"]);
        // The same text the log was given, read once.
        assert.ok(page.log.text.includes(workedtext));
    });

    it("shows an answer sent ahead of its question after that question, where the program reads it", async () => {
        const page = pagestand();
        const { runs } = page;
        runs.start();
        await until("the pause", () => runs.current.waiting && runs.current.keymode);
        runs.rider.key("\n");
        runs.rider.line("s");
        await until("the report", () => runs.current.reports.length > 0);
        assert.match(page.log.text, /premi \[s\]: s\n/);
        assert.equal(page.log.text.match(/^s$/gm), null);
    });

    it("is gone from the listeners with a new run", async () => {
        const page = pagestand();
        page.runs.start();
        await toreport(page);
        page.runs.start();
        // Nor does the replaced run's report reach them after the new run's start.
        await new Promise((resolve) => setTimeout(resolve));
        assert.deepEqual(page.told.at(-1).reports, []);
        assert.equal(page.told.at(-1).text, null);
    });
});

// The page's runs, each instance's options kept: `made(options)` is told of
// each and answers its createZefro's promise.
function capturing(made = () => Promise.resolve({})) {
    const instances = [];
    const page = pagestand({
        create: (options) => {
            instances.push(options);
            return made(options);
        },
    });
    return { page, instances };
}

describe("a replaced run", () => {
    it("reaches nothing the page shows, whatever it still calls, and counts as live until it ends", async () => {
        const { page, instances } = capturing();
        page.runs.start();
        page.runs.start();
        await until("the new run to start", () => page.notice.textContent === "Scrivi le risposte e premi Invio.");
        const shown = () => ({ log: page.log.text, notice: page.notice.textContent, again: page.again.disabled, told: page.told.length, expected: page.expected.length, waits: page.waits.length });
        const before = shown();
        assert.equal(page.runs.live, 2);
        const [{ zefroterminal: late, onExit }] = instances;
        assert.deepEqual([...(await late.read())], [], "its input ended");
        late.write(bytes("Se sai la circonferenza del pneumatico premi [s]: "));
        late.expectanswer("number", "pinion", []);
        late.passbegins();
        late.answer("pinion", "14");
        late.reportstarts();
        late.write(bytes("Hai scelto la primaria 14/50. \n"));
        late.report({ pinion: "14", bell: "50", columns: [], diameter: "40.6", circumference: "128", rows: [] });
        onExit(0);
        assert.deepEqual(shown(), before);
        assert.equal(page.runs.live, 1);
        assert.deepEqual(page.runs.current.reports, []);
    });

    it("waiting at the stand-in's pause ends by itself, its closing notes written to no one", async () => {
        const page = pagestand();
        page.runs.start();
        await until("the first run's pause", () => page.runs.current.waiting);
        page.runs.start();
        assert.equal(page.runs.live, 2);
        await until("the replaced run to end", () => page.runs.live === 1);
        await until("the new run's pause", () => page.runs.current.waiting);
        assert.equal(page.runs.runs, 2);
        assert.ok(!page.log.text.includes("Versione"), page.log.text);
        assert.ok(!page.log.text.includes("Per contatti"), page.log.text);
        assert.equal(page.notice.textContent, "Scrivi le risposte e premi Invio.");
        assert.equal(page.again.disabled, true);
    });
});

// A module that needs a function it is not given: it compiles, and makes no instance without it.
const needsimport = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00, 0x02, 0x07, 0x01, 0x01, 0x65, 0x01, 0x66, 0x00, 0x00]);

describe("a program that cannot start", () => {
    // As the glue does, the instance is asked of the page, and the glue waits for it.
    const asking = (options) => {
        options.instantiateWasm({}, () => assert.fail("an instance"));
        return new Promise(() => {});
    };
    const failures = [
        { name: "not fetched or compiled", compile: () => Promise.reject(new Error("zefro-web.wasm: 404")), create: asking },
        { name: "compiled, but making no instance", compile: () => WebAssembly.compile(needsimport), create: asking },
        { name: "its glue missing (zefro-web.js not loaded)", create: null },
        {
            name: "its glue throwing as it is called",
            create: () => {
                throw new Error("createZefro: no WebAssembly here");
            },
        },
        { name: "its glue's promise rejected", create: () => Promise.reject(new Error("createZefro: aborted at start")) },
    ];
    for (const { name, compile = () => Promise.resolve(null), create } of failures) {
        it(`is told to the rider and logged when ${name}; a try again compiles anew and opens the same link`, async (t) => {
            const logged = t.mock.method(console, "error", () => {});
            const compiled = [];
            const page = pagestand({ compile: () => compiled[compiled.push(compile()) - 1], create });
            const link = { answers: ["n", "1"], notice: "" };
            page.runs.start(link);
            await until("the run to end", () => page.runs.current.ended);
            assert.equal(page.notice.textContent, "Il programma non si è avviato: Invio o R per riprovare.");
            assert.equal(page.again.disabled, false);
            assert.equal(page.runs.live, 0);
            assert.equal(page.waits.at(-1), null, "nothing waited for");
            assert.ok(logged.mock.calls.some(({ arguments: said }) => said.at(-1) instanceof Error), "the reason in the console");
            page.runs.rider.restart();
            assert.equal(compiled.length, 2);
            assert.deepEqual(page.runs.current.opened, link);
            await until("the second try to end", () => page.runs.current.ended);
            assert.match(page.notice.textContent, /non si è avviato/);
        });
    }

    it("compiled once for every run that starts", async () => {
        let compiles = 0;
        const page = pagestand({
            compile: () => (++compiles, Promise.resolve(null)),
            create: (options) => Promise.resolve(options.onExit(0)),
        });
        page.runs.start();
        await until("the run to end", () => page.runs.current.ended);
        page.runs.rider.restart();
        await until("the second run to end", () => page.runs.current.ended);
        assert.equal(compiles, 1);
        assert.match(page.notice.textContent, /terminato/);
    });
});

// The glue calls onAbort when the program stops short (abort(), a failed
// assertion, memory that cannot grow), whether it was running or waiting.
describe("a program that aborts", () => {
    for (const waiting of [false, true]) {
        it(`ends its run, told as aborted, ${waiting ? "while it waits for an answer" : "while it runs"}; a try again is a new run`, async () => {
            const { page, instances } = capturing();
            page.runs.start();
            await until("the run to start", () => page.notice.textContent === "Scrivi le risposte e premi Invio.");
            const [{ zefroterminal, onAbort }] = instances;
            zefroterminal.expectanswer("number", "pinion", []);
            if (waiting) {
                zefroterminal.read();
                assert.equal(page.waits.at(-1)?.question, "pinion");
            }
            onAbort("Aborted(OOM)");
            assert.equal(page.runs.current.ended, true);
            assert.equal(page.notice.textContent, "Il programma si è interrotto: Invio o R per ricominciare.");
            assert.equal(page.again.disabled, false);
            assert.equal(page.runs.live, 0);
            assert.equal(page.runs.current.waiting, false);
            assert.equal(page.waits.at(-1), null, "nothing waited for");
            assert.equal(page.expected.at(-1), "character", "the field no longer asks for a number");
            page.runs.rider.restart();
            assert.equal(instances.length, 2);
            await until("the new run to start", () => page.notice.textContent === "Scrivi le risposte e premi Invio.");
        });
    }
});

describe("an error the page hears of", () => {
    const pagefault = "Errore nella pagina (boom); il programma continua.";
    const cases = [
        { name: "a trap in the program's WebAssembly", error: new WebAssembly.RuntimeError("unreachable"), notice: /si è interrotto/, ended: true },
        { name: "an error thrown in the program's glue", error: new Error("boom"), filename: "https://example.org/zefro/zefro-web.js", notice: /si è interrotto/, ended: true },
        { name: "an error of the page's own", error: new Error("boom"), filename: "https://example.org/zefro/page.js", notice: pagefault, ended: false },
        { name: "an unknown error while the program waits", waiting: true, notice: "Errore nella pagina (sconosciuto); il programma continua.", ended: false },
        { name: "an unknown error while the program runs", waiting: false, notice: /si è interrotto/, ended: true },
    ];
    for (const { name, error, filename, waiting, notice, ended } of cases) {
        it(`${name}: ${ended ? "ends the run" : "is told, and the run goes on"}`, async (t) => {
            t.mock.method(console, "error", () => {});
            const { page, instances } = capturing();
            page.runs.start();
            await until("the run to start", () => page.notice.textContent === "Scrivi le risposte e premi Invio.");
            if (waiting) {
                instances[0].zefroterminal.read();
            }
            page.runs.failed(error, filename);
            assert.equal(page.runs.current.ended, ended);
            assert.equal(page.again.disabled, !ended);
            if (typeof notice === "string") {
                assert.equal(page.notice.textContent, notice);
            } else {
                assert.match(page.notice.textContent, notice);
            }
        });
    }
});

describe("the page's parts hearing of the runs", () => {
    it("each hear every event through a listener of their own, a later one replacing none", async () => {
        const page = pagestand();
        const second = { run: [], expect: [], waiting: [], newrun: 0 };
        page.runs.listen((run) => second.run.push(run.reports.length));
        page.runs.hear("expect", (kind) => second.expect.push(kind));
        page.runs.hear("waiting", (what) => second.waiting.push(what));
        page.runs.hear("newrun", () => ++second.newrun);
        page.runs.start();
        await toreport(page);
        await until("the pause after the report", () => page.runs.current.waiting && page.runs.current.keymode);
        // Both the stand's own listeners and the second ones heard the same.
        assert.deepEqual(second.expect, page.expected);
        assert.deepEqual(second.waiting, page.waits);
        assert.deepEqual(second.run, page.told.map(({ reports }) => reports.length));
        assert.deepEqual(second.run, [0, 1]);
        assert.ok(second.expect.length > 0);
        assert.ok(second.waiting.some((what) => what?.question === "tyreknown"));
        page.runs.rider.key("\n");
        await until("the run to end", () => page.runs.current.ended);
        page.runs.rider.restart();
        assert.equal(second.newrun, 1);
        assert.deepEqual(second.run, [0, 1, 0]);
    });

    it("a listener's fault reaches neither the program nor the listeners after it", (t) => {
        const page = pagestand();
        page.runs.hear("expect", () => {
            throw new Error("the field's fault");
        });
        const after = [];
        page.runs.hear("expect", (kind) => after.push(kind));
        // The fault is thrown later, as a task of its own: caught here.
        const thrown = [];
        const later = t.mock.method(globalThis, "setTimeout", (callback) => {
            try {
                callback();
            } catch (error) {
                thrown.push(error.message);
            }
        });
        page.runs.tell("expect", "number");
        later.mock.restore();
        assert.deepEqual(after, ["number"]);
        assert.deepEqual(thrown, ["the field's fault"]);
    });
});
