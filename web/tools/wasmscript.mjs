// Writes the program's WebAssembly as a classic script holding it in base64: a page opened from disk may run a script from its folder but not fetch a file there.
// Usage: node web/tools/wasmscript.mjs WASM SCRIPT   (the build runs it for the site)
import { readFileSync, writeFileSync } from "node:fs";
import { pathToFileURL } from "node:url";

// The script for `bytes`: it leaves their base64 on its own element, where
// the page (program/compile.js, through page/latepart.js) reads it, with no
// global.
export function wasmscript(bytes) {
    return (
        `// zefro's WebAssembly, ${bytes.length} bytes in base64 (made by the build from zefro-web.wasm), for the page opened from disk.\n` +
        `document.currentScript.zefropart = "${Buffer.from(bytes).toString("base64")}";\n`
    );
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [wasm, script] = process.argv.slice(2);
    if (!wasm || !script) {
        console.error("usage: node wasmscript.mjs WASM SCRIPT");
        process.exit(2);
    }
    writeFileSync(script, wasmscript(readFileSync(wasm)));
}
