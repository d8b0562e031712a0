// The sheet's two buttons beside copy and share: "Stampa" prints the page (the print stylesheet leaves the sheet alone on the paper), "Immagine" gives the chart as a PNG, shared as a file where the browser can share one (a phone), else downloaded.
import { ReportSheet } from "./sheet.js";
import { chartpicture, picturename } from "./picture.js";

// Returns a function that shows the current run's reports, each { report, text } as printed, on the sheet.
export function printsheet(doc = document) {
    const sheet = new ReportSheet(doc);
    const window = doc.defaultView;
    const print = doc.getElementById("stampa");
    const picture = doc.getElementById("immagine");
    const outcome = doc.getElementById("esito");

    print.addEventListener("click", () => window.print());
    // A print asked for before the sheet's next frame (the browser's own, a
    // tab in the background) finds its chart drawn all the same.
    window.addEventListener("beforeprint", () => sheet.draw());
    picture.addEventListener("click", () => {
        const name = picturename(sheet.last);
        const file = new window.File([chartpicture(doc, sheet.shown.map(({ report }) => report))], name, { type: "image/png" });
        if (typeof window.navigator.canShare === "function" && window.navigator.canShare({ files: [file] })) {
            window.navigator.share({ files: [file], title: "Grafico di zefro" }).then(
                () => (outcome.textContent = ""),
                // Closing the share sheet is no failure.
                (error) => error.name !== "AbortError" && (outcome.textContent = "Il browser non ha permesso di condividere.")
            );
        } else {
            download(file, doc);
            outcome.textContent = `Immagine scaricata: ${name}.`;
        }
    });

    return (printed) => {
        sheet.show(printed);
        print.disabled = printed.length === 0;
        picture.disabled = printed.length === 0;
    };
}

function download(file, doc) {
    const address = URL.createObjectURL(file);
    const link = doc.createElement("a");
    link.href = address;
    link.download = file.name;
    link.click();
    // Let go once the browser has taken the file: at once, some would drop the download.
    setTimeout(() => URL.revokeObjectURL(address), 60_000);
}
