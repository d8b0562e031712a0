// The calls between the program and its page as they are made: the page answers every one and no other, and its test stand-in for the program makes each of them.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { checkedcalls, pagecalls } from "../../program/pagecalls.js";
import { pagestand, stubprogram, until } from "./runstand.js";

const declared = [...pagecalls].sort();

// The page's runs over the stand-in, every call it makes to the page
// recorded by name.
function recordedstand() {
    const made = new Set();
    const page = pagestand({
        create: (options) => {
            const calls = options.zefroterminal;
            const recording = Object.fromEntries(
                Object.entries(calls).map(([name, call]) => [
                    name,
                    (...args) => {
                        made.add(name);
                        return call(...args);
                    },
                ])
            );
            return stubprogram({ ...options, zefroterminal: recording });
        },
    });
    return { page, made };
}

describe("the calls between program and page", () => {
    it("are checked on the page's side: every one, and no other", () => {
        const every = Object.fromEntries(declared.map((name) => [name, () => {}]));
        assert.equal(checkedcalls(every), every);
        const { read: _, ...lacking } = every;
        assert.throws(() => checkedcalls(lacking), /missing read/);
        assert.throws(() => checkedcalls({ ...every, expectanswers: () => {} }), /unknown expectanswers/);
    });

    it("are each made by the page's stand-in for the program, through a report to its end", async () => {
        const { page, made } = recordedstand();
        const { runs } = page;
        runs.start();
        await until("the pause", () => runs.current.waiting && runs.current.keymode);
        runs.rider.key("\n");
        await until("the question", () => runs.current.waiting && !runs.current.keymode);
        runs.rider.line("s");
        await until("the pause after the report", () => runs.current.reports.length === 1 && runs.current.waiting && runs.current.keymode);
        runs.rider.key("\n");
        await until("the run to end", () => runs.current.ended);
        assert.deepEqual([...made].sort(), declared);
    });
});
