// Which of the program's lines are prose, to wrap at spaces like any text, and which are laid out in columns, to keep whole.
// Columns: the start-up banners, the mark's caption and the version line
// (each set in from the left margin by a run of spaces: 11 or 22 columns),
// the table's header (its first label right-aligned in 18 columns) and the
// table's rows (the engine speed right-aligned in six columns, then ": ").
// Prose: the questions, the messages, the summary block and the closing
// notes, which begin at the margin or at most two spaces in. Only what the
// program wrote decides; the rider's echoed answer is not part of it.
const indented = /^ {3}/;
const tablerow = /^[ \d]{5}\d: /;

// "colonne", "prosa", or "vuota" for a line with no text yet.
export function linekind(text) {
    if (text === "") {
        return "vuota";
    }
    return indented.test(text) || tablerow.test(text) ? "colonne" : "prosa";
}

// A row of the report's table: the engine speed, then its speeds.
export function istablerow(text) {
    return tablerow.test(text);
}

// A banner row: stars and spaces, nothing else.
export function isbannerrow(text) {
    return /^ *\*[* ]*$/.test(text);
}
