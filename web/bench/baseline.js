// The baseline page's script: xterm.js alone, opened as the page opens its terminal, writing the program's start-up text.
import { Terminal } from "@xterm/xterm";

// starttext.js, written beside the page by baseline.mjs, holds the text.
const text = globalThis.starttext;
const term = new Terminal({
    cols: 80,
    rows: 24,
    convertEol: true,
    screenReaderMode: true,
    scrollback: 5000,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
});
term.open(document.getElementById("terminale"));
term.write(new TextEncoder().encode(text));
