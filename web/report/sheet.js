// The last report as a sheet to print: its text as the program printed it, the chart of its gears (the report before it faint behind) and a legend naming the setups and their tyres. Out of sight on the screen; the print stylesheet (sheet.css) prints it alone, whatever view is shown.
import { drawchart } from "./chartdraw.js";
import { paperpalette, setupname, tyrename } from "./chartnames.js";

const svgns = "http://www.w3.org/2000/svg";

// The chart's size on the sheet, in its own units: the print scales it to the
// page's width, the picture to its own.
export const sheetchart = { width: 720, height: 300 };

// How the legend names a report drawn: its setup and its tyre, as printed.
export const legendname = (report, previous) => `${setupname(report)}: ${tyrename(report)}${previous ? " (precedente)" : ""}`;

export class ReportSheet {
    constructor(doc = document) {
        this.window = doc.defaultView;
        this.sheet = doc.createElement("section");
        this.sheet.id = "foglio";
        // What it holds is the log's and the chart's already, which a screen reader reads there.
        this.sheet.setAttribute("aria-hidden", "true");
        this.title = doc.createElement("h1");
        this.text = doc.createElement("div");
        this.text.className = "testo";
        this.svg = doc.createElementNS(svgns, "svg");
        this.svg.setAttribute("viewBox", `0 0 ${sheetchart.width} ${sheetchart.height}`);
        this.svg.setAttribute("width", sheetchart.width);
        this.svg.setAttribute("height", sheetchart.height);
        this.plot = doc.createElementNS(svgns, "g");
        this.svg.append(this.plot);
        this.legend = doc.createElement("ul");
        this.sheet.append(this.title, this.text, this.svg, this.legend);
        doc.body.append(this.sheet);
        this.shown = []; // the reports drawn: the one before the last, if any, then the last
        this.show([], null);
    }

    get last() {
        return this.shown.at(-1);
    }

    // The current run's reports, all of them, and the last one's text as printed.
    show(reports, text) {
        const doc = this.sheet.ownerDocument;
        this.shown = reports.slice(-2);
        this.title.textContent = text === null ? "Nessun prospetto ancora: il foglio si riempie con il primo." : "Prospetto di zefro";
        // Each line of the program's its own, as the log has them; an empty
        // line (one after the header and each row) a quarter of a line high.
        this.text.replaceChildren(
            ...(text ?? "").split("\n").slice(0, -1).map((line) => {
                const row = doc.createElement("div");
                row.className = line.trim() === "" ? "vuota" : "linea";
                row.textContent = line;
                return row;
            })
        );
        this.legend.replaceChildren(
            ...this.shown.map((report, index) => {
                const item = doc.createElement("li");
                const previous = index < this.shown.length - 1;
                item.className = previous ? "precedente" : "attuale";
                item.textContent = legendname(report, previous);
                return item;
            })
        );
        this.plot.replaceChildren();
        this.svg.hidden = this.shown.length === 0;
        // Drawn in the next frame, once the sheet's new text is laid out: the
        // engine speeds' labels are measured as the font draws them.
        this.window.requestAnimationFrame(() => this.draw());
    }

    draw() {
        if (this.shown.length > 0) {
            drawchart(this.plot, sheetchart.width, sheetchart.height, this.shown, paperpalette);
        }
    }
}
