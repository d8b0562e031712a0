// The page's terminal: xterm.js sized to the window, its keys to the program's runs, the new-run button, a handle for the tests.
"use strict";

(function () {
    const box = document.getElementById("terminale");
    const fontFamily = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
    fitvisualviewport(document.documentElement);
    const opened = fittedsize(box, fontFamily);
    const term = new Terminal({
        cols: opened.cols,
        rows: opened.rows,
        fontSize: opened.fontSize,
        fontFamily,
        convertEol: true, // the program ends its lines with a bare "\n"
        screenReaderMode: true,
        scrollback: 5000, // a run of several reports, kept whole
    });
    term.open(box);
    zefroruns.attach(term);
    fitterminalalways(term, box, opened);
    passtypedtext(term);
    zefroruns.onexpect = answerfield(term.textarea);
    term.onData((data) => zefroruns.input(data));
    document.getElementById("nuova").addEventListener("click", () => zefroruns.start());
    term.focus();
    keepoffline(zefroruns.firstwait);

    // For the tests: the terminal, and where the run stands.
    window.zefropage = {
        terminal: term,
        get runs() {
            return zefroruns.runs;
        },
        get ended() {
            return zefroruns.ended;
        },
        get waiting() {
            return zefroruns.waiting;
        },
        get keymode() {
            return zefroruns.keymode;
        },
        // The current run's reports as the program handed them over (reports.js).
        get reports() {
            return zefroreports.reports;
        },
    };
})();
