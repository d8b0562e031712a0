// The service worker, run in node over a small site of its own: what it keeps at install and what it serves, each file checked against the build's SHA-256.
import { after, before, describe, it } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import vm from "node:vm";

const precache = new URL("../../tools/precache.mjs", import.meta.url).pathname;
const scope = "https://riders.example/zefro/";

// The site the worker is written for, as the build writes it.
const files = {
    "index.html": "<!doctype html><title>zefro</title>",
    "page.js": 'console.log("the page");',
    "inconsolata/font.woff2": "\x00\x01font",
};

// The built worker run in a context of its own, as a browser runs it at
// `scope`: its caches a map of maps, its network the `host` (a path to a body
// or to a status), what it warns of in `warnings`.
function startworker(source, host) {
    const listeners = {};
    const stored = new Map();
    const world = {
        warnings: [],
        fetched: [],
        updates: 0,
        stored,
        caches: {
            async open(name) {
                if (!stored.has(name)) {
                    stored.set(name, new Map());
                }
                const cache = stored.get(name);
                return {
                    match: async (url) => cache.get(url)?.clone(),
                    put: async (url, response) => void cache.set(url, response),
                };
            },
            keys: async () => [...stored.keys()],
            delete: async (name) => stored.delete(name),
        },
    };
    const context = vm.createContext({
        self: {
            location: new URL("serviceworker.js", scope),
            registration: { scope, update: async () => ++world.updates },
            addEventListener: (type, listener) => (listeners[type] = listener),
            skipWaiting() {},
        },
        caches: world.caches,
        async fetch(request) {
            const url = typeof request === "string" ? request : request.url;
            world.fetched.push(url);
            const answer = host[url.slice(scope.length)];
            return typeof answer === "number" || answer === undefined ? new Response(null, { status: answer ?? 404 }) : new Response(answer);
        },
        console: { warn: (...args) => world.warnings.push(args.join(" ")) },
        crypto,
        Response,
        URL,
    });
    vm.runInContext(source, context);
    world.install = () => {
        let done;
        listeners.install({ waitUntil: (promise) => (done = promise) });
        return done;
    };
    world.activate = () => {
        let done;
        listeners.activate({ waitUntil: (promise) => (done = promise) });
        return done;
    };
    // What the worker answers for a GET of `url`, or null where it leaves the request to the browser.
    world.get = async (url) => {
        let answer = null;
        listeners.fetch({ request: new Request(url), respondWith: (promise) => (answer = promise) });
        return answer && (await answer);
    };
    world.kept = (url) => stored.get(`zefro-0.0.0-${source.match(/"cache": "zefro-0\.0\.0-([0-9a-f]+)"/)[1]} ${scope}`)?.get(url)?.clone();
    return world;
}

describe("the service worker", () => {
    let site;
    let worker;
    before(() => {
        site = mkdtempSync(path.join(tmpdir(), "zefro-worker-"));
        for (const [name, body] of Object.entries(files)) {
            mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
            writeFileSync(path.join(site, name), body, "latin1");
        }
        execFileSync(process.execPath, [precache, site, "0.0.0"]);
        worker = readFileSync(path.join(site, "serviceworker.js"), "utf8");
    });
    after(() => rmSync(site, { recursive: true, force: true }));

    const bytes = (text) => Buffer.from(text, "latin1");
    const body = async (response) => Buffer.from(await response.arrayBuffer());

    it("keeps every file of its build at install, and serves them with no network", async () => {
        const world = startworker(worker, files);
        await world.install();
        for (const [name, text] of Object.entries(files)) {
            assert.deepEqual(await body(world.kept(scope + name)), bytes(text), name);
        }
        world.fetched.length = 0;
        // The folder's own address is its index.html.
        assert.deepEqual(await body(await world.get(scope)), bytes(files["index.html"]));
        assert.deepEqual(await body(await world.get(`${scope}page.js?v=2`)), bytes(files["page.js"]));
        assert.deepEqual(world.fetched, []);
        assert.equal(await world.get(`${scope}elsewhere.js`), null);
        assert.deepEqual(world.warnings, []);
    });

    it("keeps nothing of a build whose host sends a file of another", async () => {
        const world = startworker(worker, { ...files, "page.js": 'console.log("another build");' });
        await assert.rejects(world.install(), /page\.js: not the file of this build/);
        assert.deepEqual(await world.caches.keys(), []);
        assert.equal(world.warnings.length, 1);
        assert.match(world.warnings[0], /page\.js \(200\) is not the file of this build/);
    });

    // A new build takes over from an earlier one of the same site: the
    // earlier's cache goes, its own stays whole, and no other site's (another
    // folder on the same host) or other cache is touched.
    it("at activation deletes the earlier builds' caches of its site only, and serves its own with no network", async () => {
        const world = startworker(worker, files);
        const others = ["zefro-0.0.0-0123abcd https://riders.example/elsewhere/", "zefro-0.9 https://riders.example/", "another app's"];
        const earlier = `zefro-0.0.0-0123abcd ${scope}`;
        for (const name of [earlier, ...others]) {
            await world.caches.open(name);
        }
        await world.install();
        const own = (await world.caches.keys()).find((name) => !others.includes(name) && name !== earlier);
        await world.activate();
        assert.deepEqual((await world.caches.keys()).sort(), [...others, own].sort());
        world.fetched.length = 0;
        for (const [name, text] of Object.entries(files)) {
            assert.deepEqual(await body(await world.get(scope + name)), bytes(text), name);
        }
        assert.deepEqual(world.fetched, []);
    });

    // A file the cache lost (the browser may let some of it go) comes from
    // the network again, and only its build's own copy is served and kept.
    const lost = [
        { name: "the file of this build", host: files["page.js"], status: 200, served: files["page.js"], kept: true, warned: false },
        { name: "a file of another build", host: 'console.log("another build");', status: 0, type: "error", kept: false, warned: true },
        { name: "a failed request", host: 503, status: 503, kept: false, warned: false },
    ];
    for (const { name, host, status, type = "default", served, kept, warned } of lost) {
        it(`a lost file, the host sending ${name}`, async () => {
            const network = { ...files };
            const world = startworker(worker, network);
            await world.install();
            const url = `${scope}page.js`;
            world.stored.forEach((cache) => cache.delete(url));
            network["page.js"] = host;
            const response = await world.get(url);
            assert.equal(response.status, status);
            assert.equal(response.type, type);
            if (served !== undefined) {
                assert.deepEqual(await body(response), bytes(served));
            }
            assert.equal(world.kept(url) !== undefined, kept);
            assert.equal(world.warnings.length, warned ? 1 : 0, world.warnings.join("\n"));
            assert.equal(world.updates, warned ? 1 : 0);
        });
    }
});
