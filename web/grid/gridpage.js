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
                whenidle(() => this.load());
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
            this.load();
        }
        this.state?.reveal(open);
    }

    load() {
        loadpart("grid", { style: true }).then(
            (parts) => this.made(parts),
            // Asked for again the next time the grid is wanted: nothing is
            // lost, and a load cut short by the page being left ends here too.
            (error) => console.warn("zefro: la griglia non si è caricata", error)
        );
    }

    // The grid's figures come from one call into the program's grid module,
    // a script of its own asked for with the grid's.
    made({ startgrid }) {
        this.state ??= startgrid({
            runs: this.runs,
            opened: this.opened,
            open: this.open,
            load: loadpart,
            changed: () => this.listeners.forEach((listener) => listener()),
        });
    }
}
