// The calls between the program and its page, one list on each side: the program's (pagecalls.h, and the JavaScript that makes the calls), the page's (pagecalls.js), and the page's test stand-in for the program.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { checkedcalls, pagecalls } from "../../program/pagecalls.js";

const root = path.resolve(fileURLToPath(import.meta.url), "../../../..");
const read = (file) => readFileSync(path.join(root, file), "utf8");
const names = (text, pattern) => [...new Set([...text.matchAll(pattern)].map((match) => match[1]))].sort();
const declared = Object.keys(pagecalls).sort();
// A call to the page, as the program's JavaScript makes it.
const call = /zefroterminal(?:\.|'\]\.|"\]\.)(\w+)\(/g;

// Every file under src/ that speaks to the page's Module.zefroterminal.
function callers() {
    return readdirSync(path.join(root, "src"), { recursive: true })
        .filter((file) => /\.(cpp|h|js)$/.test(file))
        .map((file) => path.join("src", file))
        .filter((file) => read(file).match(call) !== null)
        .sort();
}

describe("the calls between program and page", () => {
    it("are made from one place in the program", () => {
        assert.deepEqual(callers(), ["src/page/pagecalls.cpp", "src/page/pageoutput.js"]);
    });

    it("are the same calls on both sides", () => {
        const made = names(callers().map(read).join("\n"), call);
        assert.deepEqual(made, declared);
    });

    it("are each declared in the program's header, but the output its C library writes", () => {
        // A function or method the header declares: a type, the name, its parameters.
        const declaration = /^\s*[\w:<>]+[\s*&]+(\w+)\([^)]*\)(?: override)?;/gm;
        // The report is handed over as the report observer hears it printed.
        const header = names(read("src/page/pagecalls.h"), declaration).map((name) => (name === "reportprinted" ? "report" : name));
        const output = names(read("src/page/pageoutput.js"), call);
        assert.deepEqual(output, ["write"]);
        assert.deepEqual([...header, ...output].sort(), declared);
    });

    it("are the ones the page's stand-in for the program makes", () => {
        const stub = read("web/tests/stub/zefro-web.js");
        assert.deepEqual(names(stub, /\bterm\.(\w+)\(/g), declared);
    });

    it("are checked on the page's side: every one, and no other", () => {
        const every = Object.fromEntries(declared.map((name) => [name, () => {}]));
        assert.equal(checkedcalls(every), every);
        const { read: _, ...lacking } = every;
        assert.throws(() => checkedcalls(lacking), /missing read/);
        assert.throws(() => checkedcalls({ ...every, expectanswers: () => {} }), /unknown expectanswers/);
    });
});
