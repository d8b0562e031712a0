// The page's line discipline: what the rider sends from the answer field becomes the program's input, as a POSIX terminal's canonical mode would make it.
// The browser edits the line in a real field; this is what happens once the
// rider sends it. One byte queue holds what the program may read: whole lines
// in line mode, single keys in key mode (the pause). A line is not echoed
// here: the program tells the page of each line as it reads it (its echo
// call), so every answer shows after the question that reads it, even one
// sent far ahead of it (a paste, a grid's tap, a link).
export class LineDiscipline {
    constructor() {
        this.encoder = new TextEncoder();
        this.readable = []; // Uint8Array chunks the program has not taken yet
        this.readers = []; // resolvers of read() calls waiting for bytes
        this.inkeymode = false;
        this.holding = false; // the pause is shown ahead of the program: its key is to be held
        this.held = null; // the key pressed at it, for the program's pause
        this.atend = false;
        this.fornumber = false; // the program's next read is for a number
    }

    // True once the input has ended: Ctrl-D on an empty line, or the run dropped.
    get inputended() {
        return this.atend;
    }

    get keymode() {
        return this.inkeymode;
    }

    // True while the program waits in read() with nothing readable.
    get waiting() {
        return this.readers.length > 0;
    }

    // A line the rider sent with Enter: readable with its line end.
    sendline(text) {
        if (!this.atend) {
            this.deliver(this.encoder.encode(this.clean(text) + "\n"));
        }
    }

    // Ctrl-D: an unfinished line is readable as it is, with no line end; on
    // an empty line it ends the input.
    sendend(text) {
        if (this.atend) {
            return;
        }
        const line = this.clean(text);
        if (line === "") {
            this.endinput();
        } else {
            this.deliver(this.encoder.encode(line));
        }
    }

    // One key in key mode: readable at once, never echoed. Enter is a line end.
    // Held, where the pause is shown ahead of the program.
    sendkey(key) {
        const bytes = this.encoder.encode(key === "\r" ? "\n" : key);
        if (this.atend) {
            return;
        } else if (this.holding) {
            this.held = bytes;
            this.holding = false;
            this.inkeymode = false;
        } else {
            this.deliver(bytes);
        }
    }

    // Key mode (true) while the program waits for one key; line mode (false)
    // for answers.
    setkeymode(on) {
        this.inkeymode = on;
        this.holding = false;
    }

    // The program's pause is shown before the program runs (the page's first
    // screen): key mode until the rider's first key, which is held for the
    // pause, lines typed after it being answers, as at a terminal whose
    // rider types ahead.
    holdkey() {
        this.inkeymode = true;
        this.holding = true;
    }

    // What the program's next read is for: "number" or "character". Where a
    // number is due, a comma is a decimal comma (an Italian phone's decimal
    // pad has no point) and becomes the point the program reads, so that the
    // echo of what it reads shows the point too.
    expect(kind) {
        this.fornumber = kind === "number";
    }

    // The line as the program is to read it: a tab is a blank like a space,
    // other control characters have no meaning in an answer and are dropped.
    clean(text) {
        const line = text.replace(/\t/g, " ").replace(/[\x00-\x1f\x7f]/g, "");
        return this.fornumber ? line.replace(/,/g, ".") : line;
    }

    // The next readable bytes; waits for some when there are none. An empty
    // array means the input has ended.
    read() {
        if (this.inkeymode && this.held !== null) {
            const key = this.held;
            this.held = null;
            return Promise.resolve(key);
        }
        if (this.readable.length > 0 || this.atend) {
            return Promise.resolve(this.takewaiting());
        }
        return new Promise((resolve) => this.readers.push(resolve));
    }

    // Every byte readable now, maybe none; they are taken.
    takewaiting() {
        const size = this.readable.reduce((sum, chunk) => sum + chunk.length, 0);
        const bytes = new Uint8Array(size);
        let at = 0;
        for (const chunk of this.readable) {
            bytes.set(chunk, at);
            at += chunk.length;
        }
        this.readable = [];
        return bytes;
    }

    deliver(bytes) {
        if (bytes.length === 0) {
            return;
        }
        this.readable.push(bytes);
        const reader = this.readers.shift();
        if (reader) {
            reader(this.takewaiting());
        }
    }

    endinput() {
        this.atend = true;
        // Bytes still queued stay readable first; only an idle reader learns of
        // the end now (a waiting reader means nothing is queued).
        for (const reader of this.readers.splice(0)) {
            reader(new Uint8Array(0));
        }
    }
}
