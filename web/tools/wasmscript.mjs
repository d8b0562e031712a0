// Writes the program's WebAssembly as a classic script holding it in base64: a page opened from disk may run a script from its folder but not fetch a file there.
// Usage: node web/tools/wasmscript.mjs WASM SCRIPT   (the build runs it for the site)
import { readFileSync, writeFileSync } from "node:fs";

const [wasm, script] = process.argv.slice(2);
if (!wasm || !script) {
    console.error("usage: node wasmscript.mjs WASM SCRIPT");
    process.exit(2);
}
const bytes = readFileSync(wasm);
writeFileSync(
    script,
    `// zefro's WebAssembly, ${bytes.length} bytes in base64 (made by the build from zefro-web.wasm): zefrorun.js compiles it once for every run.\n` +
        `var zefrowasm = "${bytes.toString("base64")}";\n`
);
