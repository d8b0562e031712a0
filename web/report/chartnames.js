// How the chart names a report and tells its lines apart: the setup, and each column's colour and dash.

// Okabe and Ito's colours, told apart with any colour vision; the short
// fourth is also dashed. On paper and in the picture, white behind, their
// yellow would hardly show: their blue takes its place.
export const screenpalette = { gears: ["#e69f00", "#56b4e9", "#009e73", "#f0e442"], short: "#cc79a7" };
export const paperpalette = { gears: ["#e69f00", "#56b4e9", "#009e73", "#0072b2"], short: "#cc79a7" };

// The setup that names a report: the primary and the rolling circumference.
export function setupname(report) {
    return `${report.pinion}/${report.bell} · ${report.circumference} cm`;
}

export function isshort(report, index) {
    return report.columns[index].shortfourth;
}

// The report's tyre as the program printed it: the diameter and the rolling circumference.
export function tyrename(report) {
    return `pneumatico di ${report.diameter} cm di diametro, ${report.circumference} cm di circonferenza`;
}

export function colour(report, index, palette = screenpalette) {
    return isshort(report, index) ? palette.short : palette.gears[index % palette.gears.length];
}
