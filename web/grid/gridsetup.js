// The grid's setup as the page knows it: the report's own pass, as the program took it, and how many teeth either side of it the grid shows.

// Teeth either side of the report's own: the rows are pinions, the columns bells.
export const reach = Object.freeze({ pinions: 3, bells: 6 });

// The texts of the answers of the pass that made the run's last report, up
// to that report; null before any report.
export function reportpass(run) {
    const pass = run.log.passes.filter((each) => each.reportedat !== null).at(-1);
    return pass === undefined ? null : pass.answers.slice(0, pass.reportedat).map(({ text }) => text);
}

// The answers of the primary at `row`, `column` of `grid` (the program's):
// the report's own pass with that pinion and bell where the program took its own.
export function primarypass(grid, row, column) {
    const answers = [...grid.answers];
    answers[grid.pinionat] = grid.pinions[row];
    answers[grid.bellat] = grid.bells[column];
    return answers;
}
