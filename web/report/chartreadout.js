// The readout under the chart: the figures of the table row being read, as the table printed them, or a hint that one can be read.
import { inkname } from "./chartnames.js";

export class ChartReadout {
    // `element` holds the hint as the page wrote it.
    constructor(element) {
        this.element = element;
        this.hint = element.textContent;
    }

    // Only when a row was shown: the readout is a live region, and the same
    // hint written again would be announced again at every report.
    clear() {
        if (this.element.textContent !== this.hint) {
            this.element.textContent = this.hint;
        }
    }

    // The row's engine speed, then each gear's name and figure in its colour.
    show(report, row) {
        const doc = this.element.ownerDocument;
        const { rpm, speeds } = report.rows[row];
        const engine = doc.createElement("span");
        engine.className = "giri";
        engine.textContent = `${rpm} giri/min`;
        this.element.replaceChildren(engine);
        report.columns.forEach((column, index) => {
            const gear = doc.createElement("span");
            // Underlined in its line's ink, which the page's styles give by class.
            gear.className = `marcia ${inkname(report, index)}`;
            gear.dataset.marcia = column.label;
            const figure = doc.createElement("b");
            figure.textContent = speeds[index].printed;
            gear.append(column.label + " ", figure);
            this.element.append(" ", gear);
        });
        this.element.append(" km/h");
    }
}
