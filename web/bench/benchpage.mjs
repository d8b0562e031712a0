// What the benches' own pages share: a folder of their own with the site's font in it, and stylesheets bundled as the site's are.
import { cpSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

const web = path.resolve(fileURLToPath(import.meta.url), "../..");

// A new temporary folder for the page `name`, holding the site's font
// folder, so that the page and the site load the same font file; the caller
// removes it.
export function pagefolder(site, name) {
    const dir = mkdtempSync(path.join(tmpdir(), `zefro-${name}-`));
    cpSync(path.join(site, "inconsolata"), path.join(dir, "inconsolata"), { recursive: true });
    return dir;
}

// The stylesheets `styles` (paths as from web/, or packages found in
// `packages`) minified into the one file `outfile`; the font stays a file of its own.
export async function bundlestyles(styles, outfile, packages = []) {
    await build({
        stdin: { contents: styles.map((file) => `@import "${file}";\n`).join(""), resolveDir: web, loader: "css" },
        bundle: true,
        minify: true,
        external: ["*.woff2"],
        nodePaths: packages,
        outfile,
        logLevel: "warning",
    });
}
