// Unit tests of the link: its fragment written and read back, and a link's answers typed in.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { joinfragment, linkanswers, linkfragment, linklimit, viewfragment } from "../link/linkformat.js";
import { linktyping } from "../link/linktyping.js";
import { pause, question, runinput, send, text } from "./console/programreads.js";

const inchpass = ["n", "1", "3.00", "10", "14", "50", "4"];

describe("the fragment written", () => {
    const cases = [
        { name: "one pass, a line an answer", lines: inchpass, fragment: "r=n~1~3.00~10~14~50~4" },
        { name: "two passes, the again-answer between", lines: ["s", "128", "14", "50", "i", "s", "n", "2", "90", "90", "10", "13", "47", "3"], fragment: "r=s~128~14~50~i~s~n~2~90~90~10~13~47~3" },
        { name: "signs and exponents", lines: ["s", "+1.5e2", "-14", ".5", "5."], fragment: "r=s~+1.5e2~-14~.5~5." },
    ];
    for (const { name, lines, fragment } of cases) {
        it(name, () => assert.equal(linkfragment(lines), fragment));
    }

    // Characters an answer may hold but a link does not carry, and links
    // with nothing in them: no link at all rather than another setup.
    const refused = [
        { name: "a decimal comma", lines: ["n", "1", "3,00"] },
        { name: "an accented letter", lines: ["\u00e8"] },
        { name: "markup", lines: ["<b>"] },
        { name: "a quote", lines: ["'"] },
        { name: "the separator itself", lines: ["n~1"] },
        { name: "the blank's stand-in", lines: ["n_1"] },
        { name: "a control character", lines: ["n\x00"] },
        { name: "a blank", lines: ["s 128"] },
        { name: "an empty answer", lines: ["s", ""] },
        { name: "an answer not taken", lines: ["s", null] },
        { name: "no answer", lines: [] },
    ];
    for (const { name, lines } of refused) {
        it(`none for ${name}`, () => assert.equal(linkfragment(lines), null));
    }

    it("none beyond the length a link may have, one at it", () => {
        // "r=" and 1022 characters: 511 lines "1" and their 510 separators make 1021.
        const lines = Array(511).fill("1");
        lines[0] = "12";
        assert.equal(linkfragment(lines).length, linklimit);
        lines[0] = "123";
        assert.equal(linkfragment(lines), null);
    });
});

describe("the fragment read", () => {
    it("gives the lines as a rider types them", () => {
        assert.deepEqual(linkanswers("#r=s_128~14~50~i"), { answers: ["s 128", "14", "50", "i"] });
    });

    it("gives back every answer it was written from", () => {
        const lines = ["s", "128", "14", "50", "i", "s", "n", "1", "3.00", "10", "14", "50", "4"];
        assert.deepEqual(linkanswers("#" + linkfragment(lines)), { answers: lines });
    });

    it("takes no fragment, or an empty one, as no link", () => {
        assert.deepEqual(linkanswers(""), { answers: [] });
        assert.deepEqual(linkanswers("#"), { answers: [] });
    });

    // As location.hash gives them: the browser escapes markup, quotes, blanks
    // and control characters with "%", and decodes nothing.
    const bad = [
        { name: "no answer", hash: "#r=" },
        { name: "another format", hash: "#x=n~1" },
        { name: "the format's key in capitals", hash: "#R=n~1" },
        { name: "no key", hash: "#n~1~3.00" },
        { name: "an empty line", hash: "#r=n~~1" },
        { name: "a separator first", hash: "#r=~n" },
        { name: "a separator last", hash: "#r=n~" },
        { name: "two blanks' stand-ins", hash: "#r=s__128" },
        { name: "markup, escaped", hash: "#r=%3Cimg%20src=x%20onerror=alert(1)%3E" },
        { name: "markup, as typed", hash: "#r=<b>x</b>" },
        { name: "a quote", hash: "#r=n~1'" },
        { name: "a control character, escaped", hash: "#r=n%00~1" },
        { name: "a control character, as typed", hash: "#r=n\x07~1" },
        { name: "a blank", hash: "#r=n 1" },
        { name: "a decimal comma", hash: "#r=n~1~3,00" },
        { name: "100 KB", hash: "#r=" + "1~".repeat(50000) + "1" },
        { name: "one character beyond the limit", hash: "#r=" + "1".repeat(linklimit - 1) },
        { name: "the grid's part with nothing in it", hash: "#r=n~1&p=" },
        { name: "the grid's part alone after its separator", hash: "#&p=4~7500" },
        { name: "a separator with no grid's part", hash: "#r=n~1&" },
        { name: "the grid's part first", hash: "#p=4~7500&r=n~1" },
        { name: "two grid's parts", hash: "#r=n~1&p=4~7500&p=4~7500" },
        { name: "a gear of two digits", hash: "#r=n~1&p=10~7500" },
        { name: "a gear by name", hash: "#r=n~1&p=Quarta~7500" },
        { name: "no engine speed", hash: "#r=n~1&p=4" },
        { name: "a target with a comma", hash: "#r=n~1&p=4~7500~87,5" },
        { name: "a target below zero", hash: "#r=n~1&p=4~7500~-8" },
    ];
    for (const { name, hash } of bad) {
        it(`refuses ${name}`, () => assert.deepEqual(linkanswers(hash), { answers: [], invalid: true }));
    }
});

