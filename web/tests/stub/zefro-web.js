// A stand-in for the WebAssembly build with the same createZefro contract: cyan mark, pause, one question, a report after "s", closing notes, final pause.
// The answer "!" makes it fail as a trap in WebAssembly would: an error thrown where nothing catches it;
// "!!" as a trap while resuming after a wait would: a rejected promise nobody handles.
"use strict";

// Drop it into a site in place of zefro-web.js to work on the page without the
// C++ build. Output goes through one reused buffer, as a view into wasm memory
// would, so a page that keeps the view instead of copying it shows garbage.
function createZefro(options) {
    const term = options.zefroterminal;
    const memory = new Uint8Array(4096);
    const encoder = new TextEncoder();
    let input = new Uint8Array(0);

    function write(text) {
        const bytes = encoder.encode(text);
        memory.set(bytes);
        term.write(memory.subarray(0, bytes.length));
        memory.fill(0x3f, 0, bytes.length);
    }

    async function readline() {
        let line = "";
        for (;;) {
            if (input.length === 0) {
                input = await term.read();
                if (input.length === 0) {
                    return null;
                }
            }
            const end = input.indexOf(0x0a);
            const upto = end < 0 ? input.length : end + 1;
            if (line === "") {
                term.echo(new TextDecoder().decode(input.subarray(0, end < 0 ? input.length : end)));
            }
            line += new TextDecoder().decode(input.subarray(0, upto));
            input = input.subarray(upto);
            if (end >= 0) {
                return line.slice(0, -1);
            }
        }
    }

    async function pause() {
        term.setkeymode(true);
        const ahead = term.takewaiting();
        const kept = new Uint8Array(input.length + ahead.length);
        kept.set(input);
        kept.set(ahead, input.length);
        write("Premere un tasto per continuare . . . ");
        term.expectanswer("character", null, []);
        const key = await term.read();
        // One key: an escape sequence counts as one, the rest are answers.
        const keylength = key[0] === 0x1b ? key.length : Math.min(1, key.length);
        input = new Uint8Array([...kept, ...key.subarray(keylength)]);
        term.setkeymode(false);
        write("\n");
    }

    // The worked example's report, 14/50 with four speeds, cut to its first
    // and last rows: its text in several writes, one of them ending inside a
    // line, then its value in one call, a Report (web/program/pagecalls.js).
    function report() {
        term.reportstarts();
        write("Hai scelto la primaria 14/50. \nEcco i rapporti delle singole marce: \n");
        write("Prima: 20.7\nSeconda: 13.8\nTerza: 9.92\nQuarta: 7.47\n");
        write("Il diametro del pneumatico e' 40.6cm.\nLa circonferenza di rotolamento e' 128cm.\n\n");
        write("             Prima   Seconda     Terza  Quarta \n\n  1000:        3.7      5.56");
        write("      7.72      10.3\n\n 12000:       44.4      66.7      92.7       123\n\n");
        const column = (label, ratio) => ({ label, shortfourth: false, ratio });
        const speed = (kmh, printed) => ({ kmh, printed });
        term.report({
            pinion: "14",
            bell: "50",
            columns: [column("Prima", "20.7"), column("Seconda", "13.8"), column("Terza", "9.92"), column("Quarta", "7.47")],
            diameter: "40.6",
            circumference: "128",
            rows: [
                { rpm: 1000, speeds: [speed(3.7026, "3.7"), speed(5.5578, "5.56"), speed(7.7174, "7.72"), speed(10.2524, "10.3")] },
                { rpm: 12000, speeds: [speed(44.431, "44.4"), speed(66.693, "66.7"), speed(92.609, "92.7"), speed(123.03, "123")] },
            ],
        });
    }

    async function run() {
        write("\x1b[0;36m\n\n       ***\n      *****\n       ***\n\n");
        await pause();
        write("\n       Versione 1.3\n\n\x1b[0m");
        term.passbegins();
        write("Se sai la circonferenza del pneumatico premi [s]: ");
        term.expectanswer("character", "tyreknown", [
            { answer: "s", meaning: "Conosco la circonferenza" },
            { answer: "n", meaning: "Inserisco le misure" },
        ]);
        const answer = await readline();
        term.answer("tyreknown", answer === null ? null : answer.trim().slice(0, 1) || null);
        if (answer === "!") {
            setTimeout(() => {
                throw new Error("unreachable");
            });
            return;
        }
        if (answer === "!!") {
            Promise.reject(new Error("unreachable"));
            return;
        }
        if (answer === "s") {
            report();
        }
        write("\nRisposta: " + (answer === null ? "(fine dell'input)" : answer) + "\n");
        write("\n  Per contatti: zefro@example.org\n\n\n");
        if (answer !== null) {
            await pause();
        }
        if (options.onExit) {
            options.onExit(0);
        }
    }

    return new Promise((resolve) => setTimeout(() => resolve({}), 50)).then((module) => {
        run();
        return module;
    });
}
