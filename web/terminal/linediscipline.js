// The page's line discipline: keystrokes from xterm.js become the program's input, as a POSIX terminal's canonical mode would make them.
// xterm.js only draws and hands over keystrokes; nothing between the keyboard
// and the program echoes or edits unless we do it. One byte queue holds what
// the program may read: finished lines in line mode, single keys in key mode.
export class LineDiscipline {
    // echo(text) draws on the terminal what the rider typed.
    constructor(echo) {
        this.echo = echo;
        this.encoder = new TextEncoder();
        this.editline = []; // characters (whole code points) of the line being typed
        this.readable = []; // Uint8Array chunks the program has not taken yet
        this.readers = []; // resolvers of read() calls waiting for bytes
        this.inkeymode = false;
        this.atend = false;
        this.fornumber = false; // the program's next read is for a number
    }

    // True once Ctrl-D on an empty line has ended the input.
    get ended() {
        return this.atend;
    }

    get keymode() {
        return this.inkeymode;
    }

    // True while the program waits in read() with nothing readable.
    get waiting() {
        return this.readers.length > 0;
    }

    // Keystrokes as xterm's onData hands them over; a paste is many at once and
    // is taken character by character exactly like typing.
    input(data) {
        if (this.atend) {
            return;
        }
        if (this.inkeymode) {
            // ICRNL, as a terminal does outside canonical mode too.
            this.deliver(this.encoder.encode(data.replace(/\r/g, "\n")));
            return;
        }
        const chars = Array.from(data);
        for (let i = 0; i < chars.length && !this.atend; ++i) {
            const c = chars[i];
            if (c === "\x1b") {
                // Arrow and function keys have nothing to do in a line of
                // answers: their sequence is dropped whole.
                i = LineDiscipline.sequenceend(chars, i);
            } else if (c === "\n" && i > 0 && chars[i - 1] === "\r") {
                // Text pasted from elsewhere may end its lines in CR LF: one line end.
            } else {
                this.linekey(c);
            }
        }
    }

    // Key mode (true) hands every byte over at once with no echo; line mode
    // (false) edits a line until Enter.
    setkeymode(on) {
        if (on && !this.inkeymode && this.editline.length > 0) {
            // Leaving canonical mode makes the unfinished line readable as it is.
            this.deliverline("");
        }
        this.inkeymode = on;
    }

    // What the program's next read is for: "number" or "character". Where a
    // number is due, a comma typed is a decimal comma (an Italian phone's
    // decimal pad has no point) and becomes the point the program reads,
    // before it is echoed, so that the rider sees what the program will read.
    expect(kind) {
        this.fornumber = kind === "number";
    }

    // The next readable bytes; waits for some when there are none. An empty
    // array means the input has ended.
    read() {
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

    // One character typed in line mode.
    linekey(c) {
        if (c === "\r" || c === "\n") {
            this.echo("\r\n");
            this.deliverline("\n");
        } else if (c === "\x7f" || c === "\b") {
            if (this.editline.length > 0) {
                this.editline.pop();
                this.echo("\b \b");
            }
        } else if (c === "\x15") {
            this.echo("\b \b".repeat(this.editline.length));
            this.editline = [];
        } else if (c === "\x04") {
            if (this.editline.length > 0) {
                this.deliverline("");
            } else {
                this.endinput();
            }
        } else if (c === "\t") {
            // A tab would leave the cursor where Backspace cannot follow it; to
            // the program it is a separator like a space, so a space it is.
            this.linekey(" ");
        } else if (c === "," && this.fornumber) {
            this.linekey(".");
        } else if (c >= " ") {
            this.editline.push(c);
            this.echo(c);
        }
        // Other control characters have no meaning here and are dropped.
    }

    deliverline(ending) {
        const line = this.editline.join("") + ending;
        this.editline = [];
        this.deliver(this.encoder.encode(line));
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

    // Index of the last character of the escape sequence that starts at i:
    // CSI (ESC [ parameters final) and SS3 (ESC O final); a lone ESC or an
    // ESC with one other character (Alt+key) otherwise.
    static sequenceend(chars, i) {
        const next = chars[i + 1];
        if (next === "[") {
            let j = i + 2;
            while (j < chars.length && !(chars[j] >= "@" && chars[j] <= "~")) {
                ++j;
            }
            return Math.min(j, chars.length - 1);
        }
        return Math.min(i + (next === undefined ? 0 : next === "O" ? 2 : 1), chars.length - 1);
    }
}
