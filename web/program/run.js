// One run of the program: its instance, its input, its answer log and its reports, and what it shows through the page's outlet until the page drops it.
import { LineDiscipline } from "../console/linediscipline.js";
import { programinput } from "../console/programinput.js";
import { linktyping } from "../link/linktyping.js";
import { AnswerLog } from "./answerlog.js";
import { checkedcalls } from "./pagecalls.js";

// Where a dropped run's output goes: nowhere, and it hears nothing back.
const nowhere = Object.freeze({
    write: () => "",
    echo() {},
    expect() {},
    waiting() {},
    status() {},
    reported() {},
    firstwait() {},
});

// What the notice says of a run in each state.
const statustext = {
    starting: "Avvio del programma…",
    running: "Scrivi le risposte e premi Invio.",
    ended: "Il programma è terminato: Invio o R per ricominciare.",
    aborted: "Il programma si è interrotto: Invio o R per ricominciare.",
    unstarted: "Il programma non si è avviato: Invio o R per riprovare.",
};

// Whether an error is the program's own: a trap in its WebAssembly, or an
// error its glue (zefro-web.js) throws, where it was thrown (an error event's
// file, or the first place a stack names).
export function programfault(error, filename = "") {
    if (error instanceof WebAssembly.RuntimeError) {
        return true;
    }
    const where = filename || /[^\s(@]+\.js(?=:\d)/.exec(String(error?.stack ?? ""))?.[0] || "";
    return /(^|\/)zefro-web\.js$/.test(where);
}

// A report's text as a rider would paste it: each line with its own spaces,
// ending with the table's last row and one line end.
function reporttext(text) {
    const lines = text.split("\n");
    while (lines.length > 0 && lines.at(-1).trim() === "") {
        lines.pop();
    }
    return lines.length === 0 ? "" : lines.join("\n") + "\n";
}

export class Run {
    // `opened`: the answer lines of the link that opened it, typed in as the
    // program asks for them, and a word the notice keeps in front of its own
    // (what trying the run again starts again). `to`: where it shows what it
    // does, { write(data) → plain text added, echo(text), expect(kind),
    // waiting(what or null), status(run), reported(run), firstwait(forkey) }.
    constructor({ answers = [], notice = "" } = {}, to = nowhere) {
        this.opened = { answers, notice };
        this.to = to;
        this.line = new LineDiscipline();
        this.typing = linktyping(this.line, answers);
        this.input = programinput(this.line, () => this.typing.typenext(), (on) => this.riderwaits(on));
        this.log = new AnswerLog();
        this.printed = []; // the reports, each { report, text }: the program's value and its text as printed
        this.printing = null; // the text of the report being printed, from reportstarts to report
        this.asked = { kind: "character", question: null, choices: [] }; // what the next read is for
        this.state = "starting"; // then running; ended, aborted or unstarted for good
        this.pageerror = null; // a fault of the page's own, told until the state changes
        this.alive = false; // its instance has begun and not ended
    }

    // The program's instance, made by `create` (the glue's createZefro) from
    // `program`, a promise of the compiled WebAssembly.Module.
    start(program, create) {
        this.alive = true;
        try {
            create({
                zefroterminal: this.calls(),
                // Each run a new instance of the one compiled module.
                instantiateWasm: (imports, receive) => {
                    program.then((module) => WebAssembly.instantiate(module, imports)).then(receive, (error) => this.notstarted(error));
                    return {};
                },
                onExit: () => this.over("ended"),
                onAbort: () => this.over("aborted"),
            }).then(
                () => this.started(),
                (error) => this.notstarted(error)
            );
        } catch (error) {
            this.notstarted(error);
        }
    }

    // The calls the program makes to the page (pagecalls.js).
    calls() {
        return checkedcalls({
            write: (bytes) => this.output(bytes),
            // The page's later parts wait until the program first waits for
            // the rider: a read that finds nothing typed for it (not the
            // pause whose key was held at the first screen), for one key or
            // for an answer.
            read: () => {
                const bytes = this.input.read();
                if (this.line.waiting) {
                    this.to.firstwait(this.line.keymode);
                }
                return bytes;
            },
            takewaiting: () => this.input.takewaiting(),
            setkeymode: (on) => this.input.setkeymode(on),
            expectanswer: (kind, question, choices) => this.expect(kind, question, choices),
            passbegins: () => this.log.passbegins(),
            answer: (question, text) => this.log.taken(question, text),
            echo: (text) => this.to.echo(text),
            reportstarts: () => {
                this.printing = "";
            },
            report: (report) => this.reported(report),
        });
    }

    // The run is no longer the page's: what it still does reaches no one, and
    // its input ends, so that its program writes its closing notes to no one
    // and exits.
    drop() {
        this.to = nowhere;
        this.line.endinput();
    }

    output(bytes) {
        const text = this.to.write(bytes);
        if (this.printing !== null) {
            this.printing += text;
        }
    }

    // The report just printed, as the program made it, paired with its text;
    // the answer log knows which pass made it before anyone is told.
    reported(report) {
        this.printed.push({ report, text: reporttext(this.printing ?? "") });
        this.printing = null;
        this.log.reported();
        this.to.reported(this);
    }

    expect(kind, question = null, choices = []) {
        this.asked = { kind, question, choices };
        this.line.expect(kind);
        this.to.expect(kind);
    }

    // Told when a read starts waiting for the rider (programinput.js), and
    // when it no longer does: what it waits for, with the answer last taken
    // for the same question.
    riderwaits(on) {
        this.to.waiting(on ? { ...this.asked, earlier: this.log.latest(this.asked.question) } : null);
    }

    started() {
        if (this.state === "starting") {
            this.setstate("running");
        }
    }

    // The compiled program could not be had, or made no instance: the rider
    // is told, and may try again; the reason is for whoever opens the console.
    notstarted(error) {
        console.error("zefro: il programma non si è avviato", error);
        this.alive = false;
        this.finish("unstarted");
    }

    over(state) {
        this.alive = false;
        this.to.firstwait(false);
        this.finish(state);
    }

    // The run ends as `state` says: nothing more is waited for.
    finish(state) {
        if (!this.ended) {
            this.riderwaits(false);
            this.expect("character");
            this.setstate(state);
        }
    }

    setstate(state) {
        this.state = state;
        this.pageerror = null;
        this.to.status(this);
    }

    // An error the page heard of while this run was its own. A trap in the
    // program surfaces as an uncaught error or, when it happens as the program
    // resumes after a wait, a rejected promise nobody handles; not through
    // onAbort. An error of the page's own (the chart, the copy) ends no run:
    // it is told, and the run goes on. Opened from disk, the page hears of an
    // error but not what or where it was: the program's it is then only if the
    // program is not waiting for the rider, since an error can reach the page
    // only between the program's steps, and one that stops it leaves it not
    // waiting.
    failed(error, filename) {
        if (this.ended) {
            return;
        }
        const unknown = error === null || error === undefined;
        if (programfault(error, filename) || (unknown && !this.line.waiting)) {
            this.finish("aborted");
        } else {
            console.error("zefro: errore nella pagina", error);
            this.pageerror = unknown ? "sconosciuto" : String(error.message ?? error);
            this.to.status(this);
        }
    }

    // What the rider does at the answer field: a line sent with Enter, Ctrl-D
    // with what the field held, one key at the pause.
    sendline(text) {
        this.typing.sendline(text);
    }

    sendend(text) {
        this.typing.sendend(text);
    }

    sendkey(key) {
        this.line.sendkey(key);
    }

    // The program's pause is shown before it runs: the rider's first key is
    // held for it (linediscipline.js).
    holdkey() {
        this.line.holdkey();
    }

    get ended() {
        return this.state === "ended" || this.state === "aborted" || this.state === "unstarted";
    }

    get unstarted() {
        return this.state === "unstarted";
    }

    // The program waits for input, all it wrote shown.
    get waiting() {
        return !this.ended && this.line.waiting;
    }

    get keymode() {
        return !this.ended && this.line.keymode;
    }

    // The answer last taken for the question asked, for ArrowUp; none at the pause.
    earlier() {
        return this.ended || this.line.keymode ? null : this.log.latest(this.asked.question);
    }

    get notice() {
        const own = this.pageerror === null ? statustext[this.state] : `Errore nella pagina (${this.pageerror}); il programma continua.`;
        return this.opened.notice === "" ? own : `${this.opened.notice}\n${own}`;
    }

    // The reports as the program handed them over, in order.
    get reports() {
        return this.printed.map(({ report }) => report);
    }

    // The last report's text, or null before the first.
    get lasttext() {
        return this.printed.at(-1)?.text ?? null;
    }

    // The answers that bring back the last two reports, one a line.
    get linklines() {
        return this.log.lines;
    }
}
