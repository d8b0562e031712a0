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

// A module's path from web/, as the bundles' metafiles and pagemodules.js name it.
const frompage = (file) => path.relative(web, path.resolve(web, file)).split(path.sep).join("/");

// The page's script hands a later part's script the modules they share
// (page/latepart.js, page/pagemodules.js), so that each module is in one
// script: a copy in each would load, and run, twice. `shared` are those
// modules' paths from web/.
//
// In the page's script, pagemodules.js exports every one of them.
function handover(shared) {
    const table = path.join(web, "page/pagemodules.js");
    return {
        name: "pagemodules",
        setup(build) {
            build.onLoad({ filter: /pagemodules\.js$/ }, (args) => {
                if (args.path !== table) {
                    return undefined;
                }
                const imports = shared.map((file, i) => `import * as m${i} from ${JSON.stringify(path.join(web, file))};`);
                const entries = shared.map((file, i) => `${JSON.stringify(file)}: m${i}`);
                return { contents: `${imports.join("\n")}\nexport const pagemodules = { ${entries.join(", ")} };\n`, resolveDir: web, loader: "js" };
            });
        },
    };
}

// In a later part's script, each of them is the page's, found on the
// script's own element as it runs: each export taken from there by name.
function takeover(shared) {
    return {
        name: "frompage",
        setup(build) {
            build.onResolve({ filter: /^\./ }, (args) => {
                const file = frompage(path.resolve(args.resolveDir, args.path));
                return shared.includes(file) ? { path: file, namespace: "frompage" } : undefined;
            });
            build.onLoad({ filter: /.*/, namespace: "frompage" }, async (args) => {
                const names = await exportsof(args.path);
                const taken = names.map((name) => (name === "default" ? "export default module.default;" : `export const ${name} = module.${name};`));
                return { contents: `const module = document.currentScript.zefromodules[${JSON.stringify(args.path)}];\n${taken.join("\n")}\n`, loader: "js" };
            });
        },
    };
}

// The names a module exports (`file`, its path from web/).
async function exportsof(file) {
    const built = await build({ entryPoints: [path.join(web, file)], write: false, metafile: true, format: "esm", outdir: web, logLevel: "warning" });
    return Object.values(built.metafile.outputs).flatMap((output) => output.exports ?? []);
}

// The script of `entry` (a module) for the site's `name`.js, its source map
// and the modules it holds (their paths from web/), built with `plugins`;
// nothing written.
async function script(entry, name, plugins = []) {
    const built = await build({
        entryPoints: [path.resolve(web, entry)],
        bundle: true,
        minify: true,
        format: "iife",
        target,
        sourcemap: "external",
        outfile: path.join(web, `${name}.js`),
        write: false,
        metafile: true,
        plugins,
        logLevel: "warning",
    });
    const modules = Object.keys(built.metafile.inputs).filter((input) => !input.includes(":")).map(frompage);
    return { files: built.outputFiles, modules };
}

// The stylesheets `styles` (imported in that order, paths as from web/) as
// one, for the site's `name`.css; nothing written.
async function stylesheet(styles, name, site) {
    if (styles.length === 0) {
        return [];
    }
    const built = await build({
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
    return built.outputFiles;
}

// The page's script and stylesheet, and those of each later part (`parts`,
// each { entry, styles, name } as the page's `page`), into `site`, each
// script's source map into `maps`. A module the page's script and a part's
// share is the page's; one two parts share but the page does not is an error,
// as is any module found in two scripts.
export async function bundle({ page, parts, site, maps }) {
    const alone = await Promise.all(parts.map(({ entry, name }) => script(entry, name)));
    const { modules: pagealone } = await script(page.entry, page.name);
    const shared = [...new Set(alone.flatMap(({ modules }) => modules))].filter((file) => pagealone.includes(file)).sort();
    const built = [
        { ...page, ...(await script(page.entry, page.name, [handover(shared)])) },
        ...(await Promise.all(parts.map(async (part) => ({ ...part, ...(await script(part.entry, part.name, [takeover(shared)])) })))),
    ];
    const holders = new Map();
    for (const { name, modules } of built) {
        for (const file of modules.filter((file) => file !== "page/pagemodules.js" || name === page.name)) {
            holders.set(file, [...(holders.get(file) ?? []), name]);
        }
    }
    const twice = [...holders].filter(([, names]) => names.length > 1);
    if (twice.length > 0) {
        throw new Error(`modules in more than one script: ${twice.map(([file, names]) => `${file} (${names.join(", ")})`).join("; ")}`);
    }
    mkdirSync(maps, { recursive: true });
    mkdirSync(site, { recursive: true });
    for (const { name, styles, files } of built) {
        for (const file of files) {
            writeFileSync(path.join(file.path.endsWith(".map") ? maps : site, path.basename(file.path)), file.contents);
        }
        for (const file of await stylesheet(styles, name, site)) {
            writeFileSync(file.path, file.contents);
        }
    }
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [site, maps] = process.argv.slice(2);
    if (!site || !maps) {
        console.error("usage: node bundle.mjs SITE MAPS");
        process.exit(2);
    }
    await bundle({
        page: { entry: "page/zefropage.js", styles: ["./console/font.css", "./page/zefro.css", "./console/log.css", "./console/proposals.css"], name: "page" },
        parts: [
            // The grid of nearby primaries, a script and stylesheet of their
            // own that the page asks for only when the grid is first wanted.
            { entry: "grid/gridscript.js", styles: ["./grid/grid.css"], name: "grid" },
            // The report panel (the chart, the report's copy and share, the
            // sheet to print and its stylesheet), asked for once the program
            // first waits for the rider, or when the rider opens the chart:
            // nothing a first visit needs before the pause.
            { entry: "report/chartscript.js", styles: ["./report/chart.css", "./report/sheet.css"], name: "chart" },
        ],
        site,
        maps,
    });
    // The page as the build configured it, without its comments and
    // indentation, which are for whoever reads the source (it holds no
    // preformatted text): a first visit need not carry them.
    const index = path.join(site, "index.html");
    writeFileSync(index, readFileSync(index, "utf8").replace(/[ \t]*<!--[\s\S]*?-->[ \t]*\n?/g, "").replace(/^[ \t]+/gm, ""));
    // The head's small script, as it is but minified.
    await build({ entryPoints: [path.join(web, "page/preload.js")], minify: true, target, outfile: path.join(site, "preload.js"), logLevel: "warning" });
}
