// Answers a tap away, under the answer field: the answers a choice acts on, or a number's earlier answer, each a button that sends it as a typed line would be sent.
//
// They follow the question whose read waits for the rider, as the program
// names it (run.js): never guessed from the prompt's text. A tap keeps
// the focus where it was, so a phone's keyboard neither opens nor closes.

// Said of a number offered again: the rider gave it before to the same question.
const asbefore = "come prima";

// The answers to offer for `waiting`, what the program waits for:
// { kind, question, choices, earlier }. A choice's answers as the program
// lists them ("n" standing for any other); for a number, the one it last
// took for the same question, if any; none at the pause.
export function offered(waiting) {
    if (waiting === null || waiting.question === null) {
        return [];
    }
    if (waiting.choices.length > 0) {
        return waiting.choices;
    }
    if (waiting.kind === "number" && waiting.earlier !== null) {
        return [{ answer: waiting.earlier, meaning: asbefore }];
    }
    return [];
}

// The buttons in `row` (#proposte); `send(text)` sends a tapped answer as a
// line, the way the field sends one; `focusanswer()` gives the answer field
// the focus. Returns a function that shows what to offer for `waiting`, or
// nothing for null.
export function proposals(row, send, focusanswer) {
    // A pointer's press would focus the button, taking the focus (and a
    // phone's keyboard) from the field: the press keeps it where it is, the
    // click still comes.
    row.addEventListener("mousedown", (event) => {
        if (event.target.closest("button")) {
            event.preventDefault();
        }
    });
    row.addEventListener("click", (event) => {
        const button = event.target.closest("button[data-risposta]");
        if (button !== null && row.contains(button)) {
            send(button.dataset.risposta);
        }
    });

    return (waiting) => {
        const answers = offered(waiting);
        // A button the keyboard had reached and which goes: the keyboard
        // goes on at the field rather than nowhere.
        const hadfocus = row.contains(document.activeElement);
        row.replaceChildren(
            ...answers.map(({ answer, meaning }) => {
                const button = document.createElement("button");
                button.type = "button";
                button.dataset.risposta = answer;
                const shown = document.createElement("span");
                shown.className = "proposta";
                shown.textContent = answer;
                button.append(shown, ` ${meaning}`);
                return button;
            })
        );
        if (hadfocus) {
            focusanswer();
        }
    };
}
