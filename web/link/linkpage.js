// The link to the current run on the page: the run a link opens, a new run when the address's link changes, and "Copia link".
import { toclipboard } from "../report/reportshare.js";
import { zefroreports } from "../report/reports.js";
import { linkanswers, linkfragment } from "./linkformat.js";

const badlink = "Link non valido: il programma parte senza risposte.";

// How a run starts for the page's address: with its link's answers, or with
// none and a word to the rider when the fragment is not a link of ours.
export function openedlink() {
    const { answers, invalid } = linkanswers(location.hash);
    return { answers, notice: invalid ? badlink : "" };
}

// The page's own address, whatever its host and folder or file, without its fragment.
function pageaddress() {
    const href = location.href;
    const hash = href.indexOf("#");
    return hash < 0 ? href : href.slice(0, hash);
}

// `runs` are the page's runs (zefrorun.js). Answers the current run's link,
// or null when it has no report yet or its answers do not fit in a link.
export function linkonpage(runs) {
    const copy = document.getElementById("copialink");
    const outcome = document.getElementById("esito");

    function link() {
        const fragment = zefroreports.reports.length > 0 ? linkfragment(runs.answers) : null;
        return fragment === null ? null : `${pageaddress()}#${fragment}`;
    }

    zefroreports.listen((reports) => (copy.disabled = reports.length === 0));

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

    return link;
}
