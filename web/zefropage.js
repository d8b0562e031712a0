// The page's runs: one xterm.js terminal, the line discipline between it and the program, a new run once one has ended.
"use strict";

(function () {
    const box = document.getElementById("terminale");
    const notice = document.getElementById("avviso");
    const again = document.getElementById("nuova");

    const fontFamily = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
    const term = new Terminal({
        cols: 80,
        ...fittedsize(box, fontFamily),
        fontFamily,
        convertEol: true, // the program ends its lines with a bare "\n"
        screenReaderMode: true,
        scrollback: 5000, // a run of several reports, kept whole
    });

    let run = 0; // the current run's number; callbacks of an earlier one are ignored
    let line = null; // the current run's line discipline
    let ended = false;
    let unwritten = 0; // writes xterm.js has not parsed yet

    // The program's bytes are a view into its memory, valid only now: xterm.js
    // parses later, so it gets a copy.
    function show(data) {
        ++unwritten;
        term.write(typeof data === "string" ? data : data.slice(), () => --unwritten);
    }

    function finish(text) {
        ended = true;
        notice.textContent = text;
        again.disabled = false;
    }

    function start() {
        const thisrun = ++run;
        ended = false;
        again.disabled = true;
        notice.textContent = "Avvio del programma…";
        if (thisrun > 1) {
            term.reset();
        }
        line = new LineDiscipline(show);
        const input = line;
        const current = () => thisrun === run;
        createZefro({
            zefroterminal: {
                write: (bytes) => current() && show(bytes),
                read: () => input.read(),
                takewaiting: () => input.takewaiting(),
                setkeymode: (on) => input.setkeymode(on),
            },
            onExit: () => {
                if (current()) {
                    finish("Il programma è terminato: Invio o R per ricominciare.");
                }
            },
            onAbort: (what) => {
                if (current()) {
                    finish("Il programma si è interrotto (" + what + "): Invio o R per ricominciare.");
                }
            },
        }).then(
            () => {
                if (current() && !ended) {
                    notice.textContent = "Scrivi le risposte e premi Invio.";
                }
            },
            (error) => {
                if (current()) {
                    finish("Il programma non si è avviato (" + error + "): Invio o R per riprovare.");
                }
            }
        );
        term.focus();
    }

    // The program starts first: its WebAssembly compiles while the terminal
    // lays itself out, and what it writes meanwhile waits in the terminal.
    start();
    term.open(box);
    fitterminalalways(term, box);
    passtypedtext(term);
    term.focus();

    term.onData((data) => {
        if (!ended) {
            line.input(data);
        } else if (/^[\rrR]/.test(data)) {
            start();
        }
    });
    again.addEventListener("click", start);

    // A trap in the program's WebAssembly surfaces as an uncaught error, not
    // through onAbort: the rider is told, not left before a silent terminal.
    // (Opened from disk, the browser hides the error's text from the page.)
    window.addEventListener("error", () => {
        if (!ended) {
            finish("Il programma si è interrotto: Invio o R per ricominciare.");
        }
    });

    // For the tests: the terminal, and where the run stands.
    window.zefropage = {
        terminal: term,
        get runs() {
            return run;
        },
        get ended() {
            return ended;
        },
        // The program waits for input and all it wrote is in the terminal's buffer.
        get waiting() {
            return !ended && line.waiting && unwritten === 0;
        },
        get keymode() {
            return line.keymode;
        },
    };
})();
