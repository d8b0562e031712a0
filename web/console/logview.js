// The program's output as the page's own text: lines in a log element, prose wrapping at spaces, lines in columns kept whole and shrunk to fit, the rider's answers echoed after their questions.
import { AnsiText } from "./ansitext.js";
import { Announcer } from "./announcer.js";
import { bytesattribute, decodebytes, pairnodes } from "./firstscreen.js";
import { cutat, isbannerrow, istablerow, linekind, tablecuts } from "./linekinds.js";

// The lines a long session keeps, as a terminal's scrollback would.
const keptlines = 5000;

// The banners of a run, in the order the program draws them, as a screen
// reader says them: rows of stars read aloud are no use to anyone.
const bannernames = ["QDX", "zefro"];

// What a report's table is to a screen reader until the page is told whose it is.
const tablename = "Velocità in km/h";
const cornername = "giri/min";

// Within this many pixels of the end, the reader is at the newest line.
const atendslack = 8;

// Text shown and copied but not read out: blanks that align a table's
// fields, a row's colon and line end. Nothing where there is no text.
function unread(text) {
    if (text === "") {
        return "";
    }
    const span = document.createElement("span");
    span.setAttribute("aria-hidden", "true");
    span.textContent = text;
    return span;
}

export class LogView {
    // `element` is the log (role="log"), emptied here unless it holds the
    // first screen the page was built with, which is taken over. It is not a
    // live region itself: what a screen reader is told as output comes goes
    // to the status element its data-annunci names (announcer.js).
    constructor(element) {
        this.element = element;
        this.ansi = new AnsiText();
        this.announcer = new Announcer(document.getElementById(element.dataset.annunci));
        this.ahead = null; // the first screen, shown ahead of the program
        const built = decodebytes(element.getAttribute(bytesattribute) ?? "");
        element.removeAttribute(bytesattribute);
        if (built === null || built.length === 0) {
            this.clear();
        } else {
            this.takeover(built);
        }
        // Whether the reader is at the newest line: told by their scrolling,
        // never measured as the program writes (a measure then would lay the
        // log out again at every write). A reader there stays there as lines
        // come and as the log changes size (a phone's keyboard opening
        // shortens it); one scrolled back stays put. Only a scroll upwards
        // leaves the end: text growing below, or laid out again in another
        // font, moves nothing up.
        this.atend = true;
        this.following = false; // a scroll to the end is due in the next frame
        this.lasttop = 0;
        element.addEventListener(
            "scroll",
            () => {
                const top = element.scrollTop;
                if (this.isatend()) {
                    this.atend = true;
                } else if (top < this.lasttop) {
                    this.atend = false;
                }
                this.lasttop = top;
            },
            { passive: true }
        );
        new ResizeObserver(() => this.follow()).observe(element);
    }

    isatend() {
        const log = this.element;
        return log.scrollHeight - log.scrollTop - log.clientHeight <= atendslack;
    }

    // Shows the newest line in the next frame, once however many writes came,
    // if the reader is at the end now.
    follow() {
        if (this.atend && !this.following) {
            this.following = true;
            requestAnimationFrame(() => {
                this.following = false;
                this.element.scrollTop = this.element.scrollHeight;
                this.lasttop = this.element.scrollTop;
            });
        }
    }

    // The first screen the page was built with (firstscreen.js): its bytes
    // are laid out again, out of sight, so that this log's state is what
    // writing them leaves; the nodes shown are kept and stand for those laid
    // out, when they are the same. Otherwise (a page built from another
    // program) the ones laid out now take their place. Until the program has
    // written the same bytes, they add nothing (write()).
    takeover(bytes) {
        const shown = this.element;
        this.element = shown.ownerDocument.createElement(shown.tagName);
        this.clear();
        this.write(bytes);
        const drawn = this.element;
        this.element = shown;
        const pairs = pairnodes(shown, drawn);
        if (pairs === null) {
            shown.replaceChildren(...drawn.childNodes);
        } else {
            this.carry(pairs);
        }
        this.ahead = { bytes, at: 0, echoes: [] };
    }

    // What the log keeps on its nodes and of them, moved from each node laid
    // out to the shown one it stands for.
    carry(pairs) {
        for (const [drawn, shown] of pairs) {
            if (drawn.zefrotext !== undefined) {
                shown.zefrotext = drawn.zefrotext;
            }
            if (drawn.zefrotable) {
                shown.zefrotable = { ...drawn.zefrotable, header: pairs.get(drawn.zefrotable.header) };
            }
            const width = drawn.style.getPropertyValue("--colonne");
            if (width !== "") {
                shown.style.setProperty("--colonne", width);
            }
        }
        this.open = this.open && pairs.get(this.open);
        this.lasttable = this.lasttable && pairs.get(this.lasttable);
    }

    // Whether the log shows the first screen ahead of the program, which has
    // written none of it yet: the program's pause, its prompt up.
    get showsahead() {
        return this.ahead !== null && this.ahead.at === 0;
    }

