// The grid started on the page, once its script is in: its state, its program and its view, told of the page's runs.
import { Grid } from "./grid.js";
import { GridProgram } from "./gridprogram.js";
import { GridState } from "./gridstate.js";
import { reportpass } from "./gridsetup.js";

// `runs`: the page's runs; `opened`: the view the address asked for, or null;
// `open`: whether the view is shown; `load(name)`: a promise of the part
// `name` (latepart.js), here the program's grid module; `changed()`: told when
// the rider chooses another gear, engine speed or target. Answers the state.
export function startgrid({ runs, opened, open, load, changed }) {
    const program = new GridProgram(() => load("zefro-grid").then(({ createZefroGrid }) => createZefroGrid));
    const state = new GridState(program, opened);
    new Grid(document, state, runs);
    state.listen((what) => what === "choice" && changed());
    runs.listen((run) => state.want(reportpass(run), run.reports.at(-1) ?? null));
    state.reveal(open);
    return state;
}
