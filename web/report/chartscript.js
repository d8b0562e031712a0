// The report panel's script on its own (the chart, the report's copy and share, the sheet to print and the chart's picture): it leaves the panel on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { reportpanel } from "./reportpanel.js";

document.currentScript.zefropart = { reportpanel };
