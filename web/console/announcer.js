// What a screen reader is told as the program writes: its prose (questions, messages, a report's summary) as it comes, never the lines in columns a table is made of.
import { linekind } from "./linekinds.js";

// A log that is itself a live region has everything added to it read out:
// a report's table is some 1 900 characters of bare figures, which screen
// readers either read whole or drop as superseded, together with the
// question after it. So the log is not live; a status region of its own,
// out of sight, is given the prose the program writes, and the names of the
// pictures that stand for its banners. The table stays in the log, to be
// browsed as a table. The rider's own echoed answers are not told: their
// screen reader has just spoken them as they typed.
export class Announcer {
    // `element`: the status region (role="status"), emptied here; with none,
    // nothing is told.
    constructor(element) {
        this.element = element;
        this.reset();
    }

    // A new run: nothing written, nothing to tell.
    reset() {
        this.element?.replaceChildren();
        this.line = ""; // the program's line not ended yet
        this.told = 0; // how much of it has been told already
        this.due = []; // what is to be told at the end of this task
        this.telling = false;
    }

    // Plain text the program wrote, line ends and all. What a task writes
    // is told at its end, as one announcement: a report's summary and the
    // question after it come in one piece, and a later one would cut the
    // earlier short.
    written(text) {
        const lines = (this.line + text).split("\n");
        this.line = lines.pop();
        for (const line of lines) {
            this.prose(line);
            this.told = 0;
        }
        this.soon();
    }

    // A name to tell as it is, in its place among the lines.
    name(text) {
        if (text !== "") {
            this.due.push(text);
        }
        this.soon();
    }

    // Keeps what has not been told of a prose line.
    prose(line) {
        const untold = line.slice(this.told).trim();
        if (untold !== "" && linekind(line) === "prosa") {
            this.due.push(untold);
        }
    }

    soon() {
        if (!this.telling) {
            this.telling = true;
            setTimeout(() => this.tell());
        }
    }

    // Tells what is due, the line the program waits at included (a question,
    // the pause), in place of what was told before.
    tell() {
        this.telling = false;
        this.prose(this.line);
        this.told = this.line.length;
        const due = this.due;
        this.due = [];
        // One text in place of the last, not a paragraph a line: a screen
        // reader hearing several additions at once says only the last.
        if (due.length > 0 && this.element) {
            this.element.textContent = due.join("\n");
        }
    }
}
