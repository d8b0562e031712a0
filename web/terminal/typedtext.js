// Text that reaches the terminal's textarea with no key press behind it, handed to the terminal as typed input.
// Character pickers, dictation and synthetic typing insert text into xterm.js's
// hidden textarea with no key event at all; in screen reader mode xterm.js
// leaves such text aside. Text that comes with a key press is xterm.js's own
// business (a keypress, or the textarea's change after a phone keyboard's
// key 229), so only text with no key down is handed over.
export function passtypedtext(term) {
    let keydown = false;
    // On the terminal's element, capturing: before xterm.js sees the key.
    term.element.addEventListener("keydown", () => (keydown = true), true);
    term.element.addEventListener("keyup", () => (keydown = false), true);
    term.textarea.addEventListener("input", (event) => {
        if (event.inputType === "insertText" && event.data && !keydown && term.options.screenReaderMode) {
            term.input(event.data, true);
        }
    });
}
