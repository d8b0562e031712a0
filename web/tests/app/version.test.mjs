// The built page names the version it was built as, in its title and beside
// the licence line, so a rider can tell which release they run; the page's
// source names none: it has the version from the build alone.
import { it } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { sitedir } from "../harness/site.mjs";

const version = process.env.ZEFRO_VERSION;
const page = readFileSync(path.join(sitedir, "index.html"), "utf8");

it("names the project's version in the title and beside the licence line", () => {
    assert.match(version, /^\d+\.\d+(\.\d+)?$/, "ZEFRO_VERSION is the project's version");
    assert.ok(page.includes(`<title>zefro ${version} `), "the title");
    const footer = /<span id="licenza">([\s\S]*?)<\/span>\s*<\/footer>/.exec(page);
    assert.ok(footer, "the footer's licence line");
    assert.ok(footer[1].startsWith(`<span id="versione">zefro ${version}</span> · `), footer[1]);
    assert.match(footer[1], /<a href="inconsolata\/LICENSE"/);
});

it("has no version spelled in the page's source", () => {
    const source = readFileSync(new URL("../../page/index.html", import.meta.url), "utf8");
    assert.equal((source.match(/@PROJECT_VERSION@/g) ?? []).length, 2);
    assert.doesNotMatch(source, /zefro \d+\.\d+/);
});
