// Unit tests of the page's line discipline: lines sent from the field, end of input, key mode, the decimal comma.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { LineDiscipline } from "../../console/linediscipline.js";
import { answered } from "./programreads.js";

function discipline() {
    return { line: new LineDiscipline() };
}

const text = (bytes) => new TextDecoder().decode(bytes);

// Whether a read() settled before the event loop moved on, and with what.
async function settled(promise) {
    const pending = Symbol("pending");
    const result = await Promise.race([promise, new Promise((resolve) => setImmediate(() => resolve(pending)))]);
    return result === pending ? undefined : result;
}

describe("line mode", () => {
    const cases = [
        { name: "a line ends with its line end", sent: ["3.00"], readable: "3.00\n" },
        { name: "two answers on one line stay one line", sent: ["s 128"], readable: "s 128\n" },
        { name: "an empty line is a line", sent: [""], readable: "\n" },
        { name: "a tab is a blank like a space", sent: ["s\t128"], readable: "s 128\n" },
        { name: "control characters are dropped", sent: ["1\x00\x03\x1b[D2\x7f"], readable: "1[D2\n" },
        { name: "lines sent one after another queue in order", sent: ["n", "1", "3.00"], readable: "n\n1\n3.00\n" },
    ];
    for (const { name, sent, readable } of cases) {
        it(name, () => {
            const { line } = discipline();
            sent.forEach((piece) => line.sendline(piece));
            assert.equal(text(line.takewaiting()), readable);
        });
    }

    it("delivers UTF-8 bytes", () => {
        const { line } = discipline();
        line.sendline("\u00e8");
        assert.deepEqual([...line.takewaiting()], [0xc3, 0xa8, 0x0a]);
    });

    it("keeps a reader waiting until a line is sent", async () => {
        const { line } = discipline();
        const reading = line.read();
        assert.equal(await settled(reading), undefined);
        assert.equal(line.waiting, true);
        line.sendline("128");
        assert.equal(text(await settled(reading)), "128\n");
        assert.equal(line.waiting, false);
    });

    it("answers a read at once with every line already sent", async () => {
        const { line } = discipline();
        line.sendline("s");
        line.sendline("128");
        assert.equal(text(await settled(line.read())), "s\n128\n");
        assert.equal(line.takewaiting().length, 0);
    });
});

describe("Ctrl-D", () => {
    it("on an empty line ends the input, now and for every later read", async () => {
        const { line } = discipline();
        const reading = line.read();
        line.sendend("");
        assert.equal((await settled(reading)).length, 0);
        assert.equal(line.inputended, true);
        line.sendline("n");
        line.sendkey("x");
        assert.equal((await settled(line.read())).length, 0);
    });

    it("leaves the lines sent before it readable first", async () => {
        const { line } = discipline();
        line.sendline("14");
        line.sendline("50");
        line.sendend("");
        assert.equal(text(await settled(line.read())), "14\n50\n");
        assert.equal((await settled(line.read())).length, 0);
    });

    it("on a typed line delivers that line without a line end and goes on", async () => {
        const { line } = discipline();
        const reading = line.read();
        line.sendend("12");
        assert.equal(text(await settled(reading)), "12");
        assert.equal(line.inputended, false);
        line.sendend("");
        assert.equal(line.inputended, true);
    });
});

describe("key mode", () => {
    it("hands a key over at once, Enter as a line end", async () => {
        const { line } = discipline();
        line.setkeymode(true);
        line.sendkey("\r");
        line.sendkey("x");
        line.sendkey("\x04");
        assert.equal(text(line.takewaiting()), "\nx\x04");
        assert.equal(line.inputended, false);
    });

    // The pause's key, whoever gets there first: the program's read, or the
    // rider's key at the pause the page shows before the program runs
    // (holdkey). `before` is what the rider does before the program's pause
    // reads; `answers`, what its read in key mode had to take first.
    const pauses = [
        { name: "the program waiting at its pause", before: () => {}, key: "\r", answers: "", taken: "\n" },
        { name: "the pause shown ahead, the program first", before: (line) => line.holdkey(), key: "x", answers: "", taken: "x" },
        {
            name: "the pause shown ahead, the key first, lines typed after it",
            before: (line) => {
                line.holdkey();
                line.sendkey("x");
                assert.equal(line.keymode, false, "the lines after the held key are answers");
                line.sendline("s");
                line.sendline("128");
            },
            answers: "s\n128\n",
            taken: "x",
        },
    ];
    for (const { name, before, key, answers, taken } of pauses) {
        it(`hands the pause its key: ${name}`, async () => {
            const { line } = discipline();
            before(line);
            line.setkeymode(true);
            assert.equal(text(line.takewaiting()), answers);
            const reading = line.read();
            if (key !== undefined) {
                line.sendkey(key);
            }
            assert.equal(text(await answered(reading, `the key at the pause (${name})`)), taken);
            line.setkeymode(false);
            assert.equal(line.takewaiting().length, 0, "the key is taken once");
            assert.equal(await settled(line.read()), undefined, "the next question waits for its answer");
        });
    }

    it("keeps the lines sent before it for the questions after it", () => {
        const { line } = discipline();
        line.sendline("s");
        line.setkeymode(true);
        line.sendkey("x");
        line.setkeymode(false);
        line.sendline("128");
        assert.equal(text(line.takewaiting()), "s\nx128\n");
    });
});

describe("a comma where a number is due", () => {
    // expected: what the program's next read is for (none told: the
    // discipline's start); sent: the lines, one sendline() each.
    const cases = [
        { name: "is read as a point", expected: "number", sent: ["131,7"], readable: "131.7\n" },
        { name: "stays a comma for a character's question", expected: "character", sent: ["s,1"], readable: "s,1\n" },
        { name: "stays a comma before the program tells what it reads", expected: null, sent: ["1,5"], readable: "1,5\n" },
    ];
    for (const { name, expected, sent, readable } of cases) {
        it(name, () => {
            const { line } = discipline();
            if (expected !== null) {
                line.expect(expected);
            }
            sent.forEach((piece) => line.sendline(piece));
            assert.equal(text(line.takewaiting()), readable);
        });
    }

    it("follows the program from question to question", () => {
        const { line } = discipline();
        line.expect("number");
        line.sendline("2,5");
        line.expect("character");
        line.sendline(",");
        line.expect("number");
        line.sendend(",5");
        assert.equal(text(line.takewaiting()), "2.5\n,\n.5");
    });

    it("is handed over as typed in key mode", () => {
        const { line } = discipline();
        line.expect("number");
        line.setkeymode(true);
        line.sendkey(",");
        assert.equal(text(line.takewaiting()), ",");
    });
});
