// The program's output as text and colour: its bytes decoded as UTF-8, its colour sequences turned into a flag, every other control sequence dropped.
// The program colours only the start-up screens: cyan (ESC [ 0 ; 3 6 m), then
// the reset (ESC [ 0 m). Any other sequence (one the program may write some
// day, or a byte it echoes from the rider) is dropped whole, never shown as
// characters. A write can end inside a sequence or a character: the rest
// comes with the next write.

const escape = "\x1b";

// The colour a Select Graphic Rendition sequence leaves, from the one before
// it: "ciano" for cyan, "" for the default; unknown parameters change nothing.
function rendition(parameters, colour) {
    let now = colour;
    for (const parameter of parameters === "" ? ["0"] : parameters.split(";")) {
        if (parameter === "" || parameter === "0" || parameter === "39") {
            now = "";
        } else if (parameter === "36") {
            now = "ciano";
        }
    }
    return now;
}

export class AnsiText {
    constructor() {
        this.decoder = new TextDecoder();
        this.pending = ""; // the start of a sequence a write ended in
        this.colour = "";
    }

    // Forget any unfinished sequence and colour: a new run begins.
    reset() {
        this.decoder = new TextDecoder();
        this.pending = "";
        this.colour = "";
    }

    // The pieces of text in `data` (bytes or a string), each with its colour:
    // [{ text, colour }], text holding newlines and printable characters only.
    feed(data) {
        const text = this.pending + (typeof data === "string" ? data : this.decoder.decode(data, { stream: true }));
        this.pending = "";
        const pieces = [];
        let plain = "";
        const flush = () => {
            if (plain !== "") {
                pieces.push({ text: plain, colour: this.colour });
                plain = "";
            }
        };
        for (let i = 0; i < text.length; ++i) {
            const c = text[i];
            if (c === escape) {
                const end = AnsiText.sequenceend(text, i);
                if (end < 0) {
                    // Kept for the next write, unless it has grown past any
                    // sequence's length: then it is dropped like the others.
                    this.pending = text.length - i <= 64 ? text.slice(i) : "";
                    break;
                }
                const sequence = text.slice(i, end + 1);
                const sgr = /^\x1b\[([0-9;]*)m$/.exec(sequence);
                if (sgr) {
                    const colour = rendition(sgr[1], this.colour);
                    if (colour !== this.colour) {
                        flush();
                        this.colour = colour;
                    }
                }
                i = end;
            } else if (c === "\n" || c === "\t" || c >= " ") {
                // Printable, or a line end or a tab, which the log keeps;
                // DEL and the C1 controls are no text either.
                if (c !== "\x7f" && !(c >= "\x80" && c <= "\x9f")) {
                    plain += c;
                }
            }
            // Other C0 controls (a bell, a carriage return) are dropped.
        }
        flush();
        return pieces;
    }

    // Index of the last character of the escape sequence at `i`, or -1 when
    // the text ends before it does: a control sequence (ESC [ parameters
    // final byte), a string (ESC ] or ESC P … ending in BEL or ESC \), or ESC
    // and one more character.
    static sequenceend(text, i) {
        const kind = text[i + 1];
        if (kind === undefined) {
            return -1;
        }
        if (kind === "[") {
            for (let j = i + 2; j < text.length; ++j) {
                if (text[j] >= "@" && text[j] <= "~") {
                    return j;
                }
            }
            return -1;
        }
        if (kind === "]" || kind === "P" || kind === "_" || kind === "^") {
            for (let j = i + 2; j < text.length; ++j) {
                if (text[j] === "\x07") {
                    return j;
                }
                if (text[j] === escape && text[j + 1] === "\\") {
                    return j + 1;
                }
            }
            return -1;
        }
        return i + 1;
    }
}
