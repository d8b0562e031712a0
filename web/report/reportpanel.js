// The report panel as the page wires it: the chart, the report's copy and share, the sheet to print and the chart's picture, each shown the current run's reports.
import { Chart } from "./chart.js";
import { sharereports } from "./reportshare.js";
import { printsheet } from "./sheetbuttons.js";

// `link()` answers the current run's link, or null. Returns the listener of
// the page's runs (runs.js) that shows them each run and each report.
export function reportpanel(link) {
    const chart = new Chart();
    const share = sharereports(link);
    const sheet = printsheet();
    return (run) => {
        chart.show(run.reports);
        share(run.lasttext);
        sheet(run.printed);
    };
}
