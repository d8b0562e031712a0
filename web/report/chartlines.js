// The reports drawn on the axes: each gear a line, the last report's gears named at their ends, the row being read marked; or a note that there is no report yet.
import { drawable } from "./chartscale.js";
import { colour, isshort, screenpalette, setupname } from "./chartnames.js";
import { element, round, text } from "./chartsvg.js";

// Each gear a line through its table rows; a row whose speed the axis cannot
// hold (not a finite number, or an absurd one) has no point.
export function drawreport(report, area, previous, parent, palette = screenpalette) {
    const group = element(
        "g",
        { class: previous ? "prospetto precedente" : "prospetto", role: "group", "aria-label": (previous ? "Prospetto precedente " : "Prospetto ") + setupname(report) },
        parent
    );
    report.columns.forEach((column, index) => {
        const points = report.rows
            .map((row) => [row.rpm, row.speeds[index].kmh])
            .filter(([, kmh]) => drawable(kmh))
            .map(([rpm, kmh]) => `${round(area.x(rpm))},${round(area.y(kmh))}`);
        const line = element("polyline", { points: points.join(" "), stroke: colour(report, index, palette), role: "graphics-symbol", "aria-label": column.label }, group);
        if (isshort(report, index)) {
            line.setAttribute("stroke-dasharray", "8 5");
        }
    });
    return group;
}

// The last report's gears named at their right end, pushed apart so that no two overlap.
export function drawnames(report, area, parent, palette = screenpalette) {
    const names = element("g", { class: "nomi", "aria-hidden": "true" }, parent);
    const ends = report.columns
        .map((column, index) => ({ column, index, kmh: report.rows.at(-1).speeds[index].kmh }))
        .filter((end) => drawable(end.kmh))
        .map((end) => ({ ...end, y: area.y(end.kmh) }))
        .sort((p, q) => p.y - q.y);
    let below = -Infinity;
    for (const end of ends) {
        const y = Math.max(end.y + 4, below + 14);
        below = y;
        text(end.column.label, { x: area.right + 6, y: round(y), fill: colour(report, end.index, palette) }, names);
    }
}

// The row being read: a rule across the chart at its engine speed, and a dot on each gear.
export function drawrow(report, row, area, parent) {
    const marks = element("g", { class: "lettura", "aria-hidden": "true" }, parent);
    const { rpm, speeds } = report.rows[row];
    const x = round(area.x(rpm));
    element("line", { x1: x, x2: x, y1: area.top, y2: area.bottom }, marks);
    speeds.forEach(({ kmh }, index) => {
        if (drawable(kmh)) {
            element("circle", { cx: x, cy: round(area.y(kmh)), r: 4, fill: colour(report, index) }, marks);
        }
    });
}

export function drawnone(area, parent) {
    text("Il grafico compare con il primo prospetto.", { class: "vuoto", x: (area.left + area.right) / 2, y: (area.top + area.bottom) / 2, "text-anchor": "middle" }, parent);
}
