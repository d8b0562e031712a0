// The program's reads from the run's line discipline: one line a read in line mode, as a terminal's canonical mode hands them; at the pause, all that is waiting.
//
// The discipline holds whatever the rider has sent, maybe many lines at once
// (a paste). The program asks for input only when its own buffer is empty,
// and must get one line at a time: a line it has not asked for yet would
// otherwise be taken by the pause, or lost when the run moves on.

const newline = 0x0a;

function join(first, second) {
    const bytes = new Uint8Array(first.length + second.length);
    bytes.set(first);
    bytes.set(second, first.length);
    return bytes;
}

// `line` is the run's LineDiscipline. `whenempty()` is asked, when a read in
// line mode finds nothing sent, to send a line if it has one (a link's next
// answer) before the read waits for the rider. `riderwaits(on)` is told
// true when such a read does wait for the rider, nothing being sent or typed
// in, and false once its bytes arrive (or the input ends): a read that finds
// a line typed ahead, a link's or the rider's, never waits, nor does the
// pause's key count.
export function programinput(line, whenempty = () => {}, riderwaits = () => {}) {
    let queued = new Uint8Array(0); // taken from the discipline, not yet handed to the program

    // The next line of what was taken, and the rest kept for later reads.
    function nextline() {
        const end = queued.indexOf(newline);
        const size = end < 0 ? queued.length : end + 1;
        const bytes = queued.slice(0, size);
        queued = queued.subarray(size);
        return bytes;
    }

    return {
        // The next bytes for the program: a line in line mode, a key in key
        // mode; empty once the input has ended.
        read() {
            if (line.keymode) {
                return line.read();
            }
            queued = join(queued, line.takewaiting());
            if (queued.length === 0) {
                whenempty();
                queued = line.takewaiting();
            }
            if (queued.length > 0) {
                return Promise.resolve(nextline());
            }
            riderwaits(true);
            return line.read().then((bytes) => {
                riderwaits(false);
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
    };
}
