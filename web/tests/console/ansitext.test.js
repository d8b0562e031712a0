// Unit tests of the program's output turned into text and colour: the colour sequences it writes, sequences it does not, writes cut anywhere.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { AnsiText } from "../../console/ansitext.js";

const bytes = (text) => new TextEncoder().encode(text);

// Every write's pieces joined, neighbours of one colour merged: [[text, colour], …].
function decoded(writes) {
    const ansi = new AnsiText();
    const out = [];
    for (const write of writes) {
        for (const { text, colour } of ansi.feed(bytes(write))) {
            if (out.length > 0 && out.at(-1)[1] === colour) {
                out.at(-1)[0] += text;
            } else {
                out.push([text, colour]);
            }
        }
    }
    return out;
}

describe("output as text and colour", () => {
    const cases = [
        { name: "cyan as the program sets it, then the reset", writes: ["\x1b[0;36m\n ***\n", "\x1b[0m", "Se sai"], shown: [["\n ***\n", "ciano"], ["Se sai", ""]] },
        { name: "plain cyan and the default foreground", writes: ["\x1b[36ma\x1b[39mb"], shown: [["a", "ciano"], ["b", ""]] },
        { name: "an empty rendition resets", writes: ["\x1b[36ma\x1b[mb"], shown: [["a", "ciano"], ["b", ""]] },
        { name: "a colour sequence cut between writes", writes: ["a\x1b[0;", "36mb"], shown: [["a", ""], ["b", "ciano"]] },
        { name: "a character cut between writes", writes: ["velocit\xc3".slice(0, 7), "\u00e0"], shown: [["velocit\u00e0", ""]] },
        { name: "cursor moves and screen clears dropped whole", writes: ["a\x1b[2J\x1b[H\x1b[?25lb\x1b[1;5Hc"], shown: [["abc", ""]] },
        { name: "other colours and styles change nothing", writes: ["\x1b[1;31ma\x1b[36mb\x1b[4mc"], shown: [["a", ""], ["bc", "ciano"]] },
        { name: "a title string dropped, ended by BEL or ST", writes: ["a\x1b]0;x\x07b\x1b]2;y\x1b\\c"], shown: [["abc", ""]] },
        { name: "two-character escapes dropped", writes: ["a\x1bcb\x1b7c"], shown: [["abc", ""]] },
        { name: "control characters dropped, tabs and line ends kept", writes: ["a\x07\r\x00b\tc\n\x7f\u0085d"], shown: [["ab\tc\nd", ""]] },
    ];
    for (const { name, writes, shown } of cases) {
        it(name, () => assert.deepEqual(decoded(writes), shown));
    }

    it("drops a sequence that never ends once it outgrows any real one", () => {
        assert.deepEqual(decoded(["a\x1b[" + "1;".repeat(40), "b"]), [["ab", ""]]);
        // A real one cut at the same place is kept for the next write.
        assert.deepEqual(decoded(["a\x1b[0;", "36mb"]), [["a", ""], ["b", "ciano"]]);
    });

    it("forgets colour and an unfinished sequence on reset", () => {
        const ansi = new AnsiText();
        ansi.feed(bytes("\x1b[0;36m\x1b["));
        ansi.reset();
        assert.deepEqual(ansi.feed(bytes("1m")), [{ text: "1m", colour: "" }]);
    });
});
