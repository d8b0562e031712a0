// The program's runs: each a new createZefro instance behind its own line discipline, its output in the page's log.
import { linkinput } from "../link/linkinput.js";
import { LineDiscipline } from "../console/linediscipline.js";
import { zefroreports } from "../report/reports.js";

// The runs of the compiled program (a promise of its WebAssembly.Module) in
// `view` (a LogView), the first with `first`'s answers and notice (see
// start). createZefro is the program's glue (zefro-web.js), a script of its
// own.
export function startruns(program, view, first) {
    const notice = document.getElementById("avviso");
    const again = document.getElementById("nuova");

    let run = 0; // the current run's number; callbacks of an earlier one are ignored
    let line = null; // the current run's line discipline, behind its link's input (linkinput.js)
    let note = ""; // a line the notice keeps in front of what it says during the current run
    let ended = false;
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

    function finish(text) {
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
        view.reset();
        zefroreports.newrun();
        line = linkinput(new LineDiscipline((text) => view.echo(text)), answers);
        const input = line;
        const current = () => thisrun === run;
        createZefro({
            zefroterminal: {
                write: (bytes) => {
                    if (current()) {
                        zefroreports.output(bytes);
                        view.write(bytes);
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
    // silent page. (Opened from disk, the page hears of the error but not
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
        // What the rider does at the answer field (answerfield.js).
        rider: {
            line: (text) => line.sendline(text),
            end: (text) => line.sendend(text),
            key: (key) => line.sendkey(key),
            restart: () => start(),
            keymode: () => !ended && line.keymode,
            ended: () => ended,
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
        // The program waits for input, all it wrote in the log.
        get waiting() {
            return !ended && line.waiting;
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
