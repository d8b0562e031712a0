// The grid's state in one place: the gear, engine speed and target the rider chose, whether the view is shown, and the grid the program computed around the current report. The view, its words and the address are drawn from it; it tells its listeners of each change.
import { viewfragment } from "../link/linkformat.js";
import { cruising } from "./gridaddress.js";
import { reach } from "./gridsetup.js";
import { targetspeed } from "./gridtarget.js";

export class GridState {
    // `program`: the grid's program (gridprogram.js), `instance` once ready()
    // has settled, then grid() answering at once. `opened`: the gear (a
    // column, or null for the top gear), engine speed and target the address
    // asked for, or null. `later(work)`: runs work in a task of its own.
    constructor(program, opened = null, later = (work) => setTimeout(work, 0)) {
        this.program = program;
        this.later = later;
        this.gear = opened?.gear ?? null; // a gear column, null for the top gear
        this.rpm = opened?.rpm ?? cruising; // an engine speed, as its text
        this.target = opened?.target ?? ""; // the km/h as the rider typed them
        this.open = false; // the view is shown
        this.wanted = null; // the report the grid is to be around, { answers, key, report }: its pass and the report itself; null before any
        this.grid = null; // the grid computed (the program's, with the `key` of its pass), { key, failed: true, wanted }, or null
        this.tap = null; // the last tap, { outcome, pinion, bell, key }: "busy", "sent", or "made" once its report is the one wanted
        this.listeners = [];
    }

    // `listener(what)` is told of each change: "report", "grid", "view",
    // "choice" (the rider's gear, engine speed or target) or "tap".
    listen(listener) {
        this.listeners.push(listener);
    }

    tell(what) {
        for (const listener of this.listeners) {
            listener(what);
        }
    }

    // What the grid says: none, working, failed, ready, or the last tap's
    // busy or sent (its report not yet made). Ready, the tap whose report it
    // is is in `made`.
    get status() {
        if (this.wanted === null) {
            return "none";
        }
        if (!holds(this.grid, this.wanted)) {
            return "working";
        }
        if (this.grid.failed) {
            return "failed";
        }
        return this.tap === null || this.tap.outcome === "made" ? "ready" : this.tap.outcome;
    }

    // The primary tapped whose report the grid is around, { pinion, bell }, or null.
    get made() {
        return this.tap?.outcome === "made" ? this.tap : null;
    }

    // Whether the grid around the report wanted is there.
    get computed() {
        return this.grid !== null && !this.grid.failed && this.grid.key === this.wanted?.key;
    }

    // The view's part of the page's address while it is shown, else null:
    // the gear and engine speed chosen, the target as a number's text.
    get fragment() {
        if (!this.open) {
            return null;
        }
        const target = targetspeed(this.target) === null ? "" : this.target.trim().replace(",", ".");
        return viewfragment({ gear: this.gear, rpm: this.rpm, target });
    }

    // The pass of the current run's last report (its answers' texts) and that
    // report (any value that is the same only for the same report), or null:
    // the grid is to be around it. It is computed ahead, shown or not, in a
    // task of its own after the report's, so that a tap on the view finds it
    // made. A report of the same pass as the last keeps the grid computed
    // for it, not one that failed.
    want(answers, report = null) {
        const key = answers?.join("\n") ?? null;
        if (key === (this.wanted?.key ?? null) && report === (this.wanted?.report ?? null)) {
            return;
        }
        this.wanted = key === null ? null : { answers, key, report };
        // A tap's pass is awaited through a new run's start, where the tap
        // started one, and named once its report is the one wanted.
        const awaited = this.tap?.outcome === "sent";
        if (awaited && this.tap.key === key) {
            this.tap = { ...this.tap, outcome: "made" };
        } else if (!(awaited && key === null)) {
            this.tap = null;
        }
        this.tell("report");
        this.later(() => this.compute());
    }

    // The view shown, or hidden; shown, its grid is computed at once.
    reveal(open) {
        this.open = open;
        if (open) {
            this.compute();
        }
        this.tell("view");
    }

    // The grid wanted, unless it is there; one that failed is asked for again.
    compute() {
        const wanted = this.wanted;
        if (wanted === null || (this.grid?.key === wanted.key && !this.grid.failed)) {
            return;
        }
        if (this.program.instance === null) {
            if (this.grid?.failed) {
                this.grid = null;
                this.tell("grid");
            }
            // A module that could not be had (a load cut short by the page
            // being left among them) is asked for again when next wanted, as
            // the grid's own script is: a warning, not a fault.
            this.program.ready().then(
                () => this.wanted === wanted && this.compute(),
                (error) => this.failed(wanted, error, console.warn)
            );
            return;
        }
        this.figure(wanted);
    }

    // The program's grid for `wanted`, in the gear and at the engine speed chosen.
    figure(wanted) {
        let grid;
        try {
            grid = this.program.grid(wanted.answers, reach, { gear: this.gear ?? -1, rpm: Number(this.rpm), otherwise: Number(cruising) });
        } catch (error) {
            this.failed(wanted, error);
            return;
        }
        this.grid = grid === null ? { key: wanted.key, failed: true, wanted } : { ...grid, key: wanted.key };
        this.tell("grid");
    }

    // A grid that failed is shown as failed, unless a newer report's is wanted.
    failed(wanted, error, say = console.error) {
        if (this.wanted !== wanted) {
            return;
        }
        say("zefro: la griglia", error);
        this.grid = { key: wanted.key, failed: true, wanted };
        this.tell("grid");
    }

    // The rider's gear (a column) and engine speed: the figures of the grid
    // there are made again at once.
    choose(gear, rpm) {
        this.gear = gear;
        this.rpm = rpm;
        if (this.computed) {
            this.figure(this.wanted);
        }
        this.tell("choice");
    }

    settarget(text) {
        this.target = text;
        this.tell("choice");
    }

    // What a tap on the cell of `pinion`/`bell` (the teeth's texts), whose
    // pass is `answers`, did: "busy" or "sent".
    tapped(outcome, { pinion, bell, answers }) {
        this.tap = { outcome, pinion, bell, key: answers.join("\n") };
        this.tell("tap");
    }
}

// Whether `grid` is the one for the report `wanted`: a grid computed serves
// every report of its pass; one that failed, only the report it failed for,
// so that a newer report of the same pass asks for it again.
function holds(grid, wanted) {
    return grid !== null && grid.key === wanted.key && (!grid.failed || grid.wanted === wanted);
}
