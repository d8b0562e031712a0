// A primary tapped in the grid, run as a pass of the page's own run, as the rider would type it.

// Whether `run` waits at the question after its last report: no answer taken
// since that report, the program waiting for a line (not the pause's key).
export function atagain(run) {
    const pass = run.log.passes.at(-1);
    return run.waiting && !run.keymode && pass !== undefined && pass.reportedat === pass.answers.length && run.asked.question !== null;
}

// `answers`, one pass's, sent to the page's run: after its report, behind
// `again` (the program's answer for another pass), as the rider would type
// them ("sent"); to a run that has ended, as a link's in a new run
// ("started"); never into another question ("busy").
export function runprimary(runs, again, answers) {
    const run = runs.current;
    if (run.ended) {
        runs.start({ answers });
        return "started";
    }
    if (!atagain(run)) {
        return "busy";
    }
    for (const line of [again, ...answers]) {
        runs.rider.line(line);
    }
    return "sent";
}
