// Until the chart is an object with show(reports): the reports it draws, handed to it in the shape its drawing reads.
// The current run's reports come from the page's wiring (zefropage.js), the
// only caller of showreports; the chart is their only listener.
const listeners = [];
let shown = [];

// A report as the drawing reads it: each row's speeds as doubles and as printed, side by side.
const drawn = (report) => ({
    ...report,
    rows: report.rows.map(({ rpm, speeds }) => ({ rpm, speeds: speeds.map(({ kmh }) => kmh), printed: speeds.map(({ printed }) => printed) })),
});

export function showreports(reports) {
    shown = reports.map(drawn);
    for (const listener of listeners) {
        listener(shown);
    }
}

export const zefroreports = {
    listen(listener) {
        listeners.push(listener);
        listener(shown);
    },
};
