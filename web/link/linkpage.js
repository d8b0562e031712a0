// The link to the current run on the page: the run a link opens, a new run when the address's link changes, the run's link and the grid's view kept in the address, and "Copia link".
import { toclipboard } from "../page/clipboard.js";
import { fragmentparts, joinfragment, linkanswers, linkfragment } from "./linkformat.js";

const badlink = "Link non valido: il programma parte senza risposte.";

// How a run starts for the page's address: with its link's answers, or with
// none and a word to the rider when the fragment is not a link of ours.
export function openedlink() {
    const { answers, invalid } = linkanswers(location.hash);
    return { answers, notice: invalid ? badlink : "" };
}

// The grid's view the address asks for ({ gear, rpm, target }), or null.
export function openedview() {
    return linkanswers(location.hash).view ?? null;
}

// The page's own address, whatever its host and folder or file, without its fragment.
function pageaddress() {
    const href = location.href;
    const hash = href.indexOf("#");
    return hash < 0 ? href : href.slice(0, hash);
}

// The page's address made `address` in place: no entry in the history, and
// no hashchange (which would start a run). An engine may refuse it (a page
// opened from disk, in some); the address then stays as it was.
function keepaddress(address) {
    if (address === location.href) {
        return;
    }
    try {
        history.replaceState(history.state, "", address);
    } catch (error) {
        console.warn("zefro: the address keeps no link", error);
    }
}

// The link to `run`'s last two reports, or null when it has no report yet or
// its answers do not fit in a link.
function runlink(run) {
    const fragment = run.reports.length > 0 ? linkfragment(run.linklines) : null;
    return fragment === null ? null : `${pageaddress()}#${fragment}`;
}

// The address for `run` and the grid's view part (or null): the link to its
// last two reports; before its first, the answers of the link that opened
// it, as the address has them.
function runaddress(run, view) {
    const answers = run.reports.length > 0 ? linkfragment(run.linklines) : (fragmentparts(location.hash)?.answers ?? null);
    return joinaddress(answers, view);
}

// The page's address with these parts in its fragment, if any and if they fit.
function joinaddress(answers, view) {
    const fragment = joinfragment(answers, view);
    return fragment === null || fragment === "" ? pageaddress() : `${pageaddress()}#${fragment}`;
}

// `runs` are the page's runs (runs.js); `view()` the grid's part of the
// address, or null while the grid is not shown. Answers { link, keepview }:
// a function that gives the current run's link, or null; and one that puts
// the grid's view, as it now is, in the address.
//
// After each report the address holds the run's link, as "Copia link" gives
// it, so that a reload, or a tab the phone discarded and opens again, brings
// back the last two reports as opening that link does. Where the answers do
// not fit in a link, it holds none rather than an earlier report's. A new run
// the rider starts takes the link away; a run a link opens keeps it until
// its own first report.
export function linkonpage(runs, view = () => null) {
    const copy = document.getElementById("copialink");
    const outcome = document.getElementById("esito");
    const link = () => runlink(runs.current);

    runs.listen((run) => {
        copy.disabled = run.reports.length === 0;
        if (run.reports.length > 0) {
            keepaddress(runaddress(run, view()));
        }
    });
    // A new run the rider starts has no link yet; the grid's view stays.
    runs.hear("newrun", () => keepaddress(joinaddress("", view())));

    copy.addEventListener("click", async () => {
        const text = link();
        if (text === null) {
            outcome.textContent = "Queste risposte non stanno in un link.";
            return;
        }
        try {
            await toclipboard(text);
            outcome.textContent = "Link copiato.";
        } catch {
            outcome.textContent = "Il browser non ha permesso di copiare.";
        }
    });

    // Another link opened in this page, or in the installed app already open.
    window.addEventListener("hashchange", () => runs.start(openedlink()));

    return { link, keepview: () => keepaddress(runaddress(runs.current, view())) };
}
