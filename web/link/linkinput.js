// Between a run's line discipline and its program: a link's answers typed in as the program asks for them.
//
// Each read in line mode hands the program one line, as a terminal's canonical
// mode does; the pause, in key mode, takes at once whatever was typed before it.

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
                return Promise.resolve(nextline());
            }
            return line.read().then((bytes) => {
                queued = bytes;
                return bytes.length === 0 ? bytes : nextline();
            });
        },
        // Only the pause takes what is waiting, in key mode: lines typed before it.
        takewaiting() {
            const bytes = join(queued, line.takewaiting());
            queued = new Uint8Array(0);
            return bytes;
        },
        setkeymode: (on) => line.setkeymode(on),
        // What the program waits for: where it is a number, a comma is the point.
        expect: (kind) => line.expect(kind),
        // What the rider sends: a line, Ctrl-D, a key at the pause.
        sendline: (text) => fromrider(() => line.sendline(text)),
        sendend: (text) => fromrider(() => line.sendend(text)),
        sendkey: (key) => line.sendkey(key),
        get waiting() {
            return line.waiting;
        },
        get keymode() {
            return line.keymode;
        },
    };
}
