// What the status region is given as the program writes: each task's prose in one text, in place of the one before, never added to it.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { Announcer } from "../../console/announcer.js";

// A status region as a screen reader has it: the text nodes it holds, and
// every text it was given, each change as the text it brought.
function region() {
    const element = {
        nodes: [],
        given: [],
        get textContent() {
            return element.nodes.join("");
        },
        set textContent(text) {
            element.nodes = text === "" ? [] : [text];
            element.given.push(text);
        },
        replaceChildren(...nodes) {
            element.nodes = nodes.map(String);
            element.given.push(...element.nodes);
        },
        append(...nodes) {
            element.nodes.push(...nodes.map(String));
            element.given.push(...nodes.map(String));
        },
    };
    return element;
}

const question = "Se sai la circonferenza del pneumatico premi [s]: ";
const summary = ["Hai scelto la primaria 14/50. ", "Ecco i rapporti delle singole marce: ", "Prima: 20.7"];
const table = ["             Prima   Seconda     Terza  Quarta ", "", "  1000:        3.7      5.56      7.72      10.3", ""];
const again = "Vuoi calcolare altri rapporti? [s] ";

// An announcer on a region, its task's end run at once by `t`'s mock timers,
// that has told the first question.
function asked(t) {
    t.mock.timers.enable({ apis: ["setTimeout"] });
    const element = region();
    const announcer = new Announcer(element);
    const task = (...texts) => {
        texts.forEach((text) => announcer.written(text));
        t.mock.timers.runAll();
    };
    task(question);
    return { element, announcer, task };
}

describe("the announcer", () => {
    it("gives the region each task's prose as one text in place of the last, and leaves the table out", (t) => {
        const { element, task } = asked(t);
        assert.equal(element.textContent, question.trim());
        // The rider's answer is not written to it; the report and the question after it are, in one task.
        task("\n", [...summary, "", ...table, again].join("\n"));
        assert.deepEqual(element.nodes, [[...summary.map((line) => line.trim()), again.trim()].join("\n")]);
        assert.deepEqual(element.given, [question.trim(), element.textContent]);
    });

    it("tells nothing again: a task that writes no prose leaves the region as it was", (t) => {
        const { element, task } = asked(t);
        task(["", ...table].join("\n"));
        assert.deepEqual(element.given, [question.trim()]);
    });

    it("starts a new run empty", (t) => {
        const { element, announcer } = asked(t);
        announcer.reset();
        assert.equal(element.textContent, "");
        announcer.name("zefro");
        t.mock.timers.runAll();
        assert.deepEqual(element.nodes, ["zefro"]);
    });
});
