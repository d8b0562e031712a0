// A link's answers typed into a run as a rider would type them, one each time the program asks for a line; the rider's own lines held until the link's last is in.

// `line` is the run's LineDiscipline; `answers` the lines of a link. The
// run's input (programinput.js) asks for the next one each time a read in
// line mode finds nothing sent. Lines the rider sends in line mode meanwhile
// are held until the link's last line is in, then sent after it, none lost;
// keys in key mode (the pause) are the rider's at once.
export function linktyping(line, answers = []) {
    const toinput = [...answers];
    const held = []; // what the rider sent meanwhile, to send after the link

    // What the rider sends in line mode waits for the link's last line.
    function fromrider(send) {
        if (toinput.length > 0 && !line.keymode) {
            held.push(send);
        } else {
            send();
        }
    }

    return {
        // The link's next line, typed and echoed, if any is left; then what the rider sent meanwhile.
        typenext() {
            if (toinput.length === 0) {
                return;
            }
            line.sendline(toinput.shift());
            if (toinput.length === 0) {
                held.splice(0).forEach((send) => send());
            }
        },
        // What the rider sends: a line with Enter, or Ctrl-D with what the field held.
        sendline: (text) => fromrider(() => line.sendline(text)),
        sendend: (text) => fromrider(() => line.sendend(text)),
    };
}
