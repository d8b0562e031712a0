// Between a run's line discipline and its program: the answer lines the program has read, noted for a link, and a link's answers typed in as the program asks for them.
//
// The program reads through a buffer of its own, so the page cannot see which
// bytes it has used. What the page can see: the program reads only when that
// buffer is empty, and it asks every question (the kind of answer it waits
// for) in line mode, the pause's key in key mode. So each read hands over one
// line, as a terminal's canonical mode does, and a line handed over by a read
// is begun. Lines taken in one go by the pause, typed before it, are counted
// one a question until the next read shows them all used.

const decoder = new TextDecoder();
const newline = 0x0a;

// `line` is the run's LineDiscipline; `answers` the lines of a link, sent as
// a rider would, one each time the program reads in line mode and nothing
// sent is left. Lines the rider sends in line mode meanwhile are held until
// the link's last line is in, then sent after it; keys in key mode (the
// pause) are the rider's at once.
export function linkinput(line, answers = []) {
    const toinput = [...answers];
    const held = []; // what the rider sent meanwhile, to send after the link
    let queued = new Uint8Array(0); // taken from the discipline, not yet handed to the program

    const lines = []; // the answer lines the program was handed, as text
    let open = false; // the last of them has not ended yet (Ctrl-D, or the pause took it unfinished)
    let begun = 0; // how many of them the program has begun reading
    let reported = 0; // how many it had begun when the last report came out

    function note(bytes) {
        const parts = decoder.decode(bytes).split("\n");
        const ended = parts.length - 1;
        parts.forEach((part, index) => {
            if (index === ended && part === "") {
                return;
            }
            if (index === 0 && open) {
                lines[lines.length - 1] += part;
            } else {
                lines.push(part);
            }
        });
        open = parts[ended] !== "";
    }

    // The next line of what was taken, and the rest kept for later reads.
    function nextline() {
        const end = queued.indexOf(newline);
        const size = end < 0 ? queued.length : end + 1;
        const bytes = queued.slice(0, size);
        queued = queued.subarray(size);
        return bytes;
    }

    function join(first, second) {
        const bytes = new Uint8Array(first.length + second.length);
        bytes.set(first);
        bytes.set(second, first.length);
        return bytes;
    }

    function typenext() {
        line.sendline(toinput.shift());
        if (toinput.length === 0 && held.length > 0) {
            held.splice(0).forEach((send) => send());
        }
    }

    // What the rider sends in line mode waits for the link's last line.
    function fromrider(send) {
        if (toinput.length > 0 && !line.keymode) {
            held.push(send);
        } else {
            send();
        }
    }

    // A read in line mode: the program has used every byte it was handed.
    function handed(bytes) {
        note(bytes);
        begun = lines.length;
        return bytes;
    }

    return {
        read() {
            if (line.keymode) {
                return line.read();
            }
            queued = join(queued, line.takewaiting());
            if (queued.length === 0 && toinput.length > 0) {
                typenext();
                queued = line.takewaiting();
            }
            if (queued.length > 0) {
                return Promise.resolve(handed(nextline()));
            }
            return line.read().then((bytes) => {
                queued = bytes;
                return bytes.length === 0 ? bytes : handed(nextline());
            });
        },
        // Only the pause takes what is waiting, in key mode: lines typed
        // before it, not begun yet.
        takewaiting() {
            const bytes = join(queued, line.takewaiting());
            queued = new Uint8Array(0);
            note(bytes);
            return bytes;
        },
        setkeymode: (on) => line.setkeymode(on),
        // What the program waits for: where it is a number, a comma is the point.
        expect: (kind) => line.expect(kind),
        // What the rider sends: a line, Ctrl-D, a key at the pause.
        sendline: (text) => fromrider(() => line.sendline(text)),
        sendend: (text) => fromrider(() => line.sendend(text)),
        sendkey: (key) => line.sendkey(key),
        // The program asks a question (in line mode; the pause is in key
        // mode): it begins the next line it holds, if it holds one not begun.
        asked() {
            if (line.keymode) {
                return;
            }
            while (begun < lines.length && answerless(lines[begun])) {
                ++begun;
            }
            begun = Math.min(begun + 1, lines.length);
        },
        // A report is out: the lines begun so far are the ones that made it.
        reported() {
            reported = begun;
        },
        // The answer lines the program had begun reading when its last report came out.
        get answers() {
            return lines.slice(0, reported);
        },
        get waiting() {
            return line.waiting;
        },
        get keymode() {
            return line.keymode;
        },
    };
}

// A line of blanks only: every question skips it for the next one.
function answerless(text) {
    return /^[ \t\r\v\f]*$/.test(text);
}
