// The built site on a static host on the loopback address, as any static host serves it: for the page's tests and the benchmarks.
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { createGzip } from "node:zlib";

const mimetypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".css": "text/css",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".woff2": "font/woff2",
    ".wasm": "application/wasm",
    ".ico": "image/x-icon",
};

// Serves the files under `root` as they are at http://127.0.0.1:<port><folder>
// (a sub-folder such as "/zefro/", as on a real host), a folder's address
// answered with its index.html; gzipped when `gzip` and the browser takes
// gzip; `types` maps extensions to other MIME types than the usual. With
// `nostore`, nothing may be kept in the browser's HTTP cache: offline, a page
// can only come from its service worker (Firefox's offline mode would
// otherwise serve what that cache holds).
//
// Resolves, once listening, to the node server with, besides close():
//   url            the site's address, ending in "/"
//   requests       how many requests reached it
//   paths          the paths they asked for, in order
//   stop(), start()
//                  every connection cut, as when the network goes, and back
//                  on the same port, so that the site keeps its origin
//   fail(name), serve(name)
//                  requests for the file named `name` answered 503 from now
//                  on, as on a bad network, or served again
export async function statichost(root, { folder = "/", gzip = false, types = {}, nostore = false } = {}) {
    root = path.resolve(root);
    const mime = { ...mimetypes, ...types };
    const failing = new Set();
    const sockets = new Set();
    const server = createServer((request, response) => {
        ++server.requests;
        const wanted = decodeURIComponent(new URL(request.url, "http://host").pathname);
        server.paths.push(wanted);
        const inside = wanted.startsWith(folder) ? wanted.slice(folder.length - 1) : null;
        const file = inside === null ? "" : path.join(root, inside.endsWith("/") ? inside + "index.html" : inside);
        const found = inside !== null && file.startsWith(root) && statSync(file, { throwIfNoEntry: false });
        if (!found || !found.isFile()) {
            response.writeHead(404).end();
            return;
        }
        if (failing.has(path.basename(file))) {
            response.writeHead(503).end();
            return;
        }
        const headers = { "Content-Type": mime[path.extname(file)] || "application/octet-stream", ...(nostore && { "Cache-Control": "no-store" }) };
        if (gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
            response.writeHead(200, { ...headers, "Content-Encoding": "gzip", Vary: "Accept-Encoding" });
            createReadStream(file).pipe(createGzip()).pipe(response);
        } else {
            response.writeHead(200, headers);
            createReadStream(file).pipe(response);
        }
    });
    server.on("connection", (socket) => {
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    let port = 0;
    Object.assign(server, {
        url: "",
        requests: 0,
        paths: [],
        start: () =>
            new Promise((resolve) =>
                server.listen(port, "127.0.0.1", () => {
                    port = server.address().port;
                    server.url = `http://127.0.0.1:${port}${folder}`;
                    resolve();
                })
            ),
        stop: () =>
            new Promise((resolve) => {
                server.close(() => resolve());
                sockets.forEach((socket) => socket.destroy());
            }),
        fail: (name) => failing.add(name),
        serve: (name) => failing.delete(name),
    });
    await server.start();
    return server;
}
