// Every call between the program and its page, in one place: the page's side. The program makes each as the method of the same name of Module.zefroterminal; src/page/pagecalls.h declares the program's side, and a test holds the two lists, and the page's test stand-in, to each other.

/**
 * A report as the program hands it over in `report(report)`: the value its
 * text was printed from (`speedreport`, src/dialogue/report.h), every text as
 * the report printed it. This is the one place the page writes its shape out;
 * the run keeps it as it is (Run.reports), and the page's handle hands it to
 * the tests as it is (window.zefropage.reports).
 *
 * @typedef {object} Report
 * @property {string} pinion the primary's pinion, as the summary prints it
 * @property {string} bell the primary's bell
 * @property {ReportColumn[]} columns the table's gear columns, in display order
 * @property {string} diameter the tyre's diameter in cm
 * @property {string} circumference the rolling circumference in cm
 * @property {ReportRow[]} rows the table's rows, 1000 to 12000 rpm
 */
/**
 * @typedef {object} ReportColumn
 * @property {string} label the column's label in the table's header
 * @property {boolean} shortfourth whether it is the short fourth
 * @property {string} ratio the gear's overall ratio, as the summary prints it
 */
/**
 * @typedef {object} ReportRow
 * @property {number} rpm the row's engine speed
 * @property {{ kmh: number, printed: string }[]} speeds a speed a column: the
 *     double itself (Infinity, -Infinity or NaN where it is no number) and
 *     the text the table prints for it
 */

// Each call's name; what it carries and when it comes beside it (here, not
// in strings: the page ships this list).
export const pagecalls = Object.freeze([
    // write(bytes): the program's output, each flush of it as it happens; a
    // view into the program's memory, valid during the call only.
    "write",
    // read(): a promise of the rider's next bytes; an empty array once the
    // input has ended. The only call the program waits on.
    "read",
    // takewaiting(): every byte the rider has sent and the program has not
    // taken, at once, maybe none.
    "takewaiting",
    // setkeymode(on): true while the program waits for one key (the pause),
    // false when it reads whole lines again.
    "setkeymode",
    // expectanswer(kind, question, choices): what the next read is for, told
    // before it: "number" or "character"; the question's name, null for the
    // pause's key; for a choice the answers it acts on, [{ answer, meaning }],
    // else empty.
    "expectanswer",
    // passbegins(): a question pass begins, before its first question; the
    // answers until the next are that pass's, its again-answer last.
    "passbegins",
    // answer(question, text): an answer the program took, after reading it:
    // the question's name and the text taken, null for one it could not take.
    "answer",
    // echo(text): a line of the rider's input as the program begins to read
    // it, without its line end: shown there, after the question that reads
    // it, however early it was sent.
    "echo",
    // reportstarts(): a report's text begins in the output.
    "reportstarts",
    // report(report): the report just printed, one value as the program made
    // it (Report, above).
    "report",
]);

// `calls`, the page's answers to the program, once they are seen to be
// every call and no other: a name missing on either side would otherwise
// show only when the program makes that call.
export function checkedcalls(calls) {
    const missing = pagecalls.filter((name) => typeof calls[name] !== "function");
    const unknown = Object.keys(calls).filter((name) => !pagecalls.includes(name));
    if (missing.length > 0 || unknown.length > 0) {
        throw new Error(`the page's calls do not match the program's: missing ${missing.join(", ") || "none"}; unknown ${unknown.join(", ") || "none"}`);
    }
    return calls;
}
