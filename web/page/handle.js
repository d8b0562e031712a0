// The page's handle for the tests and any outside check, window.zefropage: where the current run stands, its reports and its link's answers.
// Its shape is the outside checks' and stays as they read it; nothing in the
// page reads it.

// A report as the outside checks read it: the setup, each column's label,
// each row's speeds as printed and as doubles side by side, and its text.
// The summary's ratios and diameter are left out: a link brings a report
// back as its run's first, whose summary prints more digits, and the checks
// compare the figures of the two.
function outsidereport({ report, text }) {
    const { pinion, bell, circumference, columns, rows } = report;
    return {
        pinion,
        bell,
        circumference,
        columns: columns.map(({ label, shortfourth }) => ({ label, shortfourth })),
        rows: rows.map(({ rpm, speeds }) => ({ rpm, printed: speeds.map(({ printed }) => printed), speeds: speeds.map(({ kmh }) => kmh) })),
        text,
    };
}

// `runs` are the page's runs (runs.js): runs begun, instances not ended,
// whether the current run has ended, waits for the rider, or waits for one
// key; its reports; the answers of the passes its link holds.
export function exposehandle(runs) {
    const current = () => runs.current;
    const readings = {
        runs: () => runs.runs,
        live: () => runs.live,
        ended: () => current().ended,
        waiting: () => current().waiting,
        keymode: () => current().keymode,
        answers: () => current().linklines,
        reports: () => current().printed.map(outsidereport),
    };
    window.zefropage = {};
    for (const [name, read] of Object.entries(readings)) {
        Object.defineProperty(window.zefropage, name, { get: read, enumerable: true });
    }
}