    // A new run: an empty log; the first screen the page was built with
    // stays while no run has written to it, nor the rider answered.
    reset() {
        if (this.showsahead && this.ahead.echoes.length === 0) {
            return;
        }
        this.ahead = null;
        this.clear();
    }

    clear() {
        this.element.replaceChildren();
        this.ansi.reset();
        this.open = null; // the line being written, not ended yet
        this.lines = 0;
        this.banners = 0;
        this.announcer.reset();
        this.lasttable = null; // a report's table printed, not yet named
    }

    // What the program wrote: bytes or a string. Answers the plain text it
    // added to the log: no escape or control sequences.
    write(data) {
        if (this.ahead !== null) {
            return this.writeahead(typeof data === "string" ? new TextEncoder().encode(data) : data);
        }
        const pieces = this.ansi.feed(data);
        if (pieces.length > 0) {
            this.keepingend(() => pieces.forEach(({ text, colour }) => this.add(text, colour, false)));
        }
        return pieces.map((piece) => piece.text).join("");
    }

    // The program's bytes while the first screen is shown ahead of it: those
    // the screen was made of add nothing. Any other ends it: the log is then
    // made of what the program wrote, the program's output winning, and the
    // rider's lines echoed meanwhile come after it, none lost.
    writeahead(bytes) {
        const { bytes: shown, at, echoes } = this.ahead;
        const size = Math.min(bytes.length, shown.length - at);
        let same = 0;
        while (same < size && bytes[same] === shown[at + same]) {
            ++same;
        }
        if (same === size) {
            this.ahead.at += size;
            if (this.ahead.at < shown.length) {
                return "";
            }
            this.ahead = null;
            return this.write(bytes.subarray(size));
        }
        this.ahead = null;
        this.clear();
        this.write(shown.subarray(0, at));
        const text = this.write(bytes);
        echoes.forEach((echoed) => this.echo(echoed));
        return text;
    }

    // Names the table of the report just printed after its primary, from
    // the report the program handed over ({ pinion, bell, … }). Once: a
    // report whose table the log could not make one names none.
    namereport(report) {
        this.lasttable?.setAttribute("aria-label", `${tablename}, primaria ${report.pinion}/${report.bell}`);
        this.lasttable = null;
    }

    // The rider's answer, shown where a terminal echoes it: after whatever
    // the program wrote last, ending the line.
    echo(text) {
        this.ahead?.echoes.push(text);
        this.keepingend(() => this.add(text + "\n", "risposta", true));
    }

    // Runs `change`, then keeps the newest line in view if the reader was there.
    keepingend(change) {
        change();
        this.trim();
        this.follow();
    }

    // Text of one colour (or the rider's), split at its line ends.
    add(text, style, ridertext) {
        const parts = text.split("\n");
        parts.forEach((part, index) => {
            const ended = index < parts.length - 1;
            if (part === "" && !ended) {
                return;
            }
            const line = this.open ?? this.newline();
            if (!ridertext) {
                this.announcer.written(ended ? part + "\n" : part);
            }
            if (part !== "") {
                const last = line.lastChild;
                if (style === "") {
                    line.append(part);
                } else if (!ridertext && last?.nodeType === 1 && last.className === style) {
                    // The same colour as the text before it on the line: one
                    // span, wherever the program's writes fell.
                    last.append(part);
                } else {
                    const span = document.createElement("span");
                    span.className = style;
                    span.textContent = part;
                    line.append(span);
                }
                if (!ridertext) {
                    line.zefrotext += part;
                }
            }
            if (ended) {
                line.append("\n");
                this.open = null;
            }
            this.place(line);
        });
    }

    newline() {
        const line = document.createElement("div");
        line.className = "riga";
        line.zefrotext = ""; // what the program wrote on it, without the rider's echo
        const last = this.element.lastElementChild;
        (last?.classList.contains("colonne") ? last : this.element).append(line);
        this.open = line;
        ++this.lines;
        return line;
    }

    // Puts the line (the last of the log) where its kind wants it: prose in
    // the log itself, columns in a block of column lines sharing one size,
    // banner rows in a picture with a name.
    place(line) {
        const kind = linekind(line.zefrotext);
        if (kind === "vuota") {
            // Placed only once ended: empty for good.
            if (istablerow(line.previousElementSibling?.zefrotext ?? "")) {
                this.spacing(line);
            }
            return;
        }
        const block = line.closest(".colonne");
        if (kind === "prosa") {
            if (block !== null) {
                this.element.append(line);
            }
            return;
        }
        let into = block;
        if (into === null) {
            const before = line.previousElementSibling;
            into = before?.classList.contains("colonne") ? before : this.newblock(line);
            into.append(line);
        }
        const banner = isbannerrow(line.zefrotext);
        const inbanner = line.parentElement.classList.contains("striscione");
        if (banner && !inbanner) {
            const before = line.previousElementSibling;
            (before?.classList.contains("striscione") ? before : this.newbanner(into)).append(line);
        } else if (!banner && inbanner) {
            into.append(line);
        }
        if (istablerow(line.zefrotext) && line.previousElementSibling) {
            this.spacing(line.previousElementSibling);
        }
        if (istablerow(line.zefrotext) && line !== this.open) {
            this.tablerow(line, into);
        }
        const width = Number(into.dataset.colonne ?? 0);
        if (line.zefrotext.length > width) {
            into.dataset.colonne = String(line.zefrotext.length);
            into.style.setProperty("--colonne", String(line.zefrotext.length));
        }
    }

