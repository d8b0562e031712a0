// The page itself: the program's runs in the log with the answer field and the answers a tap away, the new-run button, the report's chart, copy and link, a handle for the tests.
import { keepoffline } from "../app/offline.js";
import { answerfield } from "../console/answerfield.js";
import { measureadvance } from "../console/columnfit.js";
import { LogView } from "../console/logview.js";
import { proposals } from "../console/proposals.js";
import { linkonpage, openedlink } from "../link/linkpage.js";
import { compileprogram } from "../program/compile.js";
import { startruns } from "../program/zefrorun.js";
import { showchart } from "../report/chart.js";
import { zefroreports } from "../report/reports.js";
import { sharereports } from "../report/reportshare.js";
import { whenidle } from "./tasks.js";
import { followvisualviewport } from "./viewport.js";
import { switchviews } from "./views.js";

const log = document.getElementById("registro");
const field = document.getElementById("risposta");
const form = document.getElementById("riga");

followvisualviewport(document.documentElement);
measureadvance(log);

// The program starts at once: its WebAssembly compiles while the page draws.
const logview = new LogView(log);
const zefroruns = startruns(compileprogram, logview, openedlink());
zefroruns.onexpect = answerfield({ form, field, log }, zefroruns.rider);
// A tapped answer is sent as the field sends a line.
zefroruns.onwaiting = proposals(
    document.getElementById("proposte"),
    (text) => zefroruns.rider.line(text),
    () => field.focus({ preventScroll: true })
);
document.getElementById("nuova").addEventListener("click", () => {
    zefroruns.rider.restart();
    field.focus();
});
field.focus({ preventScroll: true });
keepoffline(zefroruns.firstwait);

// For the tests and any outside check, the run's state: the runs begun, the
// instances not ended (zefrorun.js), whether the run has ended, waits for the
// rider, or waits for one key; the current run's reports as the program
// handed them over (reports.js); the answers of the passes its link holds
// (runanswers.js).
window.zefropage = {};
for (const name of ["runs", "live", "ended", "waiting", "keymode", "answers"]) {
    Object.defineProperty(window.zefropage, name, { get: () => zefroruns[name], enumerable: true });
}
Object.defineProperty(window.zefropage, "reports", { get: () => zefroreports.reports, enumerable: true });

// A link opened in this page from now on starts its run at once; the link
// of the current run is copied or shared from the report's buttons.
const link = linkonpage(zefroruns);
switchviews(() => field.focus());

// Temporary, until the run tells its reports itself: the report's table named after its primary.
zefroreports.listen((reports) => reports.length > 0 && logview.namereport(reports.at(-1)));

// The chart and the copy wait until the browser is idle: a phone upright
// shows neither at first.
whenidle(() => {
    showchart();
    sharereports(link);
});
