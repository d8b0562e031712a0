// The site kept in the browser for visits with no network: every file of one build, served cache first, replaced as a whole by the next build.
"use strict";

// The build's files with their SHA-256, and the cache's name, made of the
// version and a hash of them all: the build writes them in place of this
// line's empty list (web/tools/precache.mjs). The cache's name also holds the
// site's folder, so that two sites on one host, each in its folder, never
// take each other's caches away.
const zefrobuild = { cache: "zefro", files: [] };
const zefrocache = `${zefrobuild.cache} ${self.registration.scope}`;
const zefrofiles = new Map(zefrobuild.files.map(([name, sha]) => [new URL(name, self.location).href, sha]));
const zefroindex = new URL("index.html", self.location).href;

async function sha256(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// A response from the network checked against the file of this build: the
// body as a fresh response to keep, or null, with a warning in the worker's
// console, when the host sent something else. Kept as a fresh response: one
// that came through a redirect (a host that sends index.html to its folder)
// may not answer a navigation. Only its type goes with it: the host's
// encoding, length and caching describe what came over the wire, not the
// decoded body kept here.
async function checked(url, response) {
    const body = await response.arrayBuffer();
    if (!response.ok || (await sha256(body)) !== zefrofiles.get(url)) {
        console.warn(`zefro: ${url} (${response.status}) is not the file of this build; it is neither kept nor served`);
        return null;
    }
    const type = response.headers.get("Content-Type");
    return new Response(body, { status: response.status, headers: type ? { "Content-Type": type } : {} });
}

// Every file from the network, past the browser's HTTP cache, and each
// checked: a host still serving an older file next to this worker (a deploy
// half done, a stale proxy) fails the install, and the worker already
// installed goes on serving its own build whole.
async function precache() {
    const fetched = await Promise.all(
        Array.from(zefrofiles.keys(), async (url) => {
            const response = await checked(url, await fetch(url, { cache: "no-cache" }));
            if (response === null) {
                throw new Error(`${url}: not the file of this build`);
            }
            return [url, response];
        })
    );
    const cache = await caches.open(zefrocache);
    await Promise.all(fetched.map(([url, response]) => cache.put(url, response)));
}

self.addEventListener("install", (event) => event.waitUntil(precache()));

// The caches of earlier builds of this site go when this one takes over.
self.addEventListener("activate", (event) => {
    const ours = ` ${self.registration.scope}`;
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(names.filter((name) => name.endsWith(ours) && name !== zefrocache).map((name) => caches.delete(name)))
            )
    );
});

// A page with all its files loaded asks the waiting worker of a new build to
// take over: the page already open has nothing more to fetch, and its next
// load comes whole from the new build.
self.addEventListener("message", (event) => {
    if (event.data === "skipwaiting") {
        self.skipWaiting();
    }
});

// The site's folder and its index.html are the page; the query is ignored.
function cachedurl(request) {
    const url = new URL(request.url);
    url.search = "";
    url.hash = "";
    const href = url.href === self.registration.scope ? zefroindex : url.href;
    return zefrofiles.has(href) ? href : null;
}

// A file missing from the cache (the browser let some of it go) comes from
// the network, checked as at install and kept again. One of another build is
// refused as a failed request, which the page meets as it meets a bad
// network, rather than served next to this build's files; the host's newer
// build, if that is why, is looked for at once, and comes in whole. A failed
// request or a redirect goes to the page as the network gave it.
async function served(cache, url, request) {
    const kept = await cache.match(url);
    if (kept) {
        return kept;
    }
    const response = await fetch(request);
    if (!response.ok) {
        return response;
    }
    const fresh = await checked(url, response);
    if (fresh === null) {
        self.registration.update().catch(() => {});
        return Response.error();
    }
    await cache.put(url, fresh.clone());
    return fresh;
}

self.addEventListener("fetch", (event) => {
    const url = event.request.method === "GET" ? cachedurl(event.request) : null;
    if (url === null) {
        return;
    }
    event.respondWith(caches.open(zefrocache).then((cache) => served(cache, url, event.request)));
});
