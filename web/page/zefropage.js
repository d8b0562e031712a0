// The page itself: the program's runs in the log with the answer field and the answers a tap away, the new-run button, the report's chart, copy and link, a handle for the tests.
import { keepoffline } from "../app/offline.js";
import { AnswerField } from "../console/answerfield.js";
import { measureadvance } from "../console/columnfit.js";
import { LogView } from "../console/logview.js";
import { proposals } from "../console/proposals.js";
import { GridPage } from "../grid/gridpage.js";
import { linkonpage, openedlink, openedview } from "../link/linkpage.js";
import { compileprogram } from "../program/compile.js";
import { Runs } from "../program/runs.js";
import { exposehandle } from "./handle.js";
import { loadpart } from "./latepart.js";
import { whenidle } from "./tasks.js";
import { followvisualviewport } from "./viewport.js";
import { switchviews } from "./views.js";

const log = document.getElementById("registro");
const field = document.getElementById("risposta");
const form = document.getElementById("riga");
const again = document.getElementById("nuova");

followvisualviewport(document.documentElement);
measureadvance(log);

const logview = new LogView(log);
let chart = null; // the report panel's listener, once its script is in
const runs = new Runs(compileprogram, logview, { notice: document.getElementById("avviso"), again });
// The field's keyboard follows what the program waits for.
const answers = new AnswerField({ form, field, log }, runs.rider);
runs.hear("expect", (kind) => answers.expect(kind));
// A tapped answer is sent as the field sends a line.
runs.hear(
    "waiting",
    proposals(
        document.getElementById("proposte"),
        (text) => runs.rider.line(text),
        () => field.focus({ preventScroll: true })
    )
);
// A fault the page hears of is the current run's to judge: the program's
// ends it, the page's own is told and the run goes on.
window.addEventListener("error", (event) => runs.failed(event.error, event.filename));
window.addEventListener("unhandledrejection", (event) => runs.failed(event.reason));
// The grid of nearby primaries, its code asked for when first wanted.
const grid = new GridPage(runs, openedview());
// The run's link and the grid's view kept in the address, and a link opened
// in this page from now on starts its run at once.
const link = linkonpage(runs, () => grid.fragment);
grid.listen(() => link.keepview());

// The program starts at once: its WebAssembly compiles while the page draws.
runs.start(openedlink());
again.addEventListener("click", () => {
    runs.rider.restart();
    field.focus();
});
field.focus({ preventScroll: true });
keepoffline(runs.firstwait);
exposehandle(runs);
const showview = switchviews(
    () => field.focus(),
    (view) => {
        if (view === "grafico") {
            wantchart();
        }
        grid.reveal(view === "primaria");
        // The address follows in a task of its own: at a change of address
        // the browser brings the page's whole layout up to date, work the
        // tap's own task, which shows the view, need not wait for.
        setTimeout(() => link.keepview(), 0);
    }
);
// A reload, or a link, in the grid's view comes back to it.
if (grid.opened !== null) {
    showview("primaria");
}

// Each report's table in the log named after its primary, as the program handed it over.
runs.listen((run) => run.reports.length > 0 && logview.namereport(run.reports.at(-1)));

// The report panel's script (the chart, the report's copy and share, the
// sheet to print and the chart's picture) and its stylesheet wait
// until the program first waits for an answer and the browser is idle: a
// phone upright shows none of it at first, and nothing before the first
// question needs it (the start-up screens and their key come first).
// Opening the chart's view asks for it at once. Each part hears of the
// current run's reports.
runs.firstanswer.then(() => whenidle(wantchart));

function wantchart() {
    loadpart("chart", { style: true }).then(
        ({ reportpanel }) => {
            if (chart === null) {
                chart = reportpanel(link.link);
                runs.listen(chart);
            }
        },
        // Asked for again the next time the chart is opened: nothing is lost,
        // and a load cut short by the page being left ends here too.
        (error) => console.warn("zefro: il grafico e la copia del prospetto non si sono caricati", error)
    );
}
