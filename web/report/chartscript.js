// The report panel's script on its own, the chart, the report's copy and share, and the sheet to print and the chart's picture: it leaves them on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { Chart } from "./chart.js";
import { sharereports } from "./reportshare.js";
import { printsheet } from "./sheetbuttons.js";

document.currentScript.zefropart = { Chart, sharereports, printsheet };
