// The reports drawn on the axes: each gear a line, the last report's gears named at their ends, the row being read marked; or a note that there is no report yet.
import { drawable } from "./chartscale.js";
import { inkname, linelook, setupname } from "./chartnames.js";
import { add, node, round } from "./chartsvg.js";

// Each gear a line through its table rows; a row whose speed the axis cannot
// hold (not a finite number, or an absurd one) has no point.
export function reportnode(report, area, previous) {
    const group = node("g", {
        attributes: { class: previous ? "prospetto precedente" : "prospetto", role: "group", "aria-label": (previous ? "Prospetto precedente " : "Prospetto ") + setupname(report) },
    });
    report.columns.forEach((column, index) => {
        const points = report.rows
            .map((row) => [row.rpm, row.speeds[index].kmh])
            .filter(([, kmh]) => drawable(kmh))
            .map(([rpm, kmh]) => [round(area.x(rpm)), round(area.y(kmh))]);
        const ink = inkname(report, index);
        add(group, "polyline", { attributes: { class: ink, role: "graphics-symbol", "aria-label": column.label }, points, stroke: ink, faded: previous, ...linelook(report, index, previous) });
    });
    return group;
}

// The last report's gears named at their right end, pushed apart so that no two overlap.
export function namesnode(report, area) {
    const names = node("g", { attributes: { class: "nomi", "aria-hidden": "true" } });
    const ends = report.columns
        .map((column, index) => ({ column, index, kmh: report.rows.at(-1).speeds[index].kmh }))
        .filter((end) => drawable(end.kmh))
        .map((end) => ({ ...end, y: area.y(end.kmh) }))
        .sort((p, q) => p.y - q.y);
    let below = -Infinity;
    for (const end of ends) {
        const y = Math.max(end.y + 4, below + 14);
        below = y;
        const ink = inkname(report, end.index);
        add(names, "text", { attributes: { class: ink, x: area.right + 6, y: round(y) }, text: end.column.label, fill: ink, weight: "bold" });
    }
    return names;
}

// The row being read: a rule across the chart at its engine speed, and a dot on each gear.
export function rownode(report, row, area) {
    const marks = node("g", { attributes: { class: "lettura", "aria-hidden": "true" } });
    const { rpm, speeds } = report.rows[row];
    const x = round(area.x(rpm));
    add(marks, "line", { attributes: { x1: x, x2: x, y1: area.top, y2: area.bottom }, stroke: "testo", width: 1, dash: [2, 3] });
    speeds.forEach(({ kmh }, index) => {
        if (drawable(kmh)) {
            const ink = inkname(report, index);
            add(marks, "circle", { attributes: { class: ink, cx: x, cy: round(area.y(kmh)), r: 4 }, fill: ink });
        }
    });
    return marks;
}

export function nonenode(area) {
    return node("text", {
        attributes: { class: "vuoto", x: (area.left + area.right) / 2, y: (area.top + area.bottom) / 2 },
        text: "Il grafico compare con il primo prospetto.",
        anchor: "middle",
        fill: "testo",
    });
}
