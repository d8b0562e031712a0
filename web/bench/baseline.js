// The baseline page's script: xterm.js alone, in the page's font and fitted as the page fits its terminal, screen-reader mode on, writing the program's start-up text.
import { Terminal } from "@xterm/xterm";
import { fittedsize } from "../terminal/fitterminal.js";
import { terminalfont, terminaloptions } from "../terminal/font.js";

// starttext.js, written beside the page by baseline.mjs, holds the text.
terminalfont(1000).then((fontFamily) => {
    const box = document.getElementById("terminale");
    const size = fittedsize(box, fontFamily);
    const term = new Terminal(terminaloptions(size, fontFamily));
    term.open(box);
    term.write(new TextEncoder().encode(globalThis.starttext));
});
