// The reference page's script: xterm.js alone, as a terminal page would open it: its font waited for (a second at most), 80 columns fitted to the window, screen-reader mode on, then the program's start-up text written.
import { Terminal } from "@xterm/xterm";

const fallbacks = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
const columns = 80;

// Inconsolata if it loads within a second, else the fallbacks alone (a
// terminal measures its cells once, in the font it has when it opens).
function terminalfont() {
    const loaded = document.fonts.load('16px "Inconsolata"').then(
        (faces) => (faces.length > 0 ? `"Inconsolata", ${fallbacks}` : fallbacks),
        () => fallbacks
    );
    return Promise.race([loaded, new Promise((resolve) => setTimeout(() => resolve(fallbacks), 1000))]);
}

// The largest size, in quarter pixels up to 32, at which the columns fit the
// box, and the rows that fill it; cells measured as xterm.js measures them.
function fittedsize(box, fontFamily) {
    const probe = document.createElement("span");
    probe.textContent = "W".repeat(32);
    probe.style.cssText = "position:absolute;visibility:hidden;white-space:pre;font-kerning:none";
    probe.style.fontFamily = fontFamily;
    box.append(probe);
    const cell = (size) => {
        probe.style.fontSize = size + "px";
        return { width: probe.offsetWidth / 32, height: probe.offsetHeight };
    };
    const width = box.clientWidth;
    let fontSize = Math.min(32, Math.floor((4 * 100 * width) / (columns * cell(100).width)) / 4);
    while (fontSize > 4 && cell(fontSize).width * columns > width) {
        fontSize -= 0.25;
    }
    const rows = Math.max(2, Math.floor((box.clientHeight - 8) / cell(fontSize).height));
    probe.remove();
    return { fontSize, rows };
}

terminalfont().then((fontFamily) => {
    const box = document.getElementById("terminale");
    const { fontSize, rows } = fittedsize(box, fontFamily);
    const term = new Terminal({ cols: columns, rows, fontSize, fontFamily, convertEol: true, screenReaderMode: true, scrollback: 5000 });
    term.open(box);
    term.write(new TextEncoder().encode(globalThis.starttext));
});
