// The page's runs of the program: the current one, the compiled program they share, and the page's parts it tells of the current run.
import { Run } from "./run.js";

export class Runs {
    // `compile()`: a promise of the program's WebAssembly.Module, asked again
    // after a run that could not start. `view`: the log (LogView). `notice`
    // and `again`: the footer's notice and its new-run button. `create()`:
    // the program's glue, createZefro (zefro-web.js, a script of its own).
    constructor(compile, view, { notice, again }, create = () => globalThis.createZefro) {
        this.compile = compile;
        this.view = view;
        this.notice = notice;
        this.again = again;
        this.create = create;
        this.program = null; // the compiled program, or null until it is asked for (again)
        this.current = null; // the run the page shows
        this.runs = 0; // runs begun
        this.begun = new Set(); // runs whose instance may still be alive
        // Each part that hears of the runs adds its listener to a list here:
        // none replaces another's.
        this.listeners = {
            run: [], // the current run, when it starts and after each of its reports
            expect: [], // what kind of answer the program waits for
            waiting: [], // what a read waiting for the rider waits for, or null
            newrun: [], // the rider starts a new run
        };
        // Settled when a run first waits for the rider (for an answer: at a
        // question), or ends without.
        this.firstwait = new Promise((resolve) => (this.waitedfirst = resolve));
        this.firstanswer = new Promise((resolve) => (this.answerwaitedfirst = resolve));
        // What the rider does at the answer field (answerfield.js).
        this.rider = {
            line: (text) => this.current.sendline(text),
            end: (text) => this.current.sendend(text),
            key: (key) => this.current.sendkey(key),
            restart: () => this.restart(),
            keymode: () => this.current.keymode,
            ended: () => this.current.ended,
            earlier: () => this.current.earlier(),
        };
    }

    // A new run in place of the current one, which is dropped: whatever it
    // still does reaches only itself. `opened`: a link's answers and notice.
    start(opened = {}) {
        const previous = this.current;
        previous?.drop();
        // A program that did not start is fetched and compiled anew.
        if (previous?.unstarted) {
            this.program = null;
        }
        this.program ??= this.compile();
        const run = new Run(opened, this.outlet());
        this.current = run;
        ++this.runs;
        this.view.reset();
        // The first screen the page was built with shows the program's pause
        // before the program runs: a key pressed there is kept for it.
        if (this.view.showsahead) {
            run.holdkey();
        }
        this.tell("expect", "character");
        this.tell("waiting", null);
        this.status(run);
        this.tell("run", run);
        for (const old of this.begun) {
            if (!old.alive) {
                this.begun.delete(old);
            }
        }
        this.begun.add(run);
        run.start(this.program, this.create());
    }

    // Enter, R or the new-run button once the run has ended: a run whose
    // program did not start is tried again as it was (the link it opened
    // included); any other makes way for a new run, with no answers.
    restart() {
        if (this.current.unstarted) {
            this.start(this.current.opened);
        } else {
            this.tell("newrun");
            this.start();
        }
    }

    // Where a run shows what it does, until it is dropped.
    outlet() {
        return {
            write: (data) => this.view.write(data),
            echo: (text) => this.view.echo(text),
            expect: (kind) => this.tell("expect", kind),
            waiting: (what) => this.tell("waiting", what),
            status: (run) => this.status(run),
            reported: (run) => this.afterreport(run),
            firstwait: (forkey) => {
                this.waitedfirst();
                if (!forkey) {
                    this.answerwaitedfirst();
                }
            },
        };
    }

    // The report's lines are drawn in the program's own task; what they feed
    // (the chart, the sheet, the address, the grid) is told in later tasks,
    // one listener a task, so a slow phone paints the report first and no
    // one task holds it all. A listener hears nothing of a run no longer
    // the page's.
    afterreport(run) {
        for (const listener of this.listeners.run) {
            setTimeout(() => {
                if (this.current === run) {
                    this.tellone(listener, run);
                }
            });
        }
    }

    status(run) {
        this.notice.textContent = run.notice;
        this.again.disabled = !run.ended;
    }

    // `listener(run)` hears of the current run now, at each new run and after
    // each of its reports, once the run's own state is up to date.
    listen(listener) {
        this.listeners.run.push(listener);
        if (this.current !== null) {
            listener(this.current);
        }
    }

    // `listener` hears of `event`, from now on: "expect" (the kind of answer
    // the program waits for), "waiting" (what a read waiting for the rider
    // waits for, or null) or "newrun" (the rider starts a new run).
    hear(event, listener) {
        this.listeners[event].push(listener);
    }

    // The listeners of `event` are told in the middle of the program's calls
    // (a report, a read): a listener's fault (the chart's, say) is thrown
    // later, the page's own, not into the program.
    tell(event, value) {
        for (const listener of this.listeners[event]) {
            this.tellone(listener, value);
        }
    }

    tellone(listener, value) {
        try {
            listener(value);
        } catch (error) {
            setTimeout(() => {
                throw error;
            });
        }
    }

    // An error the page heard of (its error and unhandledrejection events).
    failed(error, filename) {
        this.current?.failed(error, filename);
    }

    // Instances of the program begun and not yet ended, the current one among them.
    get live() {
        return [...this.begun].filter((run) => run.alive).length;
    }
}
