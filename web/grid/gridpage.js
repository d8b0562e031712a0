// The grid of nearby primaries on the page: its code asked for when first wanted (its view opened, or a report made and the browser idle), then told of the current run and of whether it is in view.
import { whenidle } from "../page/tasks.js";
import { openingfragment } from "./gridaddress.js";
import { loadpart } from "../page/latepart.js";

export class GridPage {
    // `runs`: the page's runs; `opened`: the view the address asked for, or null.
    constructor(runs, opened) {
        this.runs = runs;
        this.opened = opened;
        this.open = false; // the grid's view is shown
        this.view = null; // the Grid, once its script is in
        this.changed = () => {}; // told when the rider chooses another gear, engine speed or target
        runs.listen((run) => {
            if (run.reports.length > 0) {
                whenidle(() => this.load());
            }
        });
    }

    // The view's part of the page's address, or null while it is not shown.
    get fragment() {
        if (this.view !== null) {
            return this.view.fragment;
        }
        return this.open ? openingfragment(this.opened) : null;
    }

    reveal(open) {
        this.open = open;
        if (open) {
            this.load();
        }
        this.view?.reveal(open);
    }

    load() {
        loadpart("grid", { style: true }).then(
            (parts) => this.made(parts),
            // Asked for again the next time the grid is wanted: nothing is
            // lost, and a load cut short by the page being left ends here too.
            (error) => console.warn("zefro: la griglia non si è caricata", error)
        );
    }

    // The grid's figures come from passes of the program on an instance of
    // its own, the same compiled program the runs share.
    made({ Grid, GridPasses }) {
        if (this.view !== null) {
            return;
        }
        const passes = new GridPasses(() => this.runs.program, () => this.runs.create());
        this.view = new Grid(document, this.runs, passes, this.opened, () => this.changed());
        this.runs.listen((run) => this.view.show(run));
        this.view.reveal(this.open);
    }
}
