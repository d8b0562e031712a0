// How the chart names a report and tells its lines apart: the setup, and each column's colour and dash.

// Okabe and Ito's colours, told apart with any colour vision; the short
// fourth is also dashed.
const colours = ["#e69f00", "#56b4e9", "#009e73", "#f0e442"];
const shortcolour = "#cc79a7";

// The setup that names a report: the primary and the rolling circumference.
export function setupname(report) {
    return `${report.pinion}/${report.bell} · ${report.circumference} cm`;
}

export function isshort(report, index) {
    return report.columns[index].shortfourth;
}

export function colour(report, index) {
    return isshort(report, index) ? shortcolour : colours[index % colours.length];
}
