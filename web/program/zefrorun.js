// The program's runs: each a new createZefro instance behind its own line discipline, its output held until the page's terminal is there.
import { linkinput } from "../link/linkinput.js";
import { LineDiscipline } from "../terminal/linediscipline.js";
import { zefroreports } from "../report/reports.js";

// The runs of the compiled program (a promise of its WebAssembly.Module), the
// first with `first`'s answers and notice (see start). createZefro is the
// program's glue (zefro-web.js), a script of its own.
export function startruns(program, first) {
    const notice = document.getElementById("avviso");
    const again = document.getElementById("nuova");

    let term = null; // the page's terminal, once it is open
    let held = []; // output written before that
    let run = 0; // the current run's number; callbacks of an earlier one are ignored
    let line = null; // the current run's line discipline, behind its link's input (linkinput.js)
    let note = ""; // a line the notice keeps in front of what it says during the current run
    let ended = false;
    let unwritten = 0; // writes xterm.js has not parsed yet
    let expected = "character"; // what the program's next read is for: "number" or "character"
    let onexpect = () => {};
    let firstread;
    const firstwait = new Promise((resolve) => (firstread = resolve));

    function say(text) {
        notice.textContent = note === "" ? text : `${note}\n${text}`;
    }

    function expect(kind) {
        expected = kind;
        line?.expect(kind);
        onexpect(kind);
    }

    // The program's bytes are a view into its memory, valid only now: they
    // are drawn later, so they are copied.
    function show(data) {
        const copy = typeof data === "string" ? data : data.slice();
        if (term === null) {
            held.push(copy);
            return;
        }
        ++unwritten;
        term.write(copy, () => --unwritten);
    }

    function finish(text) {
        // No cursor once nothing more can be typed; the next run's reset brings it back.
        show("\x1b[?25l");
        ended = true;
        expect("character");
        say(text);
        again.disabled = false;
    }

    // A new run; `answers`, a link's answer lines, are typed in as the program asks for them.
    function start({ answers = [], notice: told = "" } = {}) {
        const thisrun = ++run;
        note = told;
        ended = false;
        expect("character");
        again.disabled = true;
        say("Avvio del programma…");
        if (term !== null) {
            term.reset();
            term.focus();
        }
        zefroreports.newrun();
        line = linkinput(new LineDiscipline(show), answers);
        const input = line;
        const current = () => thisrun === run;
        createZefro({
            zefroterminal: {
                write: (bytes) => {
                    if (current()) {
                        zefroreports.output(bytes);
                        show(bytes);
                    }
                },
                // Where each report's text lies in the output, and its figures (reports.js).
                reportstarts: () => current() && zefroreports.starts(),
                report: (figures) => {
                    if (current()) {
                        input.reported();
                        zefroreports.printed(figures);
                    }
                },
                read: () => {
                    firstread();
                    return input.read();
                },
                takewaiting: () => input.takewaiting(),
                setkeymode: (on) => input.setkeymode(on),
                expectanswer: (kind) => {
                    if (current()) {
                        input.asked();
                        expect(kind);
                    }
                },
            },
            // Each run a new instance of the one compiled module.
            instantiateWasm: (imports, receive) => {
                program
                    .then((module) => WebAssembly.instantiate(module, imports))
                    .then(
                        (instance) => receive(instance),
                        () => current() && finish("Il programma non si è avviato: Invio o R per riprovare.")
                    );
                return {};
            },
            onExit: () => {
                if (current()) {
                    finish("Il programma è terminato: Invio o R per ricominciare.");
                }
            },
            onAbort: () => {
                if (current()) {
                    finish("Il programma si è interrotto: Invio o R per ricominciare.");
                }
            },
        }).then(
            () => {
                if (current() && !ended) {
                    say("Scrivi le risposte e premi Invio.");
                }
            },
            () => {
                if (current()) {
                    finish("Il programma non si è avviato: Invio o R per riprovare.");
                }
            }
        );
    }

    // A trap in the program's WebAssembly surfaces as an uncaught error or,
    // when it happens as the program resumes after a wait, a rejected promise
    // nobody handles; not through onAbort. The rider is told, not left before a
    // silent terminal. (Opened from disk, the page hears of the error but not
    // its text, and of the rejected promise not at all.)
    const failed = () => {
        if (!ended) {
            finish("Il programma si è interrotto: Invio o R per ricominciare.");
        }
    };
    window.addEventListener("error", failed);
    window.addEventListener("unhandledrejection", failed);

    start(first);

    return {
        // The terminal is open: what the program wrote so far goes to it.
        attach(terminal) {
            term = terminal;
            const early = held;
            held = [];
            early.forEach(show);
        },
        // Keys typed at the terminal: the run's input, or, once it has ended, Enter or R for a new one.
        input(data) {
            if (!ended) {
                line.input(data);
            } else if (/^[\rrR]/.test(data)) {
                start();
            }
        },
        start,
        // Settled once a run first waits for the rider: the page is loaded and its program started.
        firstwait,
        // Told, now and from now on, what kind of answer the program waits for.
        set onexpect(handler) {
            onexpect = handler;
            handler(expected);
        },
        get runs() {
            return run;
        },
        get ended() {
            return ended;
        },
        // The program waits for input and all it wrote is in the terminal's buffer.
        get waiting() {
            return !ended && term !== null && line.waiting && unwritten === 0;
        },
        get keymode() {
            return line.keymode;
        },
        // The answer lines the current run had read when its last report came out.
        get answers() {
            return line.answers;
        },
    };
}
