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

// Where the fields of the report's table part, worked out from its header
// and a row as printed: the engine speed's field with its colon, then one
// field a gear, each figure right-aligned to end where the header's label
// over it ends, the last reaching the line's end. The offsets at which a
// line is cut: after the colon, then after each field but the last. A figure
// may fill its field, leaving no blank before the next one, so the header's
// labels, not the blanks, tell where a field ends. Null where the row does
// not fit those fields (a field with no figure ending it): the log then
// leaves the lines as they are.
export function tablecuts(header, row) {
    const labels = [...header.matchAll(/\S+(?: \S+)*/g)].map((label) => label.index + label[0].length);
    const cuts = [row.indexOf(":") + 1, ...labels.slice(0, -1)];
    const fields = cutat(row, cuts).slice(1);
    const fit = labels.length > 0 && fields.every((field) => /\S$/.test(field));
    return fit ? cuts : null;
}

// `text` cut at each of `cuts` (rising offsets): the pieces between them.
export function cutat(text, cuts) {
    const pieces = [];
    let from = 0;
    for (const cut of cuts) {
        pieces.push(text.slice(from, cut));
        from = cut;
    }
    pieces.push(text.slice(from));
    return pieces;
}
