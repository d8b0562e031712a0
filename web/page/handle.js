// The page's handle for the tests and any outside check, window.zefropage: where the current run stands, its reports and its link's answers.
// Each reading is the page's own value, as the page keeps it: nothing in the
// page reads the handle, and nothing is reshaped for it.

// `runs` are the page's runs (runs.js): runs begun, instances not ended,
// whether the current run has ended, waits for the rider, or waits for one
// key; its reports, each a Report (program/pagecalls.js) as the program
// handed it over; the answers of the passes its link holds, one a line.
export function exposehandle(runs) {
    const current = () => runs.current;
    const readings = {
        runs: () => runs.runs,
        live: () => runs.live,
        ended: () => current().ended,
        waiting: () => current().waiting,
        keymode: () => current().keymode,
        answers: () => current().linklines,
        reports: () => current().reports,
    };
    window.zefropage = {};
    for (const [name, read] of Object.entries(readings)) {
        Object.defineProperty(window.zefropage, name, { get: read, enumerable: true });
    }
}
