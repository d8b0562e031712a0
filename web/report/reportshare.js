// The last report's text to the clipboard, or to the phone's share sheet with the run's link where the browser offers one.
import { toclipboard } from "../page/clipboard.js";

// `link()` answers the current run's link, or null: it is shared with the
// text. Returns a function that shows the last report's text, or null before
// a run's first report.
export function sharereports(link = () => null) {
    const copy = document.getElementById("copia");
    const share = document.getElementById("condividi");
    const outcome = document.getElementById("esito");
    let last = null; // the last report's text

    share.hidden = typeof navigator.share !== "function";

    copy.addEventListener("click", async () => {
        const text = last;
        try {
            await toclipboard(text);
            outcome.textContent = "Prospetto copiato.";
        } catch {
            outcome.textContent = "Il browser non ha permesso di copiare.";
        }
    });

    share.addEventListener("click", async () => {
        try {
            const address = link();
            await navigator.share({ title: "Prospetto di zefro", text: address === null ? last : `${last}\n${address}` });
        } catch (error) {
            // Closing the share sheet is no failure.
            if (error.name !== "AbortError") {
                outcome.textContent = "Il browser non ha permesso di condividere.";
            }
        }
    });

    return (text) => {
        last = text;
        copy.disabled = last === null;
        share.disabled = last === null;
        outcome.textContent = "";
    };
}
