// Unit tests of the answer field's text worked out apart from the page: the key an input method adds at the pause, and a paste of several lines.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { addedkey, pastedlines } from "../../console/fieldtext.js";

describe("the key added at the pause", () => {
    // The field's text before and after an input method's commit; the key is
    // the first character of what was added, wherever the caret stood.
    const cases = [
        { kept: "", now: "s", key: "s", what: "a letter in the empty field" },
        { kept: "", now: "ok", key: "o", what: "a word committed at once: its first letter" },
        { kept: "128", now: "128s", key: "s", what: "after an answer typed ahead" },
        { kept: "128", now: "1x28", key: "x", what: "inside an answer typed ahead" },
        { kept: "aa", now: "aaa", key: "a", what: "a letter beside the same letter" },
        { kept: "abc", now: "aXc", key: "X", what: "over a selected letter" },
        { kept: "", now: "😀x", key: "😀", what: "a character beyond 16 bits, whole" },
        { kept: "abc", now: "ac", key: undefined, what: "a letter taken away: no key" },
        { kept: "abc", now: "abc", key: undefined, what: "nothing changed: no key" },
    ];
    for (const { kept, now, key, what } of cases) {
        it(`${what}: ${JSON.stringify(kept)} to ${JSON.stringify(now)}`, () => assert.equal(addedkey(kept, now), key));
    }
});

describe("a paste of several lines", () => {
    // The field's value and selection, the text pasted over it: the lines
    // sent, what stays in the field, and where the caret is left in it.
    const cases = [
        { value: "", start: 0, end: 0, text: "s\n128\n", sent: ["s", "128"], rest: "", caret: 0, what: "whole lines into the empty field" },
        { value: "", start: 0, end: 0, text: "s\r\n128\r\n14", sent: ["s", "128"], rest: "14", caret: 2, what: "CRLF line ends, a part line after them" },
        { value: "", start: 0, end: 0, text: "n\r1", sent: ["n"], rest: "1", caret: 1, what: "a lone carriage return ends a line" },
        { value: "12", start: 2, end: 2, text: "8\n14\n5", sent: ["128", "14"], rest: "5", caret: 1, what: "after text typed: it begins the first line" },
        { value: "1x9", start: 1, end: 2, text: "2\n3", sent: ["12"], rest: "39", caret: 1, what: "over a selection: what followed it stays after the caret" },
    ];
    for (const { value, start, end, text, sent, rest, caret, what } of cases) {
        it(what, () => assert.deepEqual(pastedlines(value, start, end, text), { lines: sent, rest, caret }));
    }
});