    // The program prints an empty line after each of the table's rows (and
    // after its header): such a line, with nothing shown on it, is drawn
    // lower than a line of text, so that a phone held upright shows the
    // whole table with the question after it. It stays in the text: a copy
    // or a screen reader has it as the program wrote it.
    spacing(line) {
        if (line.zefrotext === "" && line.textContent.trim() === "" && line.classList.contains("riga")) {
            line.classList.add("interlinea");
            // Nothing to read, and no row of the table it lies in.
            line.setAttribute("aria-hidden", "true");
        }
    }

    // A row of the report's table, ended. The table is the block of column
    // lines it is in, made one at its first row: the block's first line is
    // its header, which with that row tells where the fields part. The
    // header's fields become column headers, each row's engine speed a row
    // header and its figures cells: the same characters, each field in an
    // element of its own, so that a screen reader can go down a gear's
    // column and name the gear and the engine speed of any figure.
    tablerow(line, block) {
        if (block.zefrotable === undefined) {
            block.zefrotable = this.newtable(block, line);
        }
        const table = block.zefrotable;
        const cuts = table && tablecuts(table.header.zefrotext, line.zefrotext);
        if (cuts === null || String(cuts) !== String(table.cuts) || !this.plain(line)) {
            line.setAttribute("role", "none");
            return;
        }
        const [rpm, ...figures] = cutat(line.zefrotext, cuts);
        // The engine speed, without its colon.
        const header = this.field("rowheader", rpm.slice(0, -1));
        header.append(unread(rpm.slice(-1)));
        this.fields(line, [header, ...figures.map((figure) => this.field("cell", figure))]);
    }

    // The block as a table, from its header and first row; null where they
    // are not the table the program prints.
    newtable(block, row) {
        let header = row.previousElementSibling;
        while (header?.zefrotext === "") {
            header = header.previousElementSibling;
        }
        const valid = header === block.firstElementChild && header.classList.contains("riga") && this.plain(header) && !istablerow(header.zefrotext);
        const cuts = valid ? tablecuts(header.zefrotext, row.zefrotext) : null;
        if (cuts === null) {
            return null;
        }
        block.setAttribute("role", "table");
        block.setAttribute("aria-label", tablename);
        this.lasttable = block;
        const [blanks, ...labels] = cutat(header.zefrotext, cuts);
        // Over the engine speeds the header prints only blanks: no header
        // without words, but a cell named for what the column holds.
        const corner = this.field("cell", blanks);
        corner.setAttribute("aria-label", cornername);
        this.fields(header, [corner, ...labels.map((label) => this.field("columnheader", label))]);
        return { header, cuts };
    }

    // Whether the line holds the program's text alone, uncoloured: the text
    // its fields are cut from, which nothing else would carry over.
    plain(line) {
        return line.childElementCount === 0 && line.textContent === line.zefrotext + "\n";
    }

    // The line as a row of the given fields, its line end kept.
    fields(line, fields) {
        line.setAttribute("role", "row");
        line.replaceChildren(...fields, unread("\n"));
    }

    // A field in the given role, named by its text without the blanks that
    // align it: those are shown and copied, not read.
    field(role, text) {
        const field = document.createElement("span");
        field.setAttribute("role", role);
        const [, before, said, after] = /^( *)(.*?)( *)$/.exec(text);
        field.append(unread(before), said, unread(after));
        return field;
    }

    newblock(line) {
        const block = document.createElement("div");
        block.className = "colonne";
        line.before(block);
        return block;
    }

    newbanner(block) {
        const picture = document.createElement("div");
        picture.className = "striscione";
        picture.setAttribute("role", "img");
        picture.setAttribute("aria-label", bannernames[this.banners] ?? "");
        this.announcer.name(bannernames[this.banners] ?? "");
        ++this.banners;
        block.append(picture);
        return picture;
    }

    // Drops the oldest lines beyond what the log keeps, and the blocks they leave empty.
    trim() {
        while (this.lines > keptlines) {
            const first = this.element.querySelector(".riga");
            const holders = [];
            for (let up = first.parentElement; up !== this.element; up = up.parentElement) {
                holders.push(up);
            }
            first.remove();
            --this.lines;
            for (const holder of holders) {
                if (holder.querySelector(".riga") === null) {
                    holder.remove();
                }
            }
        }
    }
}
