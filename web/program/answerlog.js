// One run's log of what the program took: its passes, each pass's answers in order, and which passes made a report; the answers offered again and the link's lines are read from it.
//
// The program says when a pass begins (passbegins), names each answer it
// takes (answer(question, text), null for one it could not take) and hands
// over each report. The page never spells a question's name or an answer: a
// pass is what lies between two beginnings, its again-answer the last taken.

export class AnswerLog {
    constructor() {
        // [{ answers: [{ question, text }], reportedat }], reportedat the
        // number of answers taken before the pass's report, null while none.
        this.passes = [];
    }

    passbegins() {
        this.passes.push({ answers: [], reportedat: null });
    }

    // An answer taken. One told before any pass began (no program does) is
    // kept in a pass of its own rather than lost.
    taken(question, text) {
        if (this.passes.length === 0) {
            this.passbegins();
        }
        this.passes.at(-1).answers.push({ question, text });
    }

    // The pass under way printed its report.
    reported() {
        const pass = this.passes.at(-1);
        if (pass !== undefined && pass.reportedat === null) {
            pass.reportedat = pass.answers.length;
        }
    }

    // The text last taken for `question`, or null when it has none: an
    // answer the program could not take leaves the one before it, so what is
    // offered again is always something the program once read.
    latest(question) {
        if (question === null) {
            return null;
        }
        for (let p = this.passes.length - 1; p >= 0; --p) {
            const answers = this.passes[p].answers;
            for (let a = answers.length - 1; a >= 0; --a) {
                const { question: asked, text } = answers[a];
                if (asked === question && text !== null && text !== "") {
                    return text;
                }
            }
        }
        return null;
    }

    // The answers that bring back the last two reports, one a line: the
    // earlier report's pass whole, through the again-answer that asked for
    // more, then the later one's up to its report. However many passes the
    // run had, that is all a link needs; a pass rejected between them made
    // nothing to bring back.
    get lines() {
        const reported = this.passes.filter((pass) => pass.reportedat !== null).slice(-2);
        if (reported.length === 0) {
            return [];
        }
        const last = reported.at(-1);
        const later = last.answers.slice(0, last.reportedat);
        const earlier = reported.length > 1 ? reported[0].answers : [];
        return [...earlier, ...later].map(({ text }) => text);
    }
}
