// Unit tests of the program's input: a line a read in line mode, all that waits at the pause.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { pause, question, runinput, send, text } from "./programreads.js";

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
        assert.equal(text(await reading), "14\n");
        assert.equal(await question(screen), "50\n");
        const last = screen.input.read();
        screen.rider.sendend("");
        assert.equal((await last).length, 0);
    });
});
