// The benches' reference page: xterm.js 6.0.0 alone writing the program's start-up text, bundled as the site's script is, with xterm.js installed for the benches alone.
import { copyFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";
import { starttext } from "./baseline.mjs";
import { bundlestyles, pagefolder } from "./benchpage.mjs";
import { ondemand } from "./ondemand.mjs";

const bench = path.dirname(fileURLToPath(import.meta.url));

// The reference page in a folder of its own, beside the site's font.
export async function referencesite(site) {
    const packages = [path.join(ondemand("@xterm/xterm", "6.0.0"), "node_modules")];
    const dir = pagefolder(site, "reference");
    await build({
        entryPoints: [path.join(bench, "reference.js")],
        bundle: true,
        minify: true,
        format: "iife",
        nodePaths: packages,
        outfile: path.join(dir, "reference.js"),
        logLevel: "warning",
    });
    await bundlestyles(["@xterm/xterm/css/xterm.css", "./bench/reference.css"], path.join(dir, "reference.css"), packages);
    copyFileSync(path.join(bench, "reference.html"), path.join(dir, "index.html"));
    writeFileSync(path.join(dir, "starttext.js"), `var starttext = ${JSON.stringify(starttext(site))};\n`);
    return dir;
}
