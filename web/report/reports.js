// The current run's reports as the program hands them over: their figures, and their text as it was printed.
// Each run tells it of its output and its reports; the chart and the copy
// buttons listen.
export const zefroreports = (function () {
    const listeners = [];
    let reports = [];
    let written = 0; // bytes of output in this run so far
    let printing = null; // the text of the report being printed, and where it began

    // The program is told in the middle of its report: a listener's fault
    // (the chart's, say) is thrown later, the page's own, not into the program.
    function tell() {
        for (const listener of listeners) {
            try {
                listener(reports);
            } catch (error) {
                setTimeout(() => {
                    throw error;
                });
            }
        }
    }

    // The report as a rider would paste it: no colour or control sequences,
    // each line with its own spaces, ending with the table's last row.
    function plaintext(text) {
        const lines = text
            .replace(/\x1b\[[0-9;?]*[ -\/]*[@-~]/g, "")
            .replace(/[\x00-\x09\x0b-\x1f\x7f]/g, "")
            .split("\n");
        while (lines.length > 0 && lines[lines.length - 1].trim() === "") {
            lines.pop();
        }
        return lines.join("\n") + "\n";
    }

    return {
        // A new run: no report yet.
        newrun() {
            reports = [];
            written = 0;
            printing = null;
            tell();
        },
        // What the program writes, as it writes it.
        output(bytes) {
            if (printing !== null) {
                printing.text += printing.decoder.decode(bytes, { stream: true });
            }
            written += bytes.length;
        },
        // The program is about to print a report.
        starts() {
            printing = { start: written, text: "", decoder: new TextDecoder() };
        },
        // The report is printed: its figures, and where its text lies in the run's output.
        printed(figures) {
            if (printing === null) {
                return;
            }
            const text = printing.text + printing.decoder.decode();
            reports.push({ ...figures, start: printing.start, end: written, text: plaintext(text) });
            printing = null;
            tell();
        },
        listen(listener) {
            listeners.push(listener);
            listener(reports);
        },
        get reports() {
            return reports;
        },
    };
})();
