// The program's WebAssembly, compiled once for every run (again after a failure): fetched as a binary where the page is hosted, from its base64 script where it is opened from disk.
import { loadpart } from "../page/latepart.js";

const binary = "zefro-web.wasm";
const script = "zefro-wasm.js";

// A promise of the compiled WebAssembly.Module, fetched anew at each call.
// Started as the page's script runs, it compiles (off the page's thread,
// where the browser can) while the page draws.
export function compileprogram() {
    try {
        return /^https?:$/.test(location.protocol) ? compilefetched(fetch(binary)) : compilescript();
    } catch (error) {
        return Promise.reject(error);
    }
}

// The fetch began in the document's head (preload.js), so this one is
// answered by it. Streaming compiles as the bytes arrive, but takes only a
// response sent as application/wasm: from a host that sends the file as
// something else it is compiled from its bytes, with nothing said.
async function compilefetched(fetched) {
    const response = await fetched;
    if (!response.ok) {
        throw new Error(`${binary}: ${response.status}`);
    }
    const type = response.headers.get("Content-Type") || "";
    if (WebAssembly.compileStreaming && /^application\/wasm\s*(;|$)/i.test(type)) {
        return WebAssembly.compileStreaming(response);
    }
    return WebAssembly.compile(await response.arrayBuffer());
}

// From disk a page may run a script beside it but not fetch a file there: the
// base64 copy, only from disk, asked for as the page's later parts are (the
// head's preload.js has started fetching it). It leaves its text on its own
// element rather than in a global; a copy that did not load is asked for again.
async function compilescript() {
    return WebAssembly.compile(decode(await loadpart("zefro-wasm")));
}

// The browser's own decoder where it has one: a loop over the program's
// bytes (some 68 000) costs the loading page a few milliseconds more.
function decode(base64) {
    if (typeof base64 !== "string") {
        throw new Error(`${script} held no program`);
    }
    if (Uint8Array.fromBase64) {
        return Uint8Array.fromBase64(base64);
    }
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) {
        bytes[i] = text.charCodeAt(i);
    }
    return bytes;
}
