// The grid's figures: passes of the program's dialogue on an instance of its own, out of sight, each pass's report handed back as the program made it.
import { checkedcalls } from "../program/pagecalls.js";

const encoder = new TextEncoder();
const nothing = new Uint8Array(0); // what the program finds when it asks at each question whether answers wait

// Reports kept for passes already run: a grid moved by a tooth or two, as a
// tap on a cell next to the report's moves it, needs passes for its new
// rows or columns only.
const kept = 1000;

// The answer that asks the program for another pass, as a rider types it at
// the question after a report.
export const morepasses = "s";

export class GridPasses {
    // `program()`: a promise of the compiled WebAssembly.Module the page's
    // runs share; `create()`: the program's glue, createZefro.
    constructor(program, create) {
        this.program = program;
        this.create = create;
        this.alive = false; // an instance is running and waits at its next pass
        this.passed = false; // it has made a report, so its next pass needs asking for
        this.queued = nothing; // answers sent, not yet read by the program
        this.pendingread = null; // the program's read waiting for answers
        this.keymode = false;
        this.job = null; // the passes under way: { count, reports, resolve, reject }
        this.chain = Promise.resolve(); // the grids asked for, one after another
        this.instance = 0; // which instance the calls are heard from: an older one is ignored
        this.known = new Map(); // a pass's answers, one a line joined by "~", to the report it made
    }

    // The reports of `passes`, each a list of answers (one a line), in order:
    // those not known yet run one after another on the same instance, the
    // first grid's after the program's start.
    reports(passes) {
        const run = this.chain.then(() => this.runnew(passes));
        this.chain = run.catch(() => {});
        return run;
    }

    async runnew(passes) {
        const keys = passes.map((answers) => answers.join("~"));
        const missing = passes.filter((_, index) => !this.known.has(keys[index]));
        const made = await this.runpasses(missing);
        missing.forEach((answers, index) => this.keep(answers.join("~"), made[index]));
        return keys.map((key) => this.known.get(key));
    }

    // The oldest reports make way once there are more than `kept`.
    keep(key, report) {
        this.known.delete(key);
        this.known.set(key, report);
        for (const old of this.known.keys()) {
            if (this.known.size <= kept) {
                break;
            }
            this.known.delete(old);
        }
    }

    runpasses(passes) {
        if (passes.length === 0) {
            return Promise.resolve([]);
        }
        if (!this.alive) {
            this.begin();
        }
        const lines = passes.flatMap((answers, index) => (index > 0 || this.passed ? [morepasses, ...answers] : answers));
        return new Promise((resolve, reject) => {
            this.job = { count: passes.length, reports: [], resolve, reject };
            this.send(lines.map((line) => line + "\n").join(""));
        });
    }

    // A new instance of the one compiled program, its output unseen.
    begin() {
        this.alive = true;
        this.passed = false;
        this.queued = nothing;
        const own = ++this.instance;
        const fail = (why) => own === this.instance && this.stop(why);
        try {
            this.create()({
                zefroterminal: this.calls(own),
                instantiateWasm: (imports, receive) => {
                    this.program().then((module) => WebAssembly.instantiate(module, imports)).then(receive, fail);
                    return {};
                },
                onExit: () => fail(new Error("the grid's program ended")),
                onAbort: (what) => fail(new Error(`the grid's program stopped: ${what}`)),
            }).catch(fail);
        } catch (error) {
            fail(error);
        }
    }

    // The instance is gone, or let go: the passes under way fail, the next
    // grid starts another.
    stop(why) {
        ++this.instance;
        this.alive = false;
        this.pendingread = null;
        const job = this.job;
        this.job = null;
        job?.reject(why);
    }

    // What the program asks of the page; an instance let go waits for ever
    // and is told nothing.
    calls(own) {
        const mine = () => own === this.instance;
        return checkedcalls({
            write() {},
            read: () => (mine() ? this.read() : new Promise(() => {})),
            takewaiting: () => (mine() ? this.take() : nothing),
            setkeymode: (on) => {
                this.keymode = on;
            },
            expectanswer() {},
            passbegins() {},
            // An answer the program could not take makes no report: the
            // answers after it would go to other questions, so the instance
            // is let go.
            answer: (question, text) => mine() && text === null && this.stop(new Error(`the program did not take an answer to ${question}`)),
            reportstarts() {},
            report: (report) => mine() && this.reported(report),
        });
    }

    // Every answer sent at once: the program reads them from its own buffer,
    // pass after pass, without coming back to the page. At the pause (the
    // start-up screens) a key.
    read() {
        if (this.keymode) {
            return Promise.resolve(encoder.encode(" "));
        }
        if (this.queued.length > 0) {
            return Promise.resolve(this.take());
        }
        return new Promise((resolve) => (this.pendingread = resolve));
    }

    take() {
        const bytes = this.queued;
        this.queued = nothing;
        return bytes;
    }

    send(text) {
        this.queued = encoder.encode(text);
        const read = this.pendingread;
        if (read !== null) {
            this.pendingread = null;
            read(this.take());
        }
    }

    reported(report) {
        this.passed = true;
        const job = this.job;
        if (job === null) {
            return;
        }
        job.reports.push(report);
        if (job.reports.length === job.count) {
            this.job = null;
            job.resolve(job.reports);
        }
    }
}
