// The built site on a static host on the loopback address, under a sub-folder
// as on a real host; the tests stop it to take the network away.
import { createReadStream, statSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";

const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".css": "text/css",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".wasm": "application/wasm",
    ".ico": "image/x-icon",
};

// Serves `root` at http://127.0.0.1:<port>/<folder>/; the port stays the
// same across stop() and start(), so the site keeps its origin.
export async function subfolderhost(root, folder = "zefro") {
    const prefix = `/${folder}/`;
    const sockets = new Set();
    const server = createServer((request, response) => {
        const wanted = decodeURIComponent(new URL(request.url, "http://host").pathname);
        const file = wanted.startsWith(prefix) && path.join(root, wanted.slice(prefix.length) || "index.html");
        const found = file && file.startsWith(root) && statSync(file, { throwIfNoEntry: false });
        if (found && failing.has(path.basename(file))) {
            response.writeHead(503).end();
            return;
        }
        if (!found || !found.isFile()) {
            response.writeHead(404).end();
            return;
        }
        // Nothing kept in the browser's HTTP cache: offline, a page can only
        // come from its service worker (Firefox's offline mode would
        // otherwise serve what that cache holds).
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
        createReadStream(file).pipe(response);
    });
    server.on("connection", (socket) => {
        sockets.add(socket);
        socket.on("close", () => sockets.delete(socket));
    });
    let port = 0;
    const failing = new Set(); // files whose requests fail, as on a bad network
    const host = {
        url: "",
        start: () =>
            new Promise((resolve) =>
                server.listen(port, "127.0.0.1", () => {
                    port = server.address().port;
                    host.url = `http://127.0.0.1:${port}${prefix}`;
                    resolve();
                })
            ),
        // Requests for the file `name` answered 503 from now on, or served again.
        fail: (name) => failing.add(name),
        serve: (name) => failing.delete(name),
        // Closed, and every open connection cut, as when the network goes.
        stop: () =>
            new Promise((resolve) => {
                server.close(() => resolve());
                sockets.forEach((socket) => socket.destroy());
            }),
    };
    await host.start();
    return host;
}
