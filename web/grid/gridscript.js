// The grid's script on its own: it leaves the grid's parts on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { Grid } from "./grid.js";
import { GridPasses } from "./gridpasses.js";

document.currentScript.zefropart = { Grid, GridPasses };
