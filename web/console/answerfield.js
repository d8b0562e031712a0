// The answer field: a real form field the browser edits (the rider's keyboard, input method, cursor, selection and paste), sent on Enter or with the "Invio" button; at the pause, one key.
// The page never rebuilds a line from key events: phone keyboards send
// compositions and "Unidentified" keys. It reads the field's committed value
// when the rider sends it. Only at the pause does a key count by itself: a
// key pressed, the first character an input method commits, or a tap on the
// log.
import { addedkey, pastedlines } from "./fieldtext.js";

// Keys that stand for themselves at the pause; others (arrows, Shift) are no key.
const keybyname = { Enter: "\n", Escape: "\x1b", Backspace: "\x7f" };
const pausekey = (event) => keybyname[event.key] ?? (Array.from(event.key).length === 1 ? event.key : null);

// Whether a key pressed elsewhere on the page is another control's to handle.
const othercontrol = (target) => target.closest?.("input, textarea, select, button, a, [tabindex]:not(#registro)");

export class AnswerField {
    // `form` holds `field` and its send button; `log` is the program's output.
    // `rider` takes what the rider does:
    //   line(text)   a line sent with Enter
    //   end(text)    Ctrl-D, with what the field held
    //   key(key)     one key at the pause ("\n" for Enter or a tap)
    //   restart()    Enter or R once the run has ended
    //   keymode()    whether the program waits for one key
    //   ended()      whether the run has ended
    //   earlier()    the answer last taken for the question asked, null for none
    constructor({ form, field, log }, rider) {
        this.form = form;
        this.field = field;
        this.log = log;
        this.rider = rider;
        // The field's text as the rider left it: what an input method adds
        // at the pause is the key, and is taken out again.
        this.kept = "";
        this.listen();
    }

    // The keyboard for what the program waits for: digits, point and sign
    // for a "number"; the letter keyboard for a one-character answer or the
    // pause's key ("character").
    expect(kind) {
        this.field.setAttribute("inputmode", kind === "number" ? "decimal" : "text");
    }

    listen() {
        this.form.addEventListener("submit", (event) => this.onsubmit(event));
        this.field.addEventListener("keydown", (event) => this.onkey(event));
        this.field.ownerDocument.addEventListener("keydown", (event) => this.onpagekey(event));
        this.field.addEventListener("input", (event) => this.oninput(event));
        this.field.addEventListener("compositionend", () => this.oncompositionend());
        this.field.addEventListener("paste", (event) => this.onpaste(event));
        this.log.addEventListener("click", () => this.onlogtap());
    }

    // The field's text, sent: the field is left empty.
    take() {
        const text = this.field.value;
        this.field.value = "";
        this.kept = "";
        return text;
    }

    keep() {
        this.kept = this.field.value;
    }

    // One key at the pause: the first character added to the field since it
    // was last kept, which leaves the field as it was.
    takekey() {
        const key = addedkey(this.kept, this.field.value);
        this.field.value = this.kept;
        if (key !== undefined) {
            this.rider.key(key);
        }
    }

    // Enter or the "Invio" button.
    onsubmit(event) {
        event.preventDefault();
        if (this.rider.ended()) {
            this.take();
            this.rider.restart();
        } else if (this.rider.keymode()) {
            this.rider.key("\n");
        } else {
            this.rider.line(this.take());
        }
    }

    // A key pressed in the field, or anywhere on the page that is not another
    // control while the program waits for one key or the run has ended.
    onkey(event) {
        if (event.isComposing || event.altKey || event.metaKey) {
            return;
        }
        if (this.rider.ended()) {
            this.onendedkey(event);
        } else if (event.ctrlKey) {
            this.onctrlkey(event);
        } else if (this.rider.keymode()) {
            this.onpausekey(event);
        } else if (event.key === "ArrowUp") {
            this.onarrowup(event);
        }
    }

    // Once the run has ended, Enter or R starts a new one.
    onendedkey(event) {
        if (!event.ctrlKey && (event.key === "Enter" || event.key.toLowerCase() === "r")) {
            event.preventDefault();
            this.take();
            this.rider.restart();
        }
    }

    // Ctrl-D from a hardware keyboard: what a terminal does with it, the
    // pause's key or the end of the input with the field's text.
    onctrlkey(event) {
        if (event.key.toLowerCase() !== "d") {
            return;
        }
        event.preventDefault();
        if (this.rider.keymode()) {
            this.rider.key("\x04");
        } else {
            this.rider.end(this.take());
        }
    }

    onpausekey(event) {
        const key = pausekey(event);
        if (key !== null) {
            event.preventDefault();
            this.rider.key(key);
        }
    }

    // ArrowUp in the empty field: the answer given last time to the question
    // asked, to send as it is or edit first, as a shell's history gives it,
    // the caret at its end.
    onarrowup(event) {
        if (event.shiftKey || this.field.value !== "") {
            return;
        }
        const earlier = this.rider.earlier();
        if (earlier === null) {
            return;
        }
        event.preventDefault();
        this.field.value = earlier;
        this.keep();
        this.field.setSelectionRange(earlier.length, earlier.length);
    }

    // A key pressed on the page outside the field: at the pause or once the
    // run has ended, the key the field would take; otherwise a character
    // typed anywhere types an answer.
    onpagekey(event) {
        if (event.target === this.field || event.defaultPrevented || othercontrol(event.target)) {
            return;
        }
        if (this.rider.keymode() || this.rider.ended()) {
            this.onkey(event);
        } else if (!event.ctrlKey && !event.altKey && !event.metaKey && Array.from(event.key).length === 1) {
            this.field.focus();
        }
    }

    // Text an input method commits (or a character picker, or dictation) at
    // the pause: its first character is the key. While it composes, the
    // text is the input method's.
    oninput(event) {
        if (!this.rider.keymode()) {
            this.keep();
        } else if (!event.isComposing) {
            this.takekey();
        }
    }

    oncompositionend() {
        if (this.rider.keymode()) {
            this.takekey();
        }
    }

    // At the pause, a paste's first character is the key. A paste of several
    // lines sends each whole line, as a terminal would. A paste of one line
    // is the browser's own.
    onpaste(event) {
        const text = event.clipboardData?.getData("text/plain") ?? "";
        if (this.rider.keymode() && text !== "") {
            event.preventDefault();
            this.rider.key(Array.from(text)[0]);
        } else if (/[\r\n]/.test(text)) {
            event.preventDefault();
            this.pastelines(text);
        }
    }

    // Each whole line sent; what follows the last line end stays in the field.
    pastelines(text) {
        const { value } = this.field;
        const { lines, rest, caret } = pastedlines(value, this.field.selectionStart ?? value.length, this.field.selectionEnd ?? value.length, text);
        this.field.value = "";
        for (const line of lines) {
            this.rider.ended() ? this.rider.restart() : this.rider.line(line);
        }
        this.field.value = rest;
        this.keep();
        this.field.setSelectionRange(caret, caret);
    }

    // A tap on the log gives the field the keyboard, and at the pause is the
    // key; a tap that selects text leaves the selection alone.
    onlogtap() {
        const selection = this.log.ownerDocument.getSelection();
        if (selection !== null && !selection.isCollapsed) {
            return;
        }
        if (this.rider.keymode()) {
            this.rider.key("\n");
        }
        this.field.focus({ preventScroll: true });
    }
}
