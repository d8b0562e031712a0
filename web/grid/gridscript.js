// The grid's script on its own: it leaves the grid's parts on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { Grid } from "./grid.js";
import { GridProgram } from "./gridprogram.js";
import { GridState } from "./gridstate.js";
import { reportpass } from "./gridsetup.js";

document.currentScript.zefropart = { Grid, GridProgram, GridState, reportpass };
