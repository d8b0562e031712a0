// The whole chart of the reports shown, drawn into an SVG group at a given size: the same drawing on the page, on the printed sheet and in the picture.
import { drawaxes } from "./chartaxes.js";
import { drawnames, drawnone, drawreport } from "./chartlines.js";
import { screenpalette } from "./chartnames.js";
import { plotarea } from "./chartscale.js";

// `shown`: the reports drawn, the one before the last (if any) first. Answers
// the plot's rectangle and axes.
export function drawchart(plot, width, height, shown, palette = screenpalette) {
    plot.replaceChildren();
    const area = plotarea(width, height, shown);
    drawaxes(area, plot);
    shown.forEach((report, index) => drawreport(report, area, index < shown.length - 1, plot, palette));
    if (shown.length === 0) {
        drawnone(area, plot);
    } else {
        drawnames(shown.at(-1), area, plot, palette);
    }
    return area;
}
