// The latest answer the program took for each question of a run, for the rider to give again with a tap or ArrowUp.
//
// The program tells the page of each answer it takes (answer(question,
// text)), a link's answers typed in as much as the rider's own. An answer it
// could not take (null) leaves the one before it: what is offered again is
// always something the program once read.

export function earlieranswers() {
    const latest = new Map();
    return {
        // An answer taken: `question` its name, `text` what the program took, null for none.
        taken(question, text) {
            if (question !== null && text !== null && text !== "") {
                latest.set(question, text);
            }
        },
        // The text last taken for `question`, or null when it has none yet.
        latest: (question) => latest.get(question) ?? null,
    };
}
