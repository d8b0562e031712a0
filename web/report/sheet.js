// The last report as a sheet to print: its text as the program printed it, then the sheet's scene (sheetscene.js: the chart of its gears, the report before it faint behind, and the legend naming the setups and their tyres) drawn in paper's inks. Out of sight on the screen; the print stylesheet (sheet.css) prints it alone, whatever view is shown.
import { drawscene, textmeasure } from "./chartdraw.js";
import { paperpalette } from "./chartnames.js";
import { sheetof, sheetscene } from "./sheetscene.js";

const svgns = "http://www.w3.org/2000/svg";

export class ReportSheet {
    constructor(doc = document) {
        this.window = doc.defaultView;
        this.measure = textmeasure(doc);
        this.sheet = doc.createElement("section");
        this.sheet.id = "foglio";
        // What it holds is the log's and the chart's already, which a screen reader reads there.
        this.sheet.setAttribute("aria-hidden", "true");
        this.title = doc.createElement("h1");
        this.text = doc.createElement("div");
        this.text.className = "testo";
        this.svg = doc.createElementNS(svgns, "svg");
        this.plot = doc.createElementNS(svgns, "g");
        this.svg.append(this.plot);
        this.sheet.append(this.title, this.text, this.svg);
        doc.body.append(this.sheet);
        this.shown = []; // the pairs drawn, each { report, text }: the one before the last, if any, then the last
        this.drawn = true; // the scene drawn is the pairs'
        this.show([]);
    }

    get last() {
        return this.shown.at(-1)?.report;
    }

    // The current run's reports, all of them, each { report, text }.
    show(printed) {
        const doc = this.sheet.ownerDocument;
        const { shown, text } = sheetof(printed);
        this.shown = shown;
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
        this.plot.replaceChildren();
        this.svg.hidden = shown.length === 0;
        this.drawn = false;
        // Drawn in the next frame, not in the report's own task.
        this.window.requestAnimationFrame(() => this.draw());
    }

    // Once for the reports shown: a print asked for before the next frame draws it at once.
    draw() {
        if (this.drawn) {
            return;
        }
        this.drawn = true;
        if (this.shown.length > 0) {
            const { scene, width, height } = sheetscene(this.shown.map(({ report }) => report), this.measure);
            this.svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
            this.svg.setAttribute("width", width);
            this.svg.setAttribute("height", height);
            drawscene(scene, this.plot, paperpalette);
        }
    }
}
