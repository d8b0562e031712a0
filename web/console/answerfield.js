// The answer field: a real form field the browser edits (the rider's keyboard, input method, cursor, selection and paste), sent on Enter or with the "Invio" button; at the pause, one key.
// The page never rebuilds a line from key events: phone keyboards send
// compositions and "Unidentified" keys. It reads the field's committed value
// when the rider sends it. Only at the pause does a key count by itself: a
// key pressed, the first character an input method commits, or a tap on the
// log.

// `form` holds `field` and its send button; `log` is the program's output.
// `rider` takes what the rider does:
//   line(text)   a line sent with Enter
//   end(text)    Ctrl-D, with what the field held
//   key(key)     one key at the pause ("\n" for Enter or a tap)
//   restart()    Enter or R once the run has ended
//   keymode()    whether the program waits for one key
//   ended()      whether the run has ended
//   earlier()    the answer last taken for the question asked, null for none
// Returns a function that sets the keyboard for what the program waits for:
// "number" or "character".
export function answerfield({ form, field, log }, rider) {
    const take = () => {
        const text = field.value;
        field.value = "";
        kept = "";
        return text;
    };

    // The field's text as the rider left it: what an input method adds at
    // the pause is the key, and is taken out again.
    let kept = "";
    const keep = () => (kept = field.value);

    // One key at the pause: the first character added to the field since it
    // was last kept, which leaves the field as it was.
    const takekey = () => {
        const now = field.value;
        let start = 0;
        while (start < kept.length && start < now.length && kept[start] === now[start]) {
            ++start;
        }
        let end = 0;
        while (end < kept.length - start && end < now.length - start && kept.at(-1 - end) === now.at(-1 - end)) {
            ++end;
        }
        const [key] = Array.from(now.slice(start, now.length - end));
        field.value = kept;
        if (key !== undefined) {
            rider.key(key);
        }
    };

    // Keys that stand for themselves at the pause; others (arrows, Shift) are no key.
    const keybyname = { Enter: "\n", Escape: "\x1b", Backspace: "\x7f" };
    const pausekey = (event) => keybyname[event.key] ?? (Array.from(event.key).length === 1 ? event.key : null);

    // A key pressed in the field, or anywhere on the page that is not another control.
    function keydown(event) {
        if (event.isComposing || event.altKey || event.metaKey) {
            return;
        }
        const lower = event.key.toLowerCase();
        if (rider.ended()) {
            if (!event.ctrlKey && (event.key === "Enter" || lower === "r")) {
                event.preventDefault();
                take();
                rider.restart();
            }
            return;
        }
        if (event.ctrlKey) {
            if (lower === "d") {
                // Ctrl-D from a hardware keyboard: what a terminal does with it.
                event.preventDefault();
                if (rider.keymode()) {
                    rider.key("\x04");
                } else {
                    rider.end(take());
                }
            }
            return;
        }
        if (rider.keymode()) {
            const key = pausekey(event);
            if (key !== null) {
                event.preventDefault();
                rider.key(key);
            }
        } else if (event.key === "ArrowUp" && !event.shiftKey && field.value === "" && recall()) {
            // The caret stays at the end of what was put there.
            event.preventDefault();
        }
    }

    // ArrowUp in the empty field: the answer given last time to the question
    // asked, to send as it is or edit first, as a shell's history gives it.
    // Whether there was one.
    function recall() {
        const earlier = rider.earlier();
        if (earlier === null) {
            return false;
        }
        field.value = earlier;
        keep();
        field.setSelectionRange(earlier.length, earlier.length);
        return true;
    }

    form.addEventListener("submit", (event) => {
        event.preventDefault();
        if (rider.ended()) {
            take();
            rider.restart();
        } else if (rider.keymode()) {
            // The "Invio" button at the pause.
            rider.key("\n");
        } else {
            rider.line(take());
        }
    });

    field.addEventListener("keydown", keydown);
    document.addEventListener("keydown", (event) => {
        if (event.target === field || event.defaultPrevented || event.target.closest?.("input, textarea, select, button, a, [tabindex]:not(#registro)")) {
            return;
        }
        if (rider.keymode() || rider.ended()) {
            keydown(event);
        } else if (!event.ctrlKey && !event.altKey && !event.metaKey && Array.from(event.key).length === 1) {
            // Typing anywhere on the page types an answer.
            field.focus();
        }
    });

    // Text an input method commits (or a character picker, or dictation) at
    // the pause: its first character is the key. While it composes, the
    // text is the input method's.
    field.addEventListener("input", (event) => {
        if (!rider.keymode()) {
            keep();
        } else if (!event.isComposing) {
            takekey();
        }
    });
    field.addEventListener("compositionend", () => {
        if (rider.keymode()) {
            takekey();
        }
    });

    // A paste of several lines sends each whole line, as a terminal would;
    // what follows the last line end stays in the field. A paste of one line
    // is the browser's own.
    field.addEventListener("paste", (event) => {
        const text = event.clipboardData?.getData("text/plain") ?? "";
        if (rider.keymode() && text !== "") {
            event.preventDefault();
            const [key] = Array.from(text);
            rider.key(key);
            return;
        }
        if (!/[\r\n]/.test(text)) {
            return;
        }
        event.preventDefault();
        const value = field.value;
        const start = field.selectionStart ?? value.length;
        const end = field.selectionEnd ?? value.length;
        const lines = (value.slice(0, start) + text).split(/\r\n|\r|\n/);
        const rest = lines.pop() + value.slice(end);
        field.value = "";
        for (const line of lines) {
            rider.ended() ? rider.restart() : rider.line(line);
        }
        field.value = rest;
        keep();
        field.setSelectionRange(rest.length - (value.length - end), rest.length - (value.length - end));
    });

    // A tap on the log gives the field the keyboard, and at the pause is the
    // key; a tap that selects text leaves the selection alone.
    log.addEventListener("click", () => {
        const selection = document.getSelection();
        if (selection !== null && !selection.isCollapsed) {
            return;
        }
        if (rider.keymode()) {
            rider.key("\n");
        }
        field.focus({ preventScroll: true });
    });

    // Digits, point and sign for a number; the letter keyboard for a
    // one-character answer or the pause's key.
    return (kind) => field.setAttribute("inputmode", kind === "number" ? "decimal" : "text");
}
