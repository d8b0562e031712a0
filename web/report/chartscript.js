// The report panel's script on its own, the chart and the report's copy and share: it leaves them on its own element, for the page that asked for it (latepart.js), rather than in a global.
import { Chart } from "./chart.js";
import { sharereports } from "./reportshare.js";

document.currentScript.zefropart = { Chart, sharereports };
