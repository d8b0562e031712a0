// Writes the site's service worker: every file the site folder holds, each with its SHA-256, and a cache name of the version and a hash of them all.
// Usage: node web/tools/precache.mjs SITE VERSION   (the build runs it once the site is complete)
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const worker = "serviceworker.js";
const [site, version] = process.argv.slice(2);
if (!site || !version) {
    console.error("usage: node precache.mjs SITE VERSION");
    process.exit(2);
}

const sha256 = (data) => createHash("sha256").update(data).digest("hex");

// Paths relative to the site, with "/" whatever the system, in a fixed order;
// the worker itself is not among them (the browser fetches it on its own), nor
// the program's base64 copy, which only a page opened from disk uses.
const names = readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join("/"))
    .filter((name) => name !== worker && name !== "zefro-wasm.js")
    .sort();
const files = names.map((name) => [name, sha256(readFileSync(path.join(site, name)))]);
const build = sha256(files.map(([name, sha]) => `${sha}  ${name}\n`).join("")).slice(0, 16);

const template = readFileSync(path.resolve(fileURLToPath(import.meta.url), "../../app", worker), "utf8");
const placeholder = 'const zefrobuild = { cache: "zefro", files: [] };';
if (!template.includes(placeholder)) {
    throw new Error(`${worker} has no line ${placeholder}`);
}
const filled = `const zefrobuild = ${JSON.stringify({ cache: `zefro-${version}-${build}`, files }, null, 1)};`;
writeFileSync(path.join(site, worker), template.replace(placeholder, () => filled));
console.log(`${worker}: ${files.length} files, cache zefro-${version}-${build}`);
