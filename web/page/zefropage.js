// The page itself: the program's runs, xterm.js sized to the window with its keys to them, the new-run button, the report's chart, copy and link, a handle for the tests.
import { Terminal } from "@xterm/xterm";
import { keepoffline } from "../app/offline.js";
import { linkonpage, openedlink } from "../link/linkpage.js";
import { compileprogram } from "../program/compile.js";
import { startruns } from "../program/zefrorun.js";
import { showchart } from "../report/chart.js";
import { printg } from "../report/printg.js";
import { zefroreports } from "../report/reports.js";
import { sharereports } from "../report/reportshare.js";
import { answerfield } from "../terminal/answerfield.js";
import { fittedsize, fitterminalalways, fitvisualviewport } from "../terminal/fitterminal.js";
import { passtypedtext } from "../terminal/typedtext.js";
import { switchviews } from "./views.js";

// The program starts first, so its WebAssembly compiles while the terminal
// opens; its output is held until then.
const zefroruns = startruns(compileprogram(), openedlink());

// xterm.js in the page's box at its fitted size, its keys to the runs.
function openterminal() {
    const box = document.getElementById("terminale");
    const fontFamily = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
    fitvisualviewport(document.documentElement);
    const opened = fittedsize(box, fontFamily);
    const term = new Terminal({
        cols: opened.cols,
        rows: opened.rows,
        fontSize: opened.fontSize,
        fontFamily,
        convertEol: true, // the program ends its lines with a bare "\n"
        screenReaderMode: true,
        scrollback: 5000, // a run of several reports, kept whole
    });
    term.open(box);
    zefroruns.attach(term);
    fitterminalalways(term, box, opened);
    passtypedtext(term);
    zefroruns.onexpect = answerfield(term.textarea);
    term.onData((data) => zefroruns.input(data));
    document.getElementById("nuova").addEventListener("click", () => zefroruns.start());
    term.focus();
    keepoffline(zefroruns.firstwait);
    return term;
}

const term = openterminal();

// For the tests: the terminal, and where the run stands.
window.zefropage = {
    terminal: term,
    get runs() {
        return zefroruns.runs;
    },
    get ended() {
        return zefroruns.ended;
    },
    get waiting() {
        return zefroruns.waiting;
    },
    get keymode() {
        return zefroruns.keymode;
    },
    // The current run's reports as the program handed them over (reports.js).
    get reports() {
        return zefroreports.reports;
    },
    // The answer lines the current run had read at its last report (linkinput.js).
    get answers() {
        return zefroruns.answers;
    },
    // The page's printing of figures as the table prints them (printg.js).
    printg,
};

showchart();
sharereports(linkonpage(zefroruns));
switchviews(() => term.focus());
