// The built site's service worker holds every file a hosted page may load, each with the SHA-256 of the file the build made.
import { describe, it } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { sitedir } from "../harness/site.mjs";

// The list and the cache's name, as the build wrote them into the worker.
function builtlist() {
    const worker = readFileSync(path.join(sitedir, "serviceworker.js"), "utf8");
    return JSON.parse(/^const zefrobuild = (\{[\s\S]*?\});$/m.exec(worker)[1]);
}

// Every file in the site folder, by its path from there with "/".
const sitefiles = () =>
    readdirSync(sitedir, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => path.relative(sitedir, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join("/"));

// The addresses a document names, taken as the browser takes them relative
// to the site: the folder itself is its index.html.
const local = (addresses) =>
    addresses
        .filter((address) => !/^[a-z]+:|^#/i.test(address))
        .map((address) => new URL(address, "https://host/site/").pathname.slice("/site/".length) || "index.html");

describe("the worker's list of the site", () => {
    const { files } = builtlist();
    const listed = new Map(files);

    // Two files stay out: the worker itself, which the browser fetches and
    // checks on its own, and the program's base64 copy, which only a page
    // opened from disk loads, where there is no worker.
    it("names every file in the site folder but the worker and the base64 copy, each with its SHA-256", () => {
        const expected = sitefiles().filter((name) => name !== "serviceworker.js" && name !== "zefro-wasm.js");
        assert.deepEqual([...listed.keys()].sort(), expected.sort());
        for (const name of expected) {
            assert.equal(listed.get(name), createHash("sha256").update(readFileSync(path.join(sitedir, name))).digest("hex"), name);
        }
    });

    it("holds whatever the page, its stylesheet and its manifest ask for", () => {
        const index = readFileSync(path.join(sitedir, "index.html"), "utf8");
        const css = readFileSync(path.join(sitedir, "page.css"), "utf8");
        const manifest = JSON.parse(readFileSync(path.join(sitedir, "manifest.webmanifest"), "utf8"));
        const asked = {
            "index.html": local([...index.matchAll(/\b(?:src|href)="([^"]*)"/g)].map((match) => match[1])),
            "page.css": local([...css.matchAll(/url\(\s*["']?([^"')]+)/g)].map((match) => match[1])),
            "manifest.webmanifest": local([manifest.start_url, manifest.scope, ...manifest.icons.map((icon) => icon.src)]),
        };
        for (const [document, addresses] of Object.entries(asked)) {
            assert.ok(addresses.length > 0, `${document} names no file`);
            assert.deepEqual(addresses.filter((name) => !listed.has(name)), [], `${document} asks for files the worker does not keep`);
        }
    });
});
