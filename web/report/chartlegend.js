// What the chart shows in words: the legend naming each report drawn, and the description a screen reader gives of the chart.
import { setupname } from "./chartnames.js";

export class ChartLegend {
    constructor(legend, description) {
        this.legend = legend;
        this.description = description;
    }

    // `shown`: the reports drawn, the one before the last (if any) first.
    show(shown) {
        this.describe(shown);
        this.name(shown);
    }

    // The last report's setup and its top row's figures as printed; the one behind named.
    describe(shown) {
        const report = shown.at(-1);
        if (report === undefined) {
            this.description.textContent = "Nessun prospetto ancora.";
            return;
        }
        const top = report.rows.at(-1);
        const speeds = report.columns.map((column, index) => `${column.label} ${top.speeds[index].printed}`).join(", ");
        let words = `Primaria ${setupname(report)}. A ${top.rpm} giri/min, in km/h: ${speeds}.`;
        if (shown.length > 1) {
            words += ` Dietro, sbiadito, il prospetto precedente: ${setupname(shown[0])}.`;
        }
        this.description.textContent = words;
    }

    name(shown) {
        const doc = this.legend.ownerDocument;
        this.legend.replaceChildren();
        shown.forEach((report, index) => {
            const previous = index < shown.length - 1;
            const item = doc.createElement("li");
            item.className = previous ? "precedente" : "attuale";
            item.textContent = `${setupname(report)}${previous ? " (precedente)" : ""}`;
            this.legend.append(item);
        });
    }
}
