// Bundles the page: its modules into one minified classic script, and its stylesheets into one minified stylesheet.
// Usage: node web/tools/bundle.mjs SITE MAPS   (the build runs it; the script's source map goes to MAPS, not into the site)
// A classic script, not a module, keeps the page opening from disk: browsers
// load no module from a file: URL.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { build } from "esbuild";

const web = path.resolve(fileURLToPath(import.meta.url), "../..");

// Browsers a rider may have: the page uses nothing newer.
const target = ["chrome111", "firefox115", "safari16.4"];

// `entry` (a module) as `name`.js, and the stylesheets `styles` (imported in
// that order, paths as from web/) as `name`.css, into `site`; the script's
// source map into `maps`.
export async function bundle({ entry, styles, name, site, maps }) {
    const script = await build({
        entryPoints: [path.resolve(web, entry)],
        bundle: true,
        minify: true,
        format: "iife",
        target,
        sourcemap: "external",
        outfile: path.join(maps, `${name}.js`),
        write: false,
        logLevel: "warning",
    });
    const style = styles.length === 0 ? null : await build({
        stdin: { contents: styles.map((file) => `@import "${file}";\n`).join(""), resolveDir: web, loader: "css" },
        bundle: true,
        minify: true,
        target,
        // The font stays a file of its own, beside the stylesheet in the site.
        external: ["*.woff2"],
        outfile: path.join(site, `${name}.css`),
        write: false,
        logLevel: "warning",
    });
    mkdirSync(maps, { recursive: true });
    mkdirSync(site, { recursive: true });
    for (const file of script.outputFiles) {
        const into = file.path.endsWith(".map") ? maps : site;
        writeFileSync(path.join(into, path.basename(file.path)), file.contents);
    }
    for (const file of style?.outputFiles ?? []) {
        writeFileSync(file.path, file.contents);
    }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [site, maps] = process.argv.slice(2);
    if (!site || !maps) {
        console.error("usage: node bundle.mjs SITE MAPS");
        process.exit(2);
    }
    await bundle({ entry: "page/zefropage.js", styles: ["./console/font.css", "./page/zefro.css", "./console/log.css", "./console/proposals.css"], name: "page", site, maps });
    // The grid of nearby primaries, a script and stylesheet of their own that
    // the page asks for only when the grid is first wanted.
    await bundle({ entry: "grid/gridscript.js", styles: ["./grid/grid.css"], name: "grid", site, maps });
    // The report panel (the chart, the report's copy and share, the sheet to
    // print and its stylesheet), asked for once the program first waits for
    // the rider, or when the rider opens the chart: nothing a first visit
    // needs before the pause.
    await bundle({ entry: "report/chartscript.js", styles: ["./report/sheet.css"], name: "chart", site, maps });
    // The page as the build configured it, without its comments and
    // indentation, which are for whoever reads the source (it holds no
    // preformatted text): a first visit need not carry them.
    const index = path.join(site, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace(/[ \t]*<!--[\s\S]*?-->[ \t]*\n?/g, "").replace(/^[ \t]+/gm, ""));
    // The head's small script, as it is but minified.
    await build({ entryPoints: [path.join(web, "page/preload.js")], minify: true, target, outfile: path.join(site, "preload.js"), logLevel: "warning" });
}
