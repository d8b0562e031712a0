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
import { terminalfont, terminaloptions } from "../terminal/font.js";
import { passtypedtext } from "../terminal/typedtext.js";
import { nexttask, whenidle } from "./tasks.js";
import { switchviews } from "./views.js";

// The program starts first, so its WebAssembly compiles while the terminal
// opens; its output is held until then.
const zefroruns = startruns(compileprogram(), openedlink());

// xterm.js in the page's box at its fitted size, its keys to the runs, over
// tasks of their own: measuring the font and making the terminal; opening it
// (xterm.js builds its rows and its screen-reader tree, and measures its
// cell), the longest; then the program's output, the keys and the rest.
async function openterminal(fontFamily) {
    const box = document.getElementById("terminale");
    fitvisualviewport(document.documentElement);
    const opened = fittedsize(box, fontFamily);
    const term = new Terminal(terminaloptions(opened, fontFamily));
    await nexttask();
    term.open(box);
    await nexttask();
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

// For the tests: the terminal, and where the run stands.
function handle(term) {
    return {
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
}

// A link opened in this page from now on starts its run at once; the link
// of the current run is copied or shared from the report's buttons.
const link = linkonpage(zefroruns);

// The terminal waits for its font, a second at most, and opens in a task
// after the one that evaluates this script; the program starts meanwhile. The
// chart and the copy wait until the browser is idle: a phone upright shows
// neither at first.
terminalfont(1000).then(async (font) => {
    await nexttask();
    const term = await openterminal(font);
    window.zefropage = handle(term);
    switchviews(() => term.focus());
    whenidle(() => {
        showchart();
        sharereports(link);
    });
});
