// Unit tests of the page's line discipline: echo, editing, end of input, key mode, the decimal comma.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { LineDiscipline } from "../terminal/linediscipline.js";

// A discipline with its echo collected as one string.
function terminal() {
    const screen = { echoed: "" };
    screen.line = new LineDiscipline((text) => {
        screen.echoed += text;
    });
    return screen;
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
        { name: "a line ends with Enter", typed: "3.00\r", readable: "3.00\n", echoed: "3.00\r\n" },
        { name: "Ctrl-J ends a line too", typed: "14\n", readable: "14\n", echoed: "14\r\n" },
        { name: "Backspace erases the last character", typed: "129\x7f8\r", readable: "128\n", echoed: "129\b \b8\r\n" },
        { name: "Ctrl-H erases like Backspace", typed: "12\b\r", readable: "1\n", echoed: "12\b \b\r\n" },
        { name: "Backspace on an empty line does nothing", typed: "\x7f\x7fs\r", readable: "s\n", echoed: "s\r\n" },
        { name: "a two-byte character is erased whole", typed: "\u00e8\x7fn\r", readable: "n\n", echoed: "\u00e8\b \bn\r\n" },
        { name: "a character outside the BMP is erased whole", typed: "4\u{1f6f5}\x7f\r", readable: "4\n", echoed: "4\u{1f6f5}\b \b\r\n" },
        { name: "Ctrl-U erases the whole line", typed: "abc\x15s\r", readable: "s\n", echoed: "abc" + "\b \b".repeat(3) + "s\r\n" },
        { name: "arrow keys are dropped whole", typed: "1\x1b[D\x1bOA\x1b[1;5C0\r", readable: "10\n", echoed: "10\r\n" },
        { name: "a tab is a space", typed: "s\t128\r", readable: "s 128\n", echoed: "s 128\r\n" },
        { name: "other control characters are dropped", typed: "1\x00\x03\x072\r", readable: "12\n", echoed: "12\r\n" },
        { name: "CR LF in one paste is one line end", typed: "n\r\n1\r\n", readable: "n\n1\n", echoed: "n\r\n1\r\n" },
        { name: "a pasted session is typed line by line", typed: "n\r1\r3.00\x7f0\r", readable: "n\n1\n3.00\n", echoed: "n\r\n1\r\n3.00\b \b0\r\n" },
    ];
    for (const { name, typed, readable, echoed } of cases) {
        it(name, () => {
            const screen = terminal();
            screen.line.input(typed);
            assert.equal(text(screen.line.takewaiting()), readable);
            assert.equal(screen.echoed, echoed);
        });
    }

    it("delivers UTF-8 bytes", () => {
        const screen = terminal();
        screen.line.input("\u00e8\r");
        assert.deepEqual([...screen.line.takewaiting()], [0xc3, 0xa8, 0x0a]);
    });

    it("keeps an unfinished line from the program", async () => {
        const screen = terminal();
        const reading = screen.line.read();
        screen.line.input("128");
        assert.equal(await settled(reading), undefined);
        assert.equal(screen.line.waiting, true);
        screen.line.input("\r");
        assert.equal(text(await settled(reading)), "128\n");
        assert.equal(screen.line.waiting, false);
    });

    it("answers a read at once with every line already typed", async () => {
        const screen = terminal();
        screen.line.input("s\r128\r14");
        assert.equal(text(await settled(screen.line.read())), "s\n128\n");
        assert.equal(screen.line.takewaiting().length, 0);
    });
});

