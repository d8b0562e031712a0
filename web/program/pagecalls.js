// Every call between the program and its page, in one place: the page's side. The program makes each as the method of the same name of Module.zefroterminal; src/console/browser/pagecalls.h declares the program's side, and a test holds the two lists, and the page's test stand-in, to each other.

// Each call's name, with what it carries and when it comes.
export const pagecalls = Object.freeze({
    write: "write(bytes): the program's output, each flush of it as it happens; a view into the program's memory, valid during the call only",
    read: "read(): a promise of the rider's next bytes; an empty array once the input has ended. The only call the program waits on",
    takewaiting: "takewaiting(): every byte the rider has sent and the program has not taken, at once, maybe none",
    setkeymode: "setkeymode(on): true while the program waits for one key (the pause), false when it reads whole lines again",
    expectanswer: 'expectanswer(kind, question, choices): what the next read is for, told before it: "number" or "character"; the question\'s name, null for the pause\'s key; for a choice the answers it acts on, [{ answer, meaning }], else empty',
    answer: "answer(question, text): an answer the program took, after reading it: the question's name and the text taken, null for one it could not take",
    reportstarts: "reportstarts(): a report's text begins in the output",
    report: "report(figures): the report just printed: the setup, the columns and the rows as printed (reports.js)",
});

// `calls`, the page's answers to the program, once they are seen to be
// every call and no other: a name missing on either side would otherwise
// show only when the program makes that call.
export function checkedcalls(calls) {
    const missing = Object.keys(pagecalls).filter((name) => typeof calls[name] !== "function");
    const unknown = Object.keys(calls).filter((name) => !(name in pagecalls));
    if (missing.length > 0 || unknown.length > 0) {
        throw new Error(`the page's calls do not match the program's: missing ${missing.join(", ") || "none"}; unknown ${unknown.join(", ") || "none"}`);
    }
    return calls;
}
