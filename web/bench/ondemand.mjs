// Packages only the benches use (xterm.js for the reference page, Lighthouse), installed with npm the first time a bench needs them, each in a folder of its own under build/bench-packages: never a dependency of the page.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");
const folder = path.join(root, "build/bench-packages");

// The installed package's version, or null when it is not there.
function installedversion(dir, name) {
    try {
        return JSON.parse(readFileSync(path.join(dir, "node_modules", name, "package.json"), "utf8")).version;
    } catch {
        return null;
    }
}

// The folder holding `name` at exactly `version` (its node_modules inside),
// installed now unless an earlier run left it there.
export function ondemand(name, version) {
    const dir = path.join(folder, `${name.replace("/", "+")}@${version}`);
    if (installedversion(dir, name) !== version) {
        mkdirSync(dir, { recursive: true });
        console.error(`installing ${name}@${version} into ${path.relative(root, dir)}`);
        execFileSync("npm", ["install", "--no-save", "--no-audit", "--no-fund", "--no-package-lock", "--prefix", dir, `${name}@${version}`], {
            stdio: ["ignore", "ignore", "inherit"],
        });
        if (installedversion(dir, name) !== version) {
            throw new Error(`npm did not install ${name}@${version} into ${dir}`);
        }
    }
    return dir;
}

// The package's module as `import` would load it: its main file.
export async function importondemand(name, version) {
    const dir = path.join(ondemand(name, version), "node_modules", name);
    const { main = "index.js" } = JSON.parse(readFileSync(path.join(dir, "package.json"), "utf8"));
    return import(pathToFileURL(path.join(dir, main)).href);
}