describe("Ctrl-D", () => {
    it("on an empty line ends the input, now and for every later read", async () => {
        const screen = terminal();
        const reading = screen.line.read();
        screen.line.input("\x04");
        assert.equal((await settled(reading)).length, 0);
        assert.equal(screen.line.ended, true);
        screen.line.input("n\r");
        assert.equal((await settled(screen.line.read())).length, 0);
        assert.equal(screen.echoed, "");
    });

    it("leaves the lines typed before it readable first", async () => {
        const screen = terminal();
        screen.line.input("14\r50\r\x04");
        assert.equal(text(await settled(screen.line.read())), "14\n50\n");
        assert.equal((await settled(screen.line.read())).length, 0);
    });

    it("on a typed line delivers that line without a newline and goes on", async () => {
        const screen = terminal();
        const reading = screen.line.read();
        screen.line.input("12\x04");
        assert.equal(text(await settled(reading)), "12");
        assert.equal(screen.line.ended, false);
        assert.equal(screen.echoed, "12");
        screen.line.input("\x04");
        assert.equal(screen.line.ended, true);
    });
});

describe("key mode", () => {
    it("hands every byte over at once, with no echo, CR as LF", async () => {
        const screen = terminal();
        screen.line.setkeymode(true);
        const reading = screen.line.read();
        screen.line.input("\r");
        assert.equal(text(await settled(reading)), "\n");
        screen.line.input("x\x7f\x04");
        assert.equal(text(screen.line.takewaiting()), "x\x7f\x04");
        assert.equal(screen.line.ended, false);
        assert.equal(screen.echoed, "");
    });

    it("keeps an arrow key's sequence together", async () => {
        const screen = terminal();
        screen.line.setkeymode(true);
        const reading = screen.line.read();
        screen.line.input("\x1b[A");
        assert.equal(text(await settled(reading)), "\x1b[A");
    });

    it("makes the unfinished line readable on entering it", () => {
        const screen = terminal();
        screen.line.input("s\r12");
        screen.line.setkeymode(true);
        assert.equal(text(screen.line.takewaiting()), "s\n12");
    });

    it("hands back to line editing, which cannot erase what was delivered", () => {
        const screen = terminal();
        screen.line.input("12");
        screen.line.setkeymode(true);
        screen.line.takewaiting();
        screen.line.setkeymode(false);
        screen.line.input("\x7f8\x7f9\r");
        assert.equal(text(screen.line.takewaiting()), "9\n");
        assert.equal(screen.echoed, "128\b \b9\r\n");
    });
});

describe("a comma where a number is due", () => {
    // expected: what the program's next read is for (none told: the discipline's
    // start); typed: what the terminal hands over, one input() a piece.
    const cases = [
        { name: "typed key by key, is echoed and read as a point", expected: "number", typed: [..."131,7\r"], readable: "131.7\n", echoed: "131.7\r\n" },
        { name: "committed in one piece by an input method, likewise", expected: "number", typed: ["131,7", "\r"], readable: "131.7\n", echoed: "131.7\r\n" },
        { name: "erased, takes one Backspace like the point it became", expected: "number", typed: ["3,\x7f.00\r"], readable: "3.00\n", echoed: "3.\b \b.00\r\n" },
        { name: "stays a comma for a character's question", expected: "character", typed: ["s,1\r"], readable: "s,1\n", echoed: "s,1\r\n" },
        { name: "stays a comma before the program tells what it reads", expected: null, typed: ["1,5\r"], readable: "1,5\n", echoed: "1,5\r\n" },
    ];
    for (const { name, expected, typed, readable, echoed } of cases) {
        it(name, () => {
            const screen = terminal();
            if (expected !== null) {
                screen.line.expect(expected);
            }
            typed.forEach((piece) => screen.line.input(piece));
            assert.equal(text(screen.line.takewaiting()), readable);
            assert.equal(screen.echoed, echoed);
        });
    }

    it("follows the program from question to question", () => {
        const screen = terminal();
        screen.line.expect("number");
        screen.line.input("2,5\r");
        screen.line.expect("character");
        screen.line.input(",\r");
        screen.line.expect("number");
        screen.line.input(",5\r");
        assert.equal(text(screen.line.takewaiting()), "2.5\n,\n.5\n");
    });

    it("is handed over as typed in key mode, which echoes nothing", () => {
        const screen = terminal();
        screen.line.expect("number");
        screen.line.setkeymode(true);
        screen.line.input(",");
        assert.equal(text(screen.line.takewaiting()), ",");
    });
});
