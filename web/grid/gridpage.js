// The grid of nearby primaries on the page: its code asked for when first wanted (its view opened, or a report made and the browser idle), then told of the current run, whose report's grid it computes ahead, and of whether it is in view.
import { whenidle } from "../page/tasks.js";
import { openingfragment } from "./gridaddress.js";
import { loadpart } from "../page/latepart.js";

export class GridPage {
    // `runs`: the page's runs; `opened`: the view the address asked for, or null.
    constructor(runs, opened) {
        this.runs = runs;
        this.opened = opened;
        this.open = false; // the grid's view is shown
        this.state = null; // the grid's state (gridstate.js), once its script is in
        this.listeners = []; // told when the rider chooses another gear, engine speed or target
        runs.listen((run) => {
            if (run.reports.length > 0) {
                whenidle(() => this.load().catch(() => {}));
            }
        });
    }

    // `listener()` is told when the rider chooses another gear, engine speed or target.
    listen(listener) {
        this.listeners.push(listener);
    }

    // The view's part of the page's address, or null while it is not shown.
    get fragment() {
        if (this.state !== null) {
            return this.state.fragment;
        }
        return this.open ? openingfragment(this.opened) : null;
    }

    reveal(open) {
        this.open = open;
        if (open) {
            this.load().catch(() => {});
        }
        this.state?.reveal(open);
    }

    // A promise of the grid's state, its script asked for if need be. Asked
    // for again the next time the grid is wanted: nothing is lost, and a
    // load cut short by the page being left ends here too.
    load() {
        return loadpart("grid", { style: true }).then(
            (parts) => this.made(parts),
            (error) => {
                console.warn("zefro: la griglia non si è caricata", error);
                throw error;
            }
        );
    }

    // The grid's figures come from one call into an instance of its own of
    // the same compiled program the runs share.
    made({ Grid, GridProgram, GridState, reportpass }) {
        if (this.state !== null) {
            return this.state;
        }
        const program = new GridProgram(() => this.runs.program, () => this.runs.create());
        const state = new GridState(program, this.opened);
        this.state = state;
        new Grid(document, state, this.runs);
        state.listen((what) => {
            if (what === "choice") {
                for (const listener of this.listeners) {
                    listener();
                }
            }
        });
        this.runs.listen((run) => state.want(reportpass(run)));
        state.reveal(this.open);
        return state;
    }
}
