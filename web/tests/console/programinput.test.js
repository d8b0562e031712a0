// Unit tests of the program's input: a line a read in line mode, all that waits at the pause.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { linktyping } from "../../link/linktyping.js";
import { answered, pause, question, runinput, send, text } from "./programreads.js";

describe("the program's input", () => {
    it("hands one line a read, as a terminal's canonical mode does, from a paste of many", async () => {
        const screen = runinput();
        assert.equal(await question(screen, "n\r1\r3.00\r"), "n\n");
        assert.equal(await question(screen), "1\n");
        assert.equal(await question(screen), "3.00\n");
    });

    it("gives the pause every line not yet handed over", async () => {
        const screen = runinput();
        assert.equal(await question(screen, "s\r128\r14\r"), "s\n");
        assert.deepEqual(await pause(screen, "x"), { before: "128\n14\n", taken: "x" });
        assert.equal(await question(screen, "50\r"), "50\n");
    });

    it("hands a waiting read one line of a paste, the rest to the next reads, then the end of input", async () => {
        const screen = runinput();
        const reading = screen.input.read();
        assert.equal(screen.line.waiting, true);
        send(screen, "14\r50\r");
        assert.equal(text(await answered(reading, "a paste's first line")), "14\n");
        assert.equal(await question(screen), "50\n");
        const last = screen.input.read();
        screen.rider.sendend("");
        assert.equal((await answered(last, "the end of input")).length, 0);
    });

    // Ctrl-D on a line with text hands that text over without a line end, as
    // a terminal does; only on an empty line does the input end.
    it("hands a line sent with Ctrl-D as its text, not as the end of input, the read waiting or not", async () => {
        const cases = [
            // the read waits for the rider, who sends the text with Ctrl-D
            { ahead: [], reads: ["87,5"] },
            // the rider sends it ahead of the program's reads, after a whole line
            { ahead: ["14"], reads: ["14\n", "87,5"] },
        ];
        for (const { ahead, reads } of cases) {
            const screen = runinput();
            const first = ahead.length === 0 ? screen.input.read() : null;
            ahead.forEach((line) => screen.rider.sendline(line));
            screen.rider.sendend("87,5");
            const got = [text(await answered(first ?? screen.input.read(), "a line sent with Ctrl-D"))];
            while (got.length < reads.length) {
                got.push(await question(screen));
            }
            assert.deepEqual(got, reads);
            assert.equal(screen.line.inputended, false);
            const next = screen.input.read();
            assert.equal(screen.line.waiting, true, "the next read waits for the rider");
            send(screen, "50\r");
            assert.equal(text(await answered(next, "the line after it")), "50\n");
        }
    });
});

// Whether a read waits for the rider decides when the page offers answers:
// only then, never for a line already sent or typed in from a link, nor at
// the pause.
describe("a read that waits for the rider", () => {
    it("is told when it waits and when the rider's line arrives, not for lines sent ahead", async () => {
        const screen = runinput();
        send(screen, "s\r128\r");
        assert.equal(await question(screen), "s\n");
        assert.equal(await question(screen), "128\n");
        assert.deepEqual(screen.waits, []);
        const reading = screen.input.read();
        assert.deepEqual(screen.waits, [true]);
        send(screen, "14\r");
        assert.equal(text(await answered(reading, "the rider's line")), "14\n");
        assert.deepEqual(screen.waits, [true, false]);
    });

    it("is not told at the pause, and is told the end of input", async () => {
        const screen = runinput();
        await pause(screen, "x");
        assert.deepEqual(screen.waits, []);
        const reading = screen.input.read();
        screen.rider.sendend("");
        assert.equal((await answered(reading, "the end of input")).length, 0);
        assert.deepEqual(screen.waits, [true, false]);
    });

    it("waits only once a link's answers are all typed in", async () => {
        const screen = runinput((line) => linktyping(line, ["n", "1", "3.00"]));
        for (const answer of ["n", "1", "3.00"]) {
            assert.equal(await question(screen), `${answer}\n`);
        }
        assert.deepEqual(screen.waits, []);
        const reading = screen.input.read();
        assert.deepEqual(screen.waits, [true]);
        send(screen, "10\r");
        assert.equal(text(await answered(reading, "the rider's line after the link's")), "10\n");
    });
});
