// The grid's script on its own: it leaves the grid's start on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { startgrid } from "./gridstart.js";

document.currentScript.zefropart = { startgrid };
