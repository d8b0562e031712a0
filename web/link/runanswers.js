// A run's answers as the program takes them, kept for its link: the passes of its last two reports.
//
// The program tells the page of each answer it takes: the question it
// answered and the text it took (null when it took none). A pass begins at
// the question whether the tyre's circumference is known; a report ends it.
// Only the last two reported passes are kept, as the chart shows them, so a
// run of any length has a link as long as two passes.

export function runanswers() {
    let pass = null; // the answers of the pass under way
    let last = null; // those of the pass of the last report
    let before = null; // those of the pass of the report before it

    return {
        // An answer taken: `question` its name ("tyreknown", …, "again"), `text` what was taken.
        taken(question, text) {
            if (question === "tyreknown") {
                pass = [];
            }
            if (question !== "again" && pass !== null) {
                pass.push(text);
            }
        },
        // A report is out: the pass under way made it.
        reported() {
            if (pass !== null) {
                before = last;
                last = pass;
                pass = null;
            }
        },
        // The answers that bring back the last two reports, one a line: the
        // earlier pass, the "s" that asks for another, the later pass.
        get lines() {
            if (last === null) {
                return [];
            }
            return before === null ? [...last] : [...before, "s", ...last];
        },
    };
}
