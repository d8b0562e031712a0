// The program's runs: each a new createZefro instance behind its own line discipline, its output in the page's log.
import { linktyping } from "../link/linktyping.js";
import { runanswers } from "../link/runanswers.js";
import { earlieranswers } from "../console/earlieranswers.js";
import { LineDiscipline } from "../console/linediscipline.js";
import { programinput } from "../console/programinput.js";
import { zefroreports } from "../report/reports.js";
import { checkedcalls } from "./pagecalls.js";

// Whether an error is the program's own: a trap in its WebAssembly, or an
// error its glue (zefro-web.js) throws, where it was thrown (an error event's
// file, or the first place a stack names).
function programfault(error, filename = "") {
    if (error instanceof WebAssembly.RuntimeError) {
        return true;
    }
    const where = filename || /[^\s(@]+\.js(?=:\d)/.exec(String(error?.stack ?? ""))?.[0] || "";
    return /(^|\/)zefro-web\.js$/.test(where);
}

// The runs of the program, which `compile` compiles (a promise of its
// WebAssembly.Module; asked again after a failure), in `view` (a LogView),
// the first with `first`'s answers and notice (see start). createZefro is the
// program's glue (zefro-web.js), a script of its own.
export function startruns(compile, view, first) {
    const notice = document.getElementById("avviso");
    const again = document.getElementById("nuova");

    let run = 0; // the current run's number; callbacks of an earlier one are ignored
    let program = null; // the compiled program, or null until it is asked for (again)
    let live = 0; // instances begun that have not ended yet
    let stop = () => {}; // ends the current run's input, so that its program ends
    let line = null; // the current run's line discipline
    let typed = null; // its link's answers typed in, the rider's lines held behind them (linktyping.js)
    let answers = runanswers(); // the current run's answers, for its link
    let given = earlieranswers(); // the answer it last took for each question, to give again
    let note = ""; // a line the notice keeps in front of what it says during the current run
    let ended = false;
    let opened = {}; // how the current run was started: what trying it again starts
    let unstarted = false; // the current run's program did not start
    let onnewrun = () => {}; // told when the rider starts a new run
    let expected = "character"; // what the program's next read is for: "number" or "character"
    let asked = { question: null, choices: [] }; // the question it answers, and a choice's answers
    let onexpect = () => {};
    let onwaiting = () => {};
    let firstread;
    const firstwait = new Promise((resolve) => (firstread = resolve));

    function say(text) {
        notice.textContent = note === "" ? text : `${note}\n${text}`;
    }

    function expect(kind, question = null, choices = []) {
        expected = kind;
        asked = { question, choices };
        line?.expect(kind);
        onexpect(kind);
    }

    // What the program waits for from the rider while a read waits for them
    // (programinput.js), with the answer last taken for the same question;
    // null once it no longer waits.
    function riderwaits(on) {
        onwaiting(on ? { kind: expected, ...asked, earlier: given.latest(asked.question) } : null);
    }

    function finish(text) {
        ended = true;
        riderwaits(false);
        expect("character");
        say(text);
        again.disabled = false;
    }

    // A new run; `answers`, a link's answer lines, are typed in as the program asks for them.
    function start({ answers: linked = [], notice: told = "" } = {}) {
        // A run replaced while it waits is told its input has ended: it
        // writes its closing notes to no one and exits, and nothing keeps it.
        stop();
        const thisrun = ++run;
        opened = { answers: linked, notice: told };
        note = told;
        ended = false;
        unstarted = false;
        expect("character");
        again.disabled = true;
        say("Avvio del programma…");
        view.reset();
        zefroreports.newrun();
        const discipline = new LineDiscipline((text) => view.echo(text));
        stop = () => discipline.endinput();
        line = discipline;
        const typing = (typed = linktyping(discipline, linked));
        const current = () => thisrun === run;
        // A line a read; the link's next answer when nothing else is sent.
        const input = programinput(
            discipline,
            () => typing.typenext(),
            (on) => current() && riderwaits(on)
        );
        answers = runanswers();
        given = earlieranswers();
        riderwaits(false);
        // A program that did not start is fetched and compiled anew next time.
        program ??= compile();
        const compiled = program;
        const notstarted = () => {
            if (program === compiled) {
                program = null;
            }
            if (current()) {
                unstarted = true;
                finish("Il programma non si è avviato: Invio o R per riprovare.");
            }
        };
        let over = false;
        const end = () => {
            if (!over) {
                over = true;
                --live;
            }
        };
        ++live;
        createZefro({
            // The calls the program makes to the page (pagecalls.js).
            zefroterminal: checkedcalls({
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
                        answers.reported();
                        zefroreports.printed(figures);
                    }
                },
                read: () => {
                    firstread();
                    return input.read();
                },
                takewaiting: () => input.takewaiting(),
                setkeymode: (on) => input.setkeymode(on),
                expectanswer: (kind, question, choices) => current() && expect(kind, question, choices),
                // Each answer the program takes: its question's name and the text taken, null for none.
                answer: (question, text) => {
                    if (current()) {
                        answers.taken(question, text);
                        given.taken(question, text);
                    }
                },
            }),
            // Each run a new instance of the one compiled module.
            instantiateWasm: (imports, receive) => {
                compiled
                    .then((module) => WebAssembly.instantiate(module, imports))
                    .then(
                        (instance) => receive(instance),
                        () => {
                            end();
                            notstarted();
                        }
                    );
                return {};
            },
            onExit: () => {
                end();
                if (current()) {
                    finish("Il programma è terminato: Invio o R per ricominciare.");
                }
            },
            onAbort: () => {
                end();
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
                end();
                notstarted();
            }
        );
    }

    // A trap in the program's WebAssembly surfaces as an uncaught error or,
    // when it happens as the program resumes after a wait, a rejected promise
    // nobody handles; not through onAbort. The rider is told, not left before a
    // silent page. An error of the page's own (the chart, the copy) ends no
    // run: it is told, and the run goes on. Opened from disk, the page hears
    // of an error but not what or where it was (and of a rejected promise not
    // at all): the program's it is then only if the program is not waiting
    // for the rider, since an error can reach the page only between the
    // program's steps, and one that stops it leaves it not waiting.
    const failed = (error, filename) => {
        if (ended) {
            return;
        }
        const unknown = error === null || error === undefined;
        if (programfault(error, filename) || (unknown && !line.waiting)) {
            finish("Il programma si è interrotto: Invio o R per ricominciare.");
        } else {
            console.error("zefro: errore nella pagina", error);
            say(`Errore nella pagina (${unknown ? "sconosciuto" : String(error.message ?? error)}); il programma continua.`);
        }
    };
    window.addEventListener("error", (event) => failed(event.error, event.filename));
    window.addEventListener("unhandledrejection", (event) => failed(event.reason));

    start(first);

    // Enter, R or the new-run button once the run has ended: a run whose
    // program did not start is tried again as it was (the link it opened
    // included); any other makes way for a new run, with no answers.
    function restart() {
        if (unstarted) {
            start(opened);
        } else {
            onnewrun();
            start();
        }
    }

    return {
        // What the rider does at the answer field (answerfield.js).
        rider: {
            line: (text) => typed.sendline(text),
            end: (text) => typed.sendend(text),
            key: (key) => line.sendkey(key),
            restart,
            keymode: () => !ended && line.keymode,
            ended: () => ended,
            earlier: () => (ended || line.keymode ? null : given.latest(asked.question)),
        },
        start,
        // Settled once a run first waits for the rider: the page is loaded and its program started.
        firstwait,
        // Told each time the rider starts a new run (not a run a link starts, nor one tried again).
        set onnewrun(handler) {
            onnewrun = handler;
        },
        // Told each time a read waits for the rider what it waits for,
        // { kind, question, choices, earlier } (see expect; earlier the answer
        // last taken for the question, or null), and null once it no longer does.
        set onwaiting(handler) {
            onwaiting = handler;
        },
        // Told, now and from now on, what kind of answer the program waits for.
        set onexpect(handler) {
            onexpect = handler;
            handler(expected);
        },
        get runs() {
            return run;
        },
        // Instances of the program begun and not yet ended, the current one among them.
        get live() {
            return live;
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
        // The answers that bring back the current run's last two reports, one a line.
        get answers() {
            return answers.lines;
        },
    };
}