// A run's input with a link's answers typed in.
const linkrun = (answers) => runinput((line) => linktyping(line, answers));

describe("the grid's view in the fragment", () => {
    it("follows a run's answers, or stands alone, and older links read as before", () => {
        const cases = [
            ["#r=n~1~3.00~10~14~50~4&p=4~7500~90", { answers: ["n", "1", "3.00", "10", "14", "50", "4"], view: { gear: 3, rpm: "7500", target: "90" } }],
            ["#r=s_91~19~56~3&p=2~4500", { answers: ["s 91", "19", "56", "3"], view: { gear: 1, rpm: "4500", target: "" } }],
            ["#p=5~12000~87.5", { answers: [], view: { gear: 4, rpm: "12000", target: "87.5" } }],
            // No gear chosen yet: the top gear, whatever the layout.
            ["#p=0~7500", { answers: [], view: { gear: null, rpm: "7500", target: "" } }],
            ["#r=s~91~19~56~3", { answers: ["s", "91", "19", "56", "3"] }],
        ];
        for (const [hash, read] of cases) {
            assert.deepEqual(linkanswers(hash), read, hash);
        }
    });

    it("is written from the gear's column, the engine speed and the target as typed", () => {
        assert.equal(viewfragment({ gear: 3, rpm: "7500", target: "90" }), "p=4~7500~90");
        assert.equal(viewfragment({ gear: 0, rpm: "1000", target: "" }), "p=1~1000");
        assert.equal(viewfragment({ gear: null, rpm: "7500", target: "" }), "p=0~7500");
        // A target the link cannot hold is left out rather than the view.
        assert.equal(viewfragment({ gear: 0, rpm: "1000", target: "87,5" }), null);
        assert.equal(joinfragment("r=n~1", "p=1~1000"), "r=n~1&p=1~1000");
        assert.equal(joinfragment(null, "p=1~1000"), "p=1~1000");
        assert.equal(joinfragment("r=n~1", null), "r=n~1");
        assert.equal(joinfragment("r=" + "1".repeat(linklimit - 2), "p=1~1000"), null);
        const view = { gear: 4, rpm: "11500", target: "123.25" };
        assert.deepEqual(linkanswers("#" + joinfragment(linkfragment(["s", "128"]), viewfragment(view))), { answers: ["s", "128"], view });
    });
});

describe("a link's answers typed in", () => {
    it("one each time the program reads", async () => {
        const screen = linkrun(["n", "s 128"]);
        assert.equal(await question(screen), "n\n");
        assert.equal(await question(screen), "s 128\n");
        assert.equal(screen.line.waiting, false);
        // Then the rider's turn.
        const reading = screen.input.read();
        assert.equal(screen.line.waiting, true);
        send(screen, "4\r");
        assert.equal(text(await reading), "4\n");
    });

    it("never at the pause, whose key is the rider's", async () => {
        const screen = linkrun(["n"]);
        assert.deepEqual(await pause(screen, "\r"), { before: "", taken: "\n" });
        assert.equal(await question(screen), "n\n");
    });

    it("ahead of the rider's lines, which come after the link's last line, none lost", async () => {
        const screen = linkrun(["n", "1"]);
        assert.deepEqual(await pause(screen, "x"), { before: "", taken: "x" });
        send(screen, "3.00\r");
        assert.equal(await question(screen), "n\n");
        assert.equal(await question(screen), "1\n");
        assert.equal(await question(screen), "3.00\n");
    });
});
