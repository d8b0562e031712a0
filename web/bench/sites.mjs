// The sites a bench measures, named on its command line (the built site by default; the previous build's beside it for a comparison), and the median the benches report.
import { statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const root = path.resolve(fileURLToPath(import.meta.url), "../../..");

// The options `options` (parseArgs's, each with a default) and the sites:
// [{ name, dir }], a site's name as given on the command line.
export function benchargs(options = {}) {
    const { values, positionals } = parseArgs({ options, allowPositionals: true });
    const named = positionals.length > 0 ? positionals : [path.join(root, "build/web/site")];
    const sites = named.map((name) => {
        const dir = path.resolve(name);
        if (!statSync(path.join(dir, "index.html"), { throwIfNoEntry: false })) {
            throw new Error(`no built site in ${dir}`);
        }
        return { name: path.relative(process.cwd(), dir) || ".", dir };
    });
    return { values, sites };
}

export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}
