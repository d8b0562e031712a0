// The terminal's font, waited for before the terminal opens (xterm.js measures its cell once, on opening, in whatever font is there), and the terminal's options.

// The family as xterm.js is given it: Inconsolata once loaded, else the
// fallbacks alone (so that it cannot arrive later, in cells measured for
// another font).
export const fallbackfonts = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
const family = "Inconsolata";

// Resolves to the font family to open the terminal in: Inconsolata if it
// loads within `limit` milliseconds, else the fallbacks.
export function terminalfont(limit) {
    const withfont = `"${family}", ${fallbackfonts}`;
    if (!document.fonts) {
        return Promise.resolve(fallbackfonts);
    }
    const loaded = document.fonts.load(`16px "${family}"`).then(
        (faces) => (faces.length > 0 ? withfont : fallbackfonts),
        () => fallbackfonts
    );
    const late = new Promise((resolve) => setTimeout(() => resolve(fallbackfonts), limit));
    return Promise.race([loaded, late]);
}

// xterm.js's options for the page's terminal (and the benches' baseline,
// which opens its terminal alike): a size from fittedsize, a family from
// terminalfont.
export function terminaloptions(size, fontFamily) {
    return {
        cols: size.cols,
        rows: size.rows,
        fontSize: size.fontSize,
        fontFamily,
        convertEol: true, // the program ends its lines with a bare "\n"
        screenReaderMode: true,
        scrollback: 5000, // a run of several reports, kept whole
    };
}
